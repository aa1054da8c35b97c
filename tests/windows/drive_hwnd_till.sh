#!/usr/bin/env bash
# Types a CPF and Enter into the form hwnd_till.exe shows (under
# run_under_xvfb.sh), and passes on the till's verdict.
# Usage: drive_hwnd_till.sh COMMAND [ARG]...
set -u
"$@" &
till=$!
form=
for _ in $(seq 300); do
  form=$(xdotool search --onlyvisible --name '^Identificação do cliente$' 2>/dev/null | head -1)
  [ -n "$form" ] && break
  kill -0 "$till" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$form" ]; then
  sleep 1  # the till looks at the form first
  xdotool windowactivate --sync "$form" 2>/dev/null
  xdotool type --delay 20 52998224725
  xdotool key Return
fi
for _ in $(seq 300); do kill -0 "$till" 2>/dev/null || break; sleep 0.1; done
kill -0 "$till" 2>/dev/null && { echo "FAIL: the till did not end"; kill "$till"; exit 1; }
wait "$till"
