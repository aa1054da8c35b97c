#!/usr/bin/env bash
# clean_root_test.sh CPACK BUILD_DIR SOURCE_DIR SANITIZE
#
# A till maker who has only the packages: in a clean Debian root holding
# nothing but what docs/TILL-MAKERS.md names (build-essential, cmake,
# pkg-config) and this build's four Debian packages installed with apt, the
# docs' C++ till (tests/docs/till, whose project sets no C++ standard) is
# built with the CMake block and with the pkg-config block, and the C
# example from the C package's documentation folder with its pkg-config and
# CMake blocks; then each captures on an Xvfb display of its own
# (run_under_xvfb.sh; the chroot shares its socket), the C example typed
# into with xdotool. The root is made and filled here, outside the display
# wrapper's namespaces: mmdebstrap run inside them removed the machine's own
# /dev/null as it cleaned up.
#
# The root with the three named packages is kept in MOX_CLEAN_ROOT_CACHE
# (default /var/cache/pkg-mox04526-tests) with the packages apt downloads
# for ours, so a later run needs no mirror. Skipped (77) without root,
# mmdebstrap, Xvfb or openbox, on a host that is not Debian, where the mirror
# cannot be reached, and in sanitizer builds (not shipped).
set -euo pipefail
if [ "$1" = --captures ]; then  # ROOT SOURCE TMP, on the display
  root=$2 source=$3 tmp=$4
  fail() { echo "FAIL: $*" >&2; exit 1; }
  in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
      QT_QPA_PLATFORM=xcb sh -c 'XDG_RUNTIME_DIR=$(mktemp -d) && export XDG_RUNTIME_DIR && cd /work/"$0" && exec "$@"' "$@"
  }
  export root
  export -f in_root  # drive_host.sh runs it as the host's command
  for till in link-own/my_till link-own/readme_host link-standins/my_till link-standins/readme_host pc/my_till; do
    echo "== $till captures"
    in_root "$(dirname "$till")" timeout --kill-after=5 60 "./$(basename "$till")" >"$tmp/till.out" 2>&1 ||
      { cat "$tmp/till.out" >&2; fail "$till did not run as the docs say"; }
    grep -E '^(my_till|readme_host):' "$tmp/till.out"
  done
  for c in capture/a.out capture-build/capture; do
    echo "== the C example $c captures, typed into"
    "$source/tests/display/hosts/drive_host.sh" in_root "$(dirname "$c")" "./$(basename "$c")" >"$tmp/drive.out" 2>&1 ||
      { cat "$tmp/drive.out" >&2; fail "the C example $c did not capture"; }
    grep -E '^(form|pinpad):' "$tmp/drive.out"
  done
  echo "ok"
  exit 0
fi
cpack=$1 build=$(realpath "$2") source=$(realpath "$3") sanitize=$4
named=(build-essential cmake pkg-config)

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

[ "$sanitize" = 1 ] && skip "sanitizer builds are not packaged"
[ "$(id -u)" = 0 ] || skip "a clean root needs root (chroot)"
command -v mmdebstrap >/dev/null || skip "mmdebstrap is not installed"
codename=$(. /etc/os-release && [ "${ID:-}" = debian ] && echo "${VERSION_CODENAME:-}") || true
[ -n "$codename" ] || skip "the host is not Debian: no release to make a root of"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-docs-root.XXXXXX")
root=$tmp/root
cleanup() {
  for m in "$root/var/cache/apt/archives" "$root/dev" "$root/proc"; do
    mountpoint -q "$m" 2>/dev/null && umount -l "$m"
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

step "this build's Debian packages"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/debs" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack"; }

# shellcheck source=tests/install/clean_root_base.sh
source "$source/tests/install/clean_root_base.sh"
clean_root "$root" docs- "${named[@]}"
mkdir -p "$cache/docs-apt-archives/partial"
# Downloads stay for the next run.
mount --bind "$cache/docs-apt-archives" "$root/var/cache/apt/archives"

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive DISPLAY="${DISPLAY:-}" "$@"
}

step "apt-get install the four packages by file"
mkdir "$root/debs"
cp "$tmp"/debs/*.deb "$root/debs/"
# Runs from other build trees share the downloads: one installs while the others wait.
exec 8>"$cache/.docs-apt.lock"
flock 8
if ! in_root sh -c 'apt-get -q -y -o APT::Color=0 install /debs/*.deb' >"$tmp/apt.log" 2>&1; then
  tail -20 "$tmp/apt.log"
  grep -qiE 'could not resolve|failed to fetch|temporary failure' "$tmp/apt.log" && skip "apt could not reach the mirror"
  fail "apt-get install"
fi

flock -u 8

# The docs' blocks, and the till the C++ ones make up, as docs.snippets builds it.
# shellcheck source=tests/docs/snippets.sh
source "$(dirname "$0")/snippets.sh"
work=$root/work
mkdir -p "$work/snippets"
extract_snippets "$work/snippets" "$source/docs/TILL-MAKERS.md" "$source/README.md"
cp -r "$source/tests/docs/till" "$work/till"
in_till_root() {  # SCRIPT: runs it in /work of the root
  in_root bash -euo pipefail -c "cd /work && $1"
}

for link in link-own link-standins; do
  step "the docs' till linked by the $link block (no C++ standard set)"
  in_till_root "cmake -S till -B $link -DCMAKE_PREFIX_PATH=/opt/pkg_mox04526 -DSNIPPETS=/work/snippets -DLINK=$link \
    && cmake --build $link" >"$tmp/$link.log" 2>&1 || { cat "$tmp/$link.log" >&2; fail "building with the $link block"; }
done
step "the docs' till built by the pkg-config block"
mkdir "$work/pc"
cp "$source/tests/docs/till/my_till.cpp" "$source/tests/docs/till/PersonAtTheTill.h" "$work/pc/"
cp -r "$work/snippets" "$work/pc/snippets"
cp "$work/snippets/pkg-config.inc" "$work/pc/build.sh"
in_till_root "cd pc && bash -euo pipefail build.sh" >"$tmp/pc.log" 2>&1 || { cat "$tmp/pc.log" >&2; fail "the pkg-config block"; }
step "the C example from the documentation folder, built by the pkg-config and the CMake block"
in_till_root "bash -euo pipefail snippets/c-build.inc" >"$tmp/c.log" 2>&1 || { cat "$tmp/c.log" >&2; fail "the C block"; }
in_till_root "bash -euo pipefail snippets/c-cmake.inc" >"$tmp/c-cmake.log" 2>&1 ||
  { cat "$tmp/c-cmake.log" >&2; fail "the C CMake block"; }

# The captures, on a display of their own; this script again, as its second half.
"$source/tests/display/run_under_xvfb.sh" bash "$0" --captures "$root" "$source" "$tmp" && exit 0
status=$?
[ $status = 77 ] && skip "no display (Xvfb, openbox)"
exit $status
