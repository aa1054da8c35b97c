#!/usr/bin/env bash
# No two files of the module call or include each other in a circle.
#   circles.sh [--no-calls] OBJECT_LIST SOURCE_DIR...
# Calls: an object file that needs a symbol another defines depends on it
# (vtables, type information and the per-target meta-object bundle are left
# out, as every user of a class needs them). Includes: a header that includes
# another depends on it. Either graph with a circle fails, naming a pair of
# files on it. --no-calls: the objects are unity sources, several files each,
# so only the includes are checked (a build without them checks the calls).
set -euo pipefail
calls=1
[ "${1:-}" = --no-calls ] && { calls=0; shift; }
objects=$1; shift
command -v nm >/dev/null || { echo "SKIPPED: nm is not installed"; exit 77; }

# Reads "from to" edges; prints every pair on a circle and fails if any.
circles() {  # WHAT
  awk -v what="$1" '
    { if ($1 != $2) { e[$1, $2] = 1; n[$1] = 1; n[$2] = 1 } }
    END {
      for (k in n) for (i in n) if ((i, k) in e) for (j in n) if ((k, j) in e) e[i, j] = 1
      bad = 0
      for (i in n) for (j in n) if (i < j && (i, j) in e && (j, i) in e) { print what ": " i " <-> " j; bad = 1 }
      exit bad
    }'
}

unit() { local b=${1##*/}; echo "${b%.o}"; }

status=0
if [ "$calls" = 1 ]; then
  defined=$(mktemp) needed=$(mktemp)
  trap 'rm -f "$defined" "$needed"' EXIT
  while read -r o; do
    [ -n "$o" ] || continue
    case ${o##*/} in *_moc.cpp.o) continue ;; esac
    u=$(unit "$o")
    nm --defined-only -g "$o" | awk -v u="$u" 'NF == 3 && $2 !~ /[wWuV]/ { print $3, u }' >>"$defined"
    nm -u "$o" | awk -v u="$u" '{ print $NF, u }' >>"$needed"
  done <"$objects"
  sort -u -o "$defined" "$defined"
  sort -u -o "$needed" "$needed"
  join "$needed" "$defined" | awk '$1 !~ /^_ZT[VIS]/ { print $2, $3 }' | sort -u | circles "calls" || status=1
else
  echo "calls: not checked in a unity build (the sanitizer preset checks them)"
fi

for dir in "$@"; do
  find "$dir" -name '*.h' -print0 | xargs -0 awk '
    /^#include "/ { h = $2; gsub(/"/, "", h); sub(/.*\//, "", h); f = FILENAME; sub(/.*\//, "", f); print f, h }'
done | sort -u | circles "includes" || status=1
exit $status
