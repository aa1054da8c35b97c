#!/usr/bin/env bash
# A C till ended by SIGTERM while its capture shows (the form, or the PIN-pad
# question) exits with status 0: the call returned
# MOX_E_STOPPED. With "type", the customer keys a CPF instead (wtype, on a
# Wayland display) and the till gets it.
# usage: stop_test.sh TILL form|pinpad [type]
# On sway (SWAYSOCK set) the signal waits for the form's window; elsewhere
# for a second after the call began.
set -u
till=$1 mode=$2 action=${3:-term}
out=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$runtime"' EXIT
fail() {
  echo "FAIL: $*"
  cat "$out"
  kill -KILL "$pid" 2>/dev/null
  exit 1
}
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR=$runtime

"$till" "$mode" >"$out" 2>&1 &
pid=$!
wait_for() {  # WHAT TEST...
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return
    kill -0 "$pid" 2>/dev/null || fail "the till ended before $what"
    sleep 0.05
  done
  fail "no $what within 30 s"
}
wait_for "its capture began" grep -q '^till: capturing' "$out"
if [ -n "${SWAYSOCK:-}" ]; then
  # Shown and focused, so the keys typed next reach it.
  shows() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def find(n):
    if n.get("name") == "Identificação do cliente" and n.get("focused"):
        return True
    return any(find(c) for k in ("nodes", "floating_nodes") for c in n.get(k, []))
sys.exit(0 if find(json.load(sys.stdin)) else 1)'
  }
  wait_for "focused form on the display" shows
else
  sleep 1
fi
kill -0 "$pid" 2>/dev/null || fail "the till ended by itself"

if [ "$action" = type ]; then
  wtype -s 200 52998224725 -k Return || fail "wtype"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "the capture did not end with the keys"
  wait "$pid" || fail "exit status $?"
  grep -qx 'till: returned MOX_OK 52998224725' "$out" || fail "the keyed CPF did not come back"
  echo "ok: the till captured on ${QT_QPA_PLATFORM:-the platform it chose}"
  exit 0
fi

start=$(date +%s%N)
kill -TERM "$pid"
# Polled, so a till that hangs is caught here, not by the test's timeout.
# The limit only tells a hang from an end: how soon it ended is printed
# (tens of milliseconds), and a loaded machine may take far longer.
while kill -0 "$pid" 2>/dev/null; do
  [ $(( $(date +%s%N) - start )) -lt 15000000000 ] || fail "still running 15 s after SIGTERM"
  sleep 0.01
done
wait "$pid"
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q '^till: returned MOX_E_STOPPED ' "$out" || fail "the capture did not return MOX_E_STOPPED"
echo "ok: SIGTERM ended the $mode capture and the till in ${elapsed_ms} ms"
