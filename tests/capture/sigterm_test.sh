#!/bin/sh
# A till that handles SIGTERM with quit() or exit(0) stops within a second
# while the capture form shows, and the capture ends as Exit does: the
# call returns the empty text, then the till's event loop ends. With
# "stop", a till capturing outside any exec() of its own calls PararCaptura
# from its handler: the call raises ECaptureStopped, the till's value stays,
# and the till exits 0 within the second (a hang limit, not a speed goal).
# usage: sigterm_test.sh HOST PACKAGE quit|exit|stop
set -u
host=$1 package=$2 mode=$3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() {
  echo "FAIL: $*"
  cat "$out"
  kill -KILL "$pid" 2>/dev/null
  exit 1
}

QT_QPA_PLATFORM=offscreen "$host" "$package" "$mode" >"$out" 2>&1 &
pid=$!
tries=0
until grep -q '^host: form shown' "$out"; do
  kill -0 "$pid" 2>/dev/null || fail "the host ended before the form showed"
  tries=$((tries + 1))
  [ "$tries" -lt 600 ] || fail "the form did not show within 30 s"
  sleep 0.05
done

start=$(date +%s%N)
kill -TERM "$pid"
# Polled, so a host that hangs is caught at the limit, not by the test's timeout.
while kill -0 "$pid" 2>/dev/null; do
  [ $(( $(date +%s%N) - start )) -lt 1000000000 ] || fail "still running 1 s after SIGTERM"
  sleep 0.01
done
wait "$pid"
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))

[ "$status" -eq 0 ] || fail "exit status $status"
if [ "$mode" = stop ]; then
  grep -q '^host: capture stopped, retorno \[valor anterior\]$' "$out" ||
    fail "the capture did not raise ECaptureStopped with the till's value kept"
  echo "ok: PararCaptura from the SIGTERM handler ended the capture and the till in ${elapsed_ms} ms"
  exit 0
fi
grep -q '^host: capture returned \[\]$' "$out" || fail "the capture did not return the empty text"
# The call returns before the till's own loop ends: the capture ended, then the quit went through.
sed -n '/^host: capture returned/,$p' "$out" | grep -q '^host: event loop ended with 0$' ||
  fail "the event loop did not end after the capture"
echo "ok: $mode ended the capture as Exit and the till in ${elapsed_ms} ms"
