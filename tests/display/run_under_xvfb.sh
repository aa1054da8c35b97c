#!/usr/bin/env bash
# Runs a test program on a real X display: an Xvfb of its own with the
# openbox window manager, Qt on its xcb platform, a runtime folder and a PID
# namespace of its own. Exits 77 (skipped) where Xvfb or openbox cannot
# start.
set -u
program=$1
shift
. "$(dirname "$0")/display_helpers.sh"
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
own_pid_namespace --optional "$0" "$program" "$@"
base=$(mktemp -d "${TMPDIR:-/tmp}/mox-xvfb.XXXXXX") || exit 1
xvfb=
wm=
cleanup() {
  [ -n "$wm" ] && stop_process "$wm"
  [ -n "$xvfb" ] && stop_process "$xvfb"
  end_own_pid_namespace
  rm -rf "$base"
}
trap cleanup EXIT
mkdir -m 700 "$base/runtime"
start_xvfb "$base" 1024x768x24 || { echo "SKIPPED: Xvfb did not start"; tail -n 5 "$base/xvfb.log"; exit 77; }
for _ in $(seq 100); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display openbox >"$base/openbox.log" 2>&1 &
wm=$!
# A window shown before openbox manages the screen is never decorated or
# focused by it: wait until it has announced itself on the root window.
for _ in $(seq 200); do
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "SKIPPED: openbox did not start"; tail -n 5 "$base/openbox.log"; exit 77; }
DISPLAY=$display XDG_RUNTIME_DIR="$base/runtime" QT_QPA_PLATFORM=xcb "$program" "$@"
