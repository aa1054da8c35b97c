#!/usr/bin/env bash
# Starts a minimal C till COUNT times, PARALLEL at a time, for each round
# COUNTxPARALLEL given, on an Xvfb of its
# own to which nothing else connects: each till's display probe is then
# often the server's only client, and an X server resets when its last
# client leaves (this one is started without -noreset on purpose, since
# that reset is what a probe must survive). Every start must make its
# application: no abort by Qt, no refusal of a display that answers.
# usage: many_starts_test.sh TILL COUNTxPARALLEL...
set -u
till=$1
shift
. "$(dirname "$0")/../display/display_helpers.sh"
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed"; exit 77; }
base=$(mktemp -d "${TMPDIR:-/tmp}/mox-starts.XXXXXX") || exit 1
xvfb=
cleanup() {
  [ -n "$xvfb" ] && stop_process "$xvfb"
  rm -rf "$base"
}
trap cleanup EXIT
mkdir -m 700 "$base/runtime" "$base/runs"
start_xvfb "$base" 640x480x24 || { echo "SKIPPED: Xvfb did not start"; tail -n 5 "$base/xvfb.log"; exit 77; }

export DISPLAY=$display XDG_RUNTIME_DIR="$base/runtime" QT_QPA_PLATFORM=xcb till base
# One start: its exit status and what it printed, in a file of its own.
start() {
  "$till" >"$base/runs/$1.out" 2>&1
  echo $? >"$base/runs/$1.status"
}
export -f start
failed=0
for round in "$@"; do
  count=${round%x*} parallel=${round#*x}
  rm -f "$base/runs/"*
  seq "$count" | xargs -P "$parallel" -I{} bash -c 'start {}' 2>/dev/null
  made=0 refused=0 aborted=0 other=0
  for n in $(seq "$count"); do
    status=$(cat "$base/runs/$n.status" 2>/dev/null || echo missing)
    case $status in
      0) made=$((made + 1)) ;;
      3) refused=$((refused + 1)); echo "refused, start $n: $(head -c 400 "$base/runs/$n.out")" ;;
      1[2-9][0-9]) aborted=$((aborted + 1)); echo "ended by signal $((status - 128)), start $n: $(head -c 200 "$base/runs/$n.out")" ;;
      *) other=$((other + 1)); echo "status $status, start $n: $(head -c 400 "$base/runs/$n.out")" ;;
    esac
  done
  echo "$count starts, $parallel at a time: $made made their application, $refused refused, $aborted aborted, $other other"
  [ "$made" -eq "$count" ] || failed=1
done
exit $failed
