#!/usr/bin/env bash
# Runs a test program under Xvfb in a D-Bus session of its own, with the
# screen reader Orca running. Speech goes to Speech Dispatcher's dummy
# output (no synthesizer is installed); what Orca says is read from its
# debug log, whose path the program finds in MOX_ORCA_LOG. Exits 77
# (skipped) where Orca, at-spi2-core, dbus-run-session or Xvfb is missing,
# or where Orca does not start.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display_helpers.sh"
if [ "${1:-}" != --inside ]; then
  command -v orca >/dev/null || { echo "SKIPPED: orca is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: Orca's python3-pyatspi is missing"; exit 77; }
  command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is not installed"; exit 77; }
  [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
  exec dbus-run-session -- "$here/run_under_xvfb.sh" "$0" --inside "$@"
fi
shift
base=$(mktemp -d /tmp/mox-orca.XXXXXX) || exit 77
orca=
cleanup() {
  [ -n "$orca" ] && stop_process "$orca"
  # MOX_ORCA_KEEP=FILE keeps Orca's whole debug log, to see why a step failed.
  [ -n "${MOX_ORCA_KEEP:-}" ] && cp "$base/orca.log" "$MOX_ORCA_KEEP"
  rm -rf "$base"
}
trap cleanup EXIT
mkdir -p "$base/home" "$base/prefs"
# Orca writes its debug log through a buffer; the test reads it as it grows.
cat >"$base/prefs/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
export HOME="$base/home" XDG_CONFIG_HOME="$base/home/.config" XDG_DATA_HOME="$base/home/.local/share"
export MOX_ORCA_LOG="$base/orca.log"
orca --replace -u "$base/prefs" --debug-file "$MOX_ORCA_LOG" >"$base/orca.out" 2>&1 &
orca=$!
# Orca is ready once it has announced itself.
for _ in $(seq 100); do
  grep -q "SPEECH OUTPUT" "$MOX_ORCA_LOG" 2>/dev/null && break
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "SPEECH OUTPUT" "$MOX_ORCA_LOG" 2>/dev/null; then
  echo "SKIPPED: Orca did not start"
  tail -n 5 "$base/orca.out"
  exit 77
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
status=$?
# What Orca said, for whoever reads the test's output.
grep "SPEECH OUTPUT" "$MOX_ORCA_LOG" | sed 's/^/orca: /'
exit $status
