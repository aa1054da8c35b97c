#!/usr/bin/env bash
# Drives one example host on a real X display, as a person at the till would:
# types 12abc34501de35 and Enter into the form the host opened, answers yes
# to the PIN-pad question, and checks what the host printed: the form's
# identifier, its own PIN pad's result and the error one bad value gets.
# Usage: drive_host.sh COMMAND [ARG]...   (run under run_under_xvfb.sh)
# MOX_HOST_CLASSNAME: the X class name of the host's dialogs where it is not
# the C interface's application name (Wine names them after the program).
set -u
# The form's window carries the capture's title, which every example host
# passes as "Identificação do cliente".
form_title='^Identificação do cliente$'
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err" &
host=$!

# Every wait ends well within the test's own time limit, so a failure is
# reported with what the host printed.
fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"
  kill "$host" 2>/dev/null
  exit 1
}

# Sets `window` to the first window shown that xdotool's search ARGS find,
# other than the window EXCLUDED, once it has the X server's focus.
window=
focus_window() {
  local excluded=$1
  shift
  window=
  for _ in $(seq 250); do
    kill -0 "$host" 2>/dev/null || fail "the host ended while waiting for a window $*"
    window=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "$excluded" | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window $*"
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && return
    xdotool windowactivate "$window" 2>/dev/null
    sleep 0.05
  done
  fail "window $* never had the focus"
}

visible() { xdotool search --onlyvisible --name "$form_title" 2>/dev/null | grep -qx "$1"; }

focus_window none --name "$form_title"
form=$window
echo "form shown: $form"
# On a loaded machine a key may be lost before the form has the keyboard:
# the form then rejects the entry in a dialog; close it, clear and type again.
for attempt in 1 2 3; do
  xdotool type --delay 15 12abc34501de35
  xdotool key Return
  # The next window: the PIN-pad question once the form is hidden, or the
  # form's rejection over the form.
  focus_window "$form" --classname "${MOX_HOST_CLASSNAME:-pkg_mox04526}"
  visible "$form" || break
  echo "attempt $attempt: the form rejected what arrived of the keys"
  xdotool key Return
  focus_window none --name "$form_title"
  xdotool key Delete
done
visible "$form" && fail "the form never took the identifier"
echo "question shown: $window"
xdotool key Return
for _ in $(seq 250); do kill -0 "$host" 2>/dev/null || break; sleep 0.1; done
kill -0 "$host" 2>/dev/null && fail "the host did not end"
wait "$host"
status=$?
# A Windows host (under Wine) ends its lines with CR LF.
sed -i 's/\r$//' "$out"
grep -qx 'form: 12ABC34501DE35' "$out" || fail "no form capture"
grep -qx 'pinpad: 52998224725' "$out" || fail "no PIN-pad capture"
grep -q '^bad value: error 1 Exception: Valor ' "$out" || fail "no clear error for the bad value"
[ "$status" -eq 0 ] || fail "exit status $status"
cat "$out"
