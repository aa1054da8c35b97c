#!/usr/bin/env bash
# The PE counterpart of tests/abi: each DLL of the Windows build exports
# exactly the names its committed list holds (exports/<DLL>.exports), as its
# export table says. A name gone breaks a till built before; a name more is
# an export nobody decided. --update writes the lists from the DLLs given.
# Usage: pe_exports.sh [--update] DLL...
set -u
update=0
[ "${1:-}" = --update ] && { update=1; shift; }
lists=$(dirname "$0")/exports
objdump=x86_64-w64-mingw32-objdump
failed=0
exports() {
  "$objdump" -p "$1" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' |
    LC_ALL=C sort
}
for dll in "$@"; do
  list=$lists/$(basename "$dll" .dll).exports
  if [ "$update" -eq 1 ]; then
    exports "$dll" >"$list"
    echo "wrote $list"
    continue
  fi
  if ! difference=$(diff -u "$list" <(exports "$dll") 2>&1); then
    echo "FAIL $(basename "$dll"): its exports differ from $list (- listed, + exported):"
    echo "$difference"
    failed=1
  else
    echo "ok   $(basename "$dll"): $(wc -l <"$list") names"
  fi
done
exit "$failed"
