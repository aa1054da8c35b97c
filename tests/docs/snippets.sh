# shellcheck shell=bash
# Sourced by the docs' tests: extract_snippets OUT FILES... writes each block
# of code of the FILES marked <!-- snippet: NAME --> to OUT/NAME.inc (the
# README's host block split into its includes and its body); fails on a
# block without a marker and on two blocks of one name.
extract_snippets() {
  local out=$1
  shift
  awk -v out="$out" '
    /^ *<!-- snippet: .* -->$/ { name = $3; pending = FNR; next }
    /^ *```[A-Za-z0-9+#-]*$/ && !inside {
      where = FILENAME ":" FNR; sub(/.*\//, "", where)
      if (pending != FNR - 1) { print where ": a block with no snippet marker" > "/dev/stderr"; bad = 1; name = "-" }
      else if (name != "-" && seen[name]++) { print where ": a second block named " name > "/dev/stderr"; bad = 1 }
      inside = 1; target = (name == "-" ? "/dev/null" : out "/" name ".inc"); printf "" > target; next
    }
    /^ *```$/ && inside { inside = 0; name = ""; close(target); next }
    inside { print > target }
    END { exit bad }' "$@" || { echo "FAIL: every block of the docs needs a marker of its own" >&2; return 1; }
  # The README's block goes into a function; its includes go before it.
  if [ -f "$out/readme-host.inc" ]; then
    grep '^#include' "$out/readme-host.inc" >"$out/readme-host-includes.inc"
    sed -i '/^#include/d' "$out/readme-host.inc"
  fi
}
