#!/usr/bin/env bash
# Runs a test program on a real X display: Xvfb with the openbox window
# manager (none with MOX_XVFB_WINDOW_MANAGER=none, as on a kiosk till), Qt on
# its xcb platform. Exits 77 (skipped) where Xvfb cannot start.
set -u
program=$1
shift
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
# Xvfb picks a free display number itself and reports it, so parallel runs
# never race for one.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 n <"$fifo" || n=
rm -f "$fifo"
[ -n "$n" ] || { echo "SKIPPED: Xvfb did not start"; kill "$xvfb" 2>/dev/null; exit 77; }
display=":$n"
cleanup() { kill "$wm" "$xvfb" 2>/dev/null; wait 2>/dev/null; }
wm=
trap cleanup EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start"; exit 77; }
if [ "${MOX_XVFB_WINDOW_MANAGER:-openbox}" != none ]; then
  DISPLAY=$display openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" "$@"
