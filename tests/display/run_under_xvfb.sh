#!/usr/bin/env bash
# Runs a test program on a real X display: an Xvfb of its own with the
# openbox window manager (none with MOX_XVFB_WINDOW_MANAGER=none, as on a
# kiosk till), Qt on its xcb platform (MOX_XVFB_QT_PLATFORM names another:
# windows, for a Windows program under Wine), and HOME, XDG and runtime
# folders of its own (openbox and the hosts' run-times write caches and
# settings there, removed with the rest).
# Exits 77 (skipped) where Xvfb or openbox cannot start.
set -u
program=$1
shift
. "$(dirname "$0")/display_helpers.sh"
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
base=$(mktemp -d "${TMPDIR:-/tmp}/mox-xvfb.XXXXXX") || exit 1
xvfb=
wm=
cleanup() {
  [ -n "$wm" ] && stop_process "$wm"
  [ -n "$xvfb" ] && stop_process "$xvfb"
  rm -rf "$base"
}
trap cleanup EXIT
private_session_folders "$base"
start_xvfb "$base" 1024x768x24 || { echo "SKIPPED: Xvfb did not start"; tail -n 5 "$base/xvfb.log"; exit 77; }
if [ "${MOX_XVFB_WINDOW_MANAGER:-openbox}" != none ]; then
  start_openbox "$base" || { echo "SKIPPED: openbox did not start"; tail -n 5 "$base/openbox.log"; exit 77; }
fi
DISPLAY=$display QT_QPA_PLATFORM=${MOX_XVFB_QT_PLATFORM:-xcb} "$program" "$@"
