#!/usr/bin/env bash
# Drives one example host on a real X display, as a person at the till would:
# types 12abc34501de35 and Enter into the form the host opened, answers yes
# to the PIN-pad question, and checks what the host printed: the form's
# identifier, its own PIN pad's result and the error one bad value gets.
# Usage: drive_host.sh COMMAND [ARG]...   (run under run_under_xvfb.sh)
set -u
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err" &
host=$!

fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"
  kill "$host" 2>/dev/null
  exit 1
}

# The first window shown that xdotool's search ARGS find, other than the
# window EXCLUDED, once it has the X server's focus.
focused_window() {
  local excluded=$1 id=
  shift
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "$excluded" | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window $*"
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && { echo "$id"; return; }
    xdotool windowactivate "$id" 2>/dev/null
    sleep 0.05
  done
  fail "window $* never had the focus"
}

form=$(focused_window none --name "^frmDadosRuvo$")
xdotool type --delay 15 12abc34501de35
xdotool key Return
# The PIN-pad question: the module's dialog, of the application's class.
focused_window "$form" --classname pkg_mox04526 >/dev/null
xdotool key Return
for _ in $(seq 600); do kill -0 "$host" 2>/dev/null || break; sleep 0.1; done
kill -0 "$host" 2>/dev/null && fail "the host did not end"
wait "$host"
status=$?
grep -qx 'form: 12ABC34501DE35' "$out" || fail "no form capture"
grep -qx 'pinpad: 52998224725' "$out" || fail "no PIN-pad capture"
grep -q '^bad value: error 1 Exception: Valor ' "$out" || fail "no clear error for the bad value"
[ "$status" -eq 0 ] || fail "exit status $status"
cat "$out"
