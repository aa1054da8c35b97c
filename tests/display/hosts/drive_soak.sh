#!/usr/bin/env bash
# Drives c_host_soak on a real X display: answers yes (Enter) to every
# PIN-pad question until the host asks for the form phase, then types one
# identifier and Enter into each form the host opens.
# Usage: drive_soak.sh PROGRAM   (run under run_under_xvfb.sh)
set -u
# The form's window carries the capture's title, which every example host
# passes as "Identificação do cliente".
form_title='^Identificação do cliente$'
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"; kill $answers 2>/dev/null' EXIT
mkfifo "$dir/in"
"$program" <"$dir/in" >"$dir/out" 2>"$dir/err" &
host=$!
exec 3>"$dir/in"
answers=
fail() {
  echo "FAIL: $*"; cat "$dir/out"; tail -20 "$dir/err"
  kill "$host" 2>/dev/null
  exit 1
}
alive() { kill -0 "$host" 2>/dev/null; }

# Questions: Enter on whatever has the focus; only the question is shown.
(while :; do xdotool key Return; sleep 0.01; done) &
answers=$!
until grep -q '^phase form' "$dir/out"; do alive || fail "the host ended early"; sleep 0.05; done
kill "$answers"; wait "$answers" 2>/dev/null; answers=
echo go >&3

for n in $(seq 50); do
  id=
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$form_title" 2>/dev/null | head -1)
    [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && break
    [ -n "$id" ] && xdotool windowactivate "$id" 2>/dev/null
    alive || fail "the host ended at form $n"
    sleep 0.02
  done
  [ "$n" -eq 1 ] && xdotool key F1  # the fiscal reports, once
  xdotool type --delay 5 12abc34501de35
  xdotool key Return
  until grep -qx "form $n" "$dir/out"; do alive || fail "the host ended at form $n"; sleep 0.02; done
done
wait "$host"
status=$?
grep -v "^form [0-9]*$" "$dir/out"
[ "$status" -eq 0 ] && grep -qx ok "$dir/out" || fail "exit status $status"
