#!/usr/bin/env bash
# unused_libraries.sh LIST
#
# Every program and library the build makes (LIST, one file a line) needs
# only libraries it calls: ldd -u names no unused direct dependency. Linking
# with --as-needed keeps it so; Qt's link interface would otherwise add
# libGLX and libOpenGL to every file that links Qt's widgets.
set -uo pipefail
status=0 checked=0
while IFS= read -r f; do
  [ -n "$f" ] || continue
  [ -f "$f" ] || { echo "FAIL: $f is not built" >&2; status=1; continue; }
  checked=$((checked + 1))
  unused=$(ldd -u "$f" 2>/dev/null | sed -n 's/^[[:space:]]\+\(\/.*\)/\1/p')
  if [ -n "$unused" ]; then
    echo "FAIL: $(basename "$f") needs libraries it never calls: $(echo $unused)" >&2
    status=1
  fi
done <"$1"
[ "$checked" -gt 0 ] || { echo "FAIL: no files in $1" >&2; exit 1; }
[ $status = 0 ] && echo "$checked files: no unused direct dependencies"
exit $status
