#!/usr/bin/env bash
# A Python till ended by SIGTERM during a capture: Python's own signal
# handlers never run during the call, so the till blocks the signal and a
# thread of its own waits for it and calls stop() (docs/TILL-MAKERS.md,
# "Python (the language)"); the capture then returns MOX_E_STOPPED.
# usage: python_sigterm_test.sh PYTHON LIBRARY SOURCE_DIR
set -u
python=$1 library=$2 source=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-python-term.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/till.py" <<'PY'
import signal, sys, threading
import mox_capture
module = mox_capture.Module(sys.argv[1])
values = [""] * mox_capture.VALUE_COUNT
for i in (mox_capture.VALUE_BUSY_VALUE1, mox_capture.VALUE_BUSY_VALUE2, mox_capture.VALUE_TIMED_STATUS_DIALOGS):
    values[i] = 0
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})   # before other threads start
def on_term():
    signal.sigwait({signal.SIGTERM})
    module.stop()                  # the capture returns MOX_E_STOPPED; then end the till
threading.Thread(target=on_term, daemon=True).start()
print("capturing", flush=True)
try:
    print("returned", module.capture(values), flush=True)
except mox_capture.CaptureError as e:
    print("error", module.error_name(e.code), flush=True)
PY
PYTHONPATH="$source/examples/python" QT_QPA_PLATFORM=offscreen "$python" -B "$tmp/till.py" "$library" >"$tmp/out" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; cat "$tmp/out"; kill -KILL "$pid" 2>/dev/null; exit 1; }
for _ in $(seq 600); do
  grep -q '^capturing' "$tmp/out" && break
  kill -0 "$pid" 2>/dev/null || fail "the till ended before its capture"
  sleep 0.05
done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the till ended by itself"
kill -TERM "$pid"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "still capturing 15 s after SIGTERM"
wait "$pid" || fail "exit status $?"
grep -qx 'error MOX_E_STOPPED' "$tmp/out" || fail "the capture did not return MOX_E_STOPPED"
echo "ok: SIGTERM ended the Python till's capture"
