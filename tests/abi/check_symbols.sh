#!/bin/sh
# The library exports exactly the committed list: a name that appears is a
# new promise, a name that goes breaks every host that used it.
# usage: check_symbols.sh LIBRARY LIST
set -u
here=$(dirname "$0")
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$here/exported_symbols.sh" "$1" >"$actual"
if ! diff -u "$2" "$actual" >/dev/null; then
  echo "FAIL: $1 does not export what $2 lists (- listed only, + exported only):"
  diff -u "$2" "$actual" | tail -n +3 | grep '^[-+]' | while read -r line; do
    printf '%s  %s\n' "$line" "$(printf '%s' "${line#?}" | c++filt)"
  done
  echo "If the change is meant, update the lists (docs/RELEASES.md)."
  exit 1
fi
echo "ok: $(wc -l <"$actual") symbols as listed"
