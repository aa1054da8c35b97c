#!/usr/bin/env bash
# reference_test.sh SOURCE: the docs say what the code is.
#  - Every function c_api/mox_capture.h declares has a row in the reference
#    table of docs/TILL-MAKERS.md (after its <!-- reference: ... --> marker),
#    and every row names a function the header declares.
#  - README.md's layering list (after its <!-- layering: ... --> marker)
#    says exactly what the table of tests/boundaries/CMakeLists.txt holds:
#    each folder and the folders it uses.
#  - README.md and the docs are wrapped: no line of prose over 110
#    characters (tables, code blocks and snippet markers aside), none that
#    starts with a comma.
set -uo pipefail
source=$1
status=0
fail() { echo "FAIL: $*"; status=1; }

# Names only: a declaration may continue on the next lines.
header=$(sed -nE 's/^MOX_C_API [^(]*[ *](mox_[a-z_]+)\(.*/\1/p' "$source/c_api/mox_capture.h" | sort -u)
[ -n "$header" ] || fail "no function found in c_api/mox_capture.h"
table=$(awk '/<!-- reference:/ { on = 1; next } on && /^\|/ { print; next } on && NF == 0 && seen { exit } on { seen = 1 }' \
  "$source/docs/TILL-MAKERS.md" | sed -nE 's/^\| `(mox_[a-z_]+)` \|.*/\1/p' | sort -u)
for f in $(comm -23 <(echo "$header") <(echo "$table")); do
  fail "docs/TILL-MAKERS.md: the reference table has no row for $f"
done
for f in $(comm -13 <(echo "$header") <(echo "$table")); do
  fail "docs/TILL-MAKERS.md: the reference table names $f, which the header does not declare"
done
echo "reference table: $(echo $table)"

# "- `form` uses `platform`, `host`, `validation`" -> "form platform,host,validation"
readme=$(awk '/<!-- layering:/ { on = 1; next } on && /^- / { print; next } on { exit }' "$source/README.md" |
  sed -E 's/^- `([a-z_]+)` uses (.*)$/\1 \2/; s/[`,]//g' |
  awk '{ printf "%s", $1; for (i = 2; i <= NF; i++) printf " %s", $i; print "" }' |
  while read -r folder uses; do echo "$folder $(tr ' ' '\n' <<<"$uses" | sort | paste -sd,)"; done | sort)
boundaries=$(awk '/^set\(_layers$/ { on = 1; next } on { line = $0; sub(/\).*/, "", line); print line; if ($0 ~ /\)/) exit }' \
  "$source/tests/boundaries/CMakeLists.txt" | awk 'NF >= 3 && $1 !~ /^#/ { print $1, $3 }' |
  awk '{ n = split($2, u, ","); for (i = 1; i <= n; i++) print $1, u[i] }' | sort -u |
  awk '{ a[$1] = a[$1] ? a[$1] "," $2 : $2 } END { for (f in a) print f, a[f] }' |
  while read -r folder uses; do echo "$folder $(tr ',' '\n' <<<"$uses" | sort | paste -sd,)"; done | sort)
[ -n "$readme" ] || fail "README.md: no layering list after its marker"
[ -n "$boundaries" ] || fail "tests/boundaries/CMakeLists.txt: no _layers table"
if [ "$readme" != "$boundaries" ]; then
  fail "README.md's layering differs from tests/boundaries/ (< README, > boundaries):"
  diff <(echo "$readme") <(echo "$boundaries") | grep '^[<>]'
fi
echo "layering: $(echo "$boundaries" | wc -l) folders, as tests/boundaries/ holds"

for doc in README.md docs/TILL-MAKERS.md docs/RELEASES.md; do
  awk -v doc="$doc" '
    /^ *```/ { code = !code; next }
    code || /^\|/ || /^ *<!--/ { next }
    length($0) > 110 { printf "FAIL: %s:%d: a line of %d characters\n", doc, FNR, length($0); bad = 1 }
    /^,/ { printf "FAIL: %s:%d: starts with a comma\n", doc, FNR; bad = 1 }
    END { exit bad }' "$source/$doc" || status=1
done
exit $status
