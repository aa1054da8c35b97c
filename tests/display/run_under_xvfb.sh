#!/usr/bin/env bash
# Runs a test program on a real X display: Xvfb with the openbox window
# manager, Qt on its xcb platform. Exits 77 (skipped) where Xvfb cannot start.
set -u
program=$1
shift
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
display=
for n in $(seq 90 130); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "SKIPPED: no free X display number"; exit 77; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$wm" "$xvfb" 2>/dev/null; wait 2>/dev/null; }
wm=
trap cleanup EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start"; exit 77; }
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" "$@"
