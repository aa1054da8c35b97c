#!/usr/bin/env bash
# Runs a test program under Xvfb in a session of its own: its own runtime
# and home folders, D-Bus session, and the accessibility bus that
# at-spi2-core starts on demand, with Qt's bridge on. Exits 77 (skipped)
# where at-spi2-core, dbus-run-session or Xvfb is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display_helpers.sh"
command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is not installed"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
base=$(mktemp -d "${TMPDIR:-/tmp}/mox-atspi.XXXXXX") || exit 1
trap 'rm -rf "$base"' EXIT
private_session_folders "$base"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
session_bus_command "$base"
"${session_bus[@]}" "$here/run_under_xvfb.sh" "$@"
