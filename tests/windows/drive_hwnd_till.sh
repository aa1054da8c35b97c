#!/usr/bin/env bash
# Types into each form hwnd_till.exe shows (under run_under_xvfb.sh) a CPF,
# then a CNPJ with letters, then a card number, each with Enter, and passes
# on the till's verdict.
# Usage: drive_hwnd_till.sh COMMAND [ARG]...
set -u
"$@" &
till=$!
form_title='^Identificação do cliente$'
# Waits for the form to show.
next_form() {
  local form
  for _ in $(seq 300); do
    form=$(xdotool search --onlyvisible --name "$form_title" 2>/dev/null | head -1)
    [ -n "$form" ] && { xdotool windowactivate "$form" 2>/dev/null; return 0; }
    kill -0 "$till" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
first=1
for value in 52998224725 12abc34501de35 6298970123456784; do
  next_form || break
  # The till looks at the first form from another thread before it is typed in.
  [ "$first" -eq 1 ] && sleep 1
  first=0
  xdotool type --delay 20 "$value"
  xdotool key Return
  # The till asks for the next value at once: the same form, reset and shown again.
  sleep 0.5
done
for _ in $(seq 300); do kill -0 "$till" 2>/dev/null || break; sleep 0.1; done
kill -0 "$till" 2>/dev/null && { echo "FAIL: the till did not end"; kill "$till"; exit 1; }
wait "$till"
