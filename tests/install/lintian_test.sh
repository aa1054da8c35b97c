#!/usr/bin/env bash
# lintian_test.sh CPACK BUILD_DIR ALLOWED_TAGS SANITIZE
#
# Builds the four Debian packages and runs lintian on each; fails on any tag that
# ALLOWED_TAGS (cmake/debian/lintian-tags) does not list. Skipped (77) where
# lintian is not installed and in sanitizer builds, which are not shipped.
set -euo pipefail
cpack=$1 build=$(realpath "$2") allowed=$3 sanitize=$4

if [ "$sanitize" = 1 ]; then echo "SKIPPED: sanitizer builds are not packaged"; exit 77; fi
if ! command -v lintian >/dev/null; then echo "SKIPPED: lintian is not installed"; exit 77; fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-lintian.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }

mapfile -t debs < <(find "$tmp" -maxdepth 1 -name '*.deb' | sort)
[ ${#debs[@]} = 4 ] || { echo "FAIL: expected four packages, got ${#debs[@]}" >&2; exit 1; }
allowed_tags=$(sed -e 's/#.*//' -e 's/[[:space:]].*//' "$allowed" | { grep -v '^$' || true; } | sort -u)
status=0
for deb in "${debs[@]}"; do
  # lintian exits 1 when it reports an error, an accepted one included.
  # lintian's own temporary files (mldbm-elf-*) go with ours: it leaves some behind.
  TMPDIR=$tmp lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.out" 2>/dev/null || true
  # "E: package: tag [detail]"; lintian's own notes have no such shape.
  tags=$(sed -n 's/^[EW]: [^:]*: \([^ ]*\).*/\1/p' "$tmp/lintian.out" | sort -u)
  unlisted=$(comm -23 <(echo "$tags" | grep -v '^$' || true) <(echo "$allowed_tags"))
  echo "$(basename "$deb"): $(echo $tags)"
  if [ -n "$unlisted" ]; then
    echo "FAIL: $(basename "$deb") has tags not in $(basename "$allowed"):" >&2
    grep -F -f <(echo "$unlisted") "$tmp/lintian.out" >&2
    status=1
  fi
done
exit $status
