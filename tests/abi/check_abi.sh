#!/bin/sh
# The library keeps the ABI of the previous release: abidiff finds no
# function or variable of the baseline removed or changed (additions are
# allowed). Reports itself skipped where abidiff is missing.
# usage: check_abi.sh LIBRARY BASELINE (abidw's XML, gzipped)
set -u
command -v abidiff >/dev/null || { echo "SKIPPED: abidiff not found (Debian's abigail-tools)"; exit 77; }
baseline=$(mktemp)
trap 'rm -f "$baseline"' EXIT
gzip -dc "$2" >"$baseline" || exit 1
report=$(abidiff --no-show-locs --no-added-syms "$baseline" "$1")
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: $1 breaks the ABI of $2 (abidiff status $status):"
  echo "$report"
  exit 1
fi
echo "ok: $1 keeps the ABI of $(basename "$2")"
