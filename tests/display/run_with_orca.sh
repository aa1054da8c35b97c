#!/usr/bin/env bash
# Runs a test program under Xvfb with the screen reader Orca, in a session of
# its own: its own runtime and home folders, Xvfb display, D-Bus session and
# accessibility bus, and a PID namespace of its own for everything but the X
# server (Orca refuses to start beside another Orca of the same user, and is
# never asked to replace one). Speech goes to Speech Dispatcher's dummy
# output (no synthesizer is installed); what Orca says is read from its
# debug log, whose path the program finds in MOX_ORCA_LOG. The window
# manager is openbox, or none with MOX_XVFB_WINDOW_MANAGER=none (a kiosk
# till). Exits 77
# (skipped) where Orca, at-spi2-core, dbus-run-session, Xvfb, openbox or a
# PID namespace is missing; fails, with Orca's last lines, where Orca does
# not start within 60 s or ends before the program does.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display_helpers.sh"
case ${1:-} in
  --session)  # BASE PROGRAM...: the namespace's first process, so all ends with the session
    base=$2
    shift 2
    session_bus_command "$base"
    exec "${session_bus[@]}" "$0" --inside "$base" "$@"
    ;;
  --inside)  # BASE PROGRAM...: in the session, on the display the X server outside reported
    base=$2 display=$DISPLAY
    shift 2
    ;;
  *)
    command -v orca >/dev/null || { echo "SKIPPED: orca is not installed"; exit 77; }
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: Orca's python3-pyatspi is missing"; exit 77; }
    command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is not installed"; exit 77; }
    [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
    for tool in Xvfb openbox xdotool xprop; do
      command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
    done
    pid_namespace_command ||
      { echo "SKIPPED: no PID namespace of its own (unshare --pid --mount-proc is refused here)"; exit 77; }
    base=$(mktemp -d "${TMPDIR:-/tmp}/mox-orca.XXXXXX") || exit 1
    xvfb=
    cleanup() {
      [ -n "$xvfb" ] && stop_process "$xvfb"
      # MOX_ORCA_KEEP=FILE keeps Orca's whole debug log, to see why a step failed.
      [ -n "${MOX_ORCA_KEEP:-}" ] && cp "$base/orca.log" "$MOX_ORCA_KEEP"
      rm -rf "$base"
    }
    trap cleanup EXIT
    private_session_folders "$base"
    mkdir "$base/prefs"
    # Orca writes its debug log through a buffer; the test reads it as it grows.
    cat >"$base/prefs/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
    start_xvfb "$base" 1024x768x24 || { echo "SKIPPED: Xvfb did not start"; tail -n 5 "$base/xvfb.log"; exit 77; }
    export DISPLAY=$display
    "${pid_namespace[@]}" "$0" --session "$base" "$@"
    exit
    ;;
esac

last_lines() {
  echo "--- Orca's output"; tail -n 15 "$base/orca.out" 2>/dev/null
  echo "--- Orca's debug log"; tail -n 15 "$base/orca.log" 2>/dev/null || echo "(none written)"
}
wm=
orca=
program=
cleanup() {
  [ -n "$program" ] && stop_process "$program"
  [ -n "$orca" ] && stop_process "$orca"
  [ -n "$wm" ] && stop_process "$wm"
}
trap cleanup EXIT
if [ "${MOX_XVFB_WINDOW_MANAGER:-openbox}" != none ]; then
  start_openbox "$base" || { echo "SKIPPED: openbox did not start"; tail -n 5 "$base/openbox.log"; exit 77; }
fi
export MOX_ORCA_LOG="$base/orca.log"
orca -u "$base/prefs" --debug-file "$MOX_ORCA_LOG" >"$base/orca.out" 2>&1 &
orca=$!
# Orca is ready once it has announced itself.
ready() { grep -q "SPEECH OUTPUT" "$MOX_ORCA_LOG" 2>/dev/null; }
for _ in $(seq 600); do
  ready && break
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
if ! ready; then
  kill -0 "$orca" 2>/dev/null && echo "FAIL: Orca did not start within 60 s" || echo "FAIL: Orca ended as it started"
  last_lines
  exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$@" &
program=$!
ended=
wait -n -p ended "$program" "$orca"
status=$?
if [ "$ended" = "$orca" ]; then
  orca=
  echo "FAIL: Orca ended (status $status) while the test ran"
  last_lines
  exit 1
fi
program=
# What Orca said, for whoever reads the test's output.
grep "SPEECH OUTPUT" "$MOX_ORCA_LOG" | sed 's/^/orca: /'
exit $status
