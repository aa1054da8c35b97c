#!/usr/bin/env bash
# Drives xlib_till on a real X display as a cashier would, never activating
# the form itself: once the form shows and has taken the focus on its own
# (and, from round 2, belongs to the till's window, which the till names),
# taps the till's window outside the form, has another client give the till
# the focus (as a toolkit's focus proxy does), types a CPF and Enter. Checks
# every round returned exactly what was typed and that nothing reached the
# till's window; with a window manager, that after the tap the form is still
# the top window with the focus.
# With "child" the till names its client area (a child window) and never
# sets the focus itself: the form must still be transient for its top-level
# window, and with no window manager the focus must be the till's again
# once each capture that knew its window returned.
# Usage: drive_xlib_till.sh PROGRAM ROUNDS [child]   (run under run_under_xvfb.sh)
set -u
program=$1
rounds=$2
mode=${3:-}
form_title='^Identificação do cliente$'
cpf=52998224725
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$program" "$rounds" $mode >"$out" 2>"$err" &
host=$!
fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$out"; echo "--- stderr"; tail -20 "$err"
  kill "$host" 2>/dev/null
  exit 1
}
alive() { kill -0 "$host" 2>/dev/null; }
# Waits up to 10 s for a line of the till's output matching PATTERN.
wait_for() {  # PATTERN WHAT
  for _ in $(seq 1000); do
    grep -q "$1" "$out" && return
    # It may have written the line just before it ended.
    alive || { grep -q "$1" "$out" && return; fail "the till ended $2"; }
    sleep 0.01
  done
  fail "nothing $2 within 10 s"
}
window_manager=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -c 0x)
till=
for _ in $(seq 100); do
  till=$(sed -n 's/^till //p' "$out")
  [ -n "$till" ] && break
  alive || fail "the till ended before its window showed"
  sleep 0.05
done
[ -n "$till" ] || fail "the till's window never showed"

for n in $(seq "$rounds"); do
  wait_for "^round $n\$" "before round $n"
  form=
  for _ in $(seq 500); do
    form=$(xdotool search --onlyvisible --name "$form_title" 2>/dev/null | head -1)
    [ -n "$form" ] && break
    sleep 0.01
  done
  [ -n "$form" ] || fail "round $n: no form"
  for _ in $(seq 500); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$form" ] && break
    sleep 0.01
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$form" ] || fail "round $n: the form never took the focus"
  if grep -qx "owner $n" "$out"; then
    xprop -id "$form" -notype WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$till")" ||
      fail "round $n: the form is not transient for the till's window it was given"
  fi
  xdotool mousemove 10 10 click 1
  if [ "$window_manager" -gt 0 ]; then
    sleep 0.3
    top=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -1)
    [ "$((top))" = "$form" ] || fail "round $n: after the tap the top window is $top, not the form $form"
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$form" ] || fail "round $n: the tap took the focus from the form"
  fi
  xdotool type --delay 5 "${cpf:0:5}"
  # Another client moves the focus to the till (a toolkit's focus proxy);
  # not for a till that never sets the focus, whose focus must come back
  # from the capture alone.
  [ "$mode" = child ] || xdotool windowfocus "$till" 2>/dev/null
  xdotool type --delay 5 "${cpf:5}"
  xdotool key Return
  wait_for "^reached $n " "in round $n (the form did not close: keys lost)"
  grep -qx "result $n $cpf" "$out" || fail "round $n: the form did not get every key"
  grep -qx "reached $n 0 0" "$out" || fail "round $n: a tap or key reached the till's window"
  if [ "$window_manager" -eq 0 ] && grep -qx "owner $n" "$out"; then
    wait_for "^focus $n " "before it said who has the focus"
    grep -qx "focus $n $till" "$out" || fail "round $n: the focus did not come back to the till's window"
  fi
done
wait "$host" || fail "the till's exit status"
echo "$rounds of $rounds captures got every key; nothing reached the till (window manager: $window_manager)"
