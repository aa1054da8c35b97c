#!/usr/bin/env bash
# Runs tk_till.py on a real X display: the form it opens must be transient
# for the Tk till's top-level client window (found by its name), whatever
# `wm frame` gave; then types a CPF and Enter, and checks the till got it
# and exited 0 without mox_shutdown.
# Usage: drive_tk_till.sh TK_TILL BINDING_FOLDER   (run under run_under_xvfb.sh)
set -u
python3 -c 'import tkinter' 2>/dev/null || { echo "SKIPPED: python3-tk is not installed"; exit 77; }
form_title='^Identificação do cliente$'
cpf=52998224725
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# -B: no __pycache__ written beside the binding in the source tree.
python3 -B "$1" "$2" >"$out" 2>"$err" &
host=$!
fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$out"; echo "--- stderr"; tail -20 "$err"
  kill "$host" 2>/dev/null
  exit 1
}
form=
for _ in $(seq 300); do
  form=$(xdotool search --onlyvisible --name "$form_title" 2>/dev/null | head -1)
  [ -n "$form" ] && break
  kill -0 "$host" 2>/dev/null || fail "the till ended before the form showed"
  sleep 0.05
done
[ -n "$form" ] || fail "no form"
till=$(xdotool search --name '^Caixa Tk$' 2>/dev/null | head -1)
[ -n "$till" ] || fail "no Tk window named Caixa Tk"
frame=$(sed -n 's/^frame //p' "$out")
owner=$(xprop -id "$form" -notype WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
[ -n "$owner" ] && [ "$((owner))" = "$till" ] ||
  fail "the form is transient for ${owner:-nothing}, not the Tk till's window $till (wm frame gave $frame)"
for _ in $(seq 200); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$form" ] && break
  sleep 0.02
done
xdotool type --delay 10 "$cpf"
xdotool key Return
for _ in $(seq 300); do kill -0 "$host" 2>/dev/null || break; sleep 0.05; done
wait "$host" || fail "the till's exit status $?"
grep -qx "result $cpf" "$out" || fail "the till did not get the CPF"
echo "ok: the form was transient for the Tk till's window $till (wm frame gave $frame)"
