#!/usr/bin/env bash
# Runs a test program on a kiosk compositor: cage 0.1.4, which gives every
# window the whole output, Qt on its wayland platform, grim for screenshots.
# cage draws into a 1280 x 720 window of an Xvfb display of its own (its X11
# backend): with its headless backend, cage 0.1.4 stops updating the output
# once a window covers it whole, and a screenshot shows a frame long gone.
# cage refuses to run as root, so under root it runs as nobody in a runtime
# folder of its own, with a stand-in child (cage ends when its child does;
# the child ends when cage does) while the program stays the caller. Exits 77 (skipped) where cage, grim,
# Xwayland, Xvfb or Qt's wayland platform is missing, or cage does not start.
set -u
program=$1
shift
. "$(dirname "$0")/display_helpers.sh"
for tool in cage grim Xwayland Xvfb; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
require_qt_wayland

base=$(mktemp -d /tmp/mox-cage.XXXXXX) || exit 1
cage=
xvfb=
cleanup() {
  if [ -n "$cage" ]; then
    stop_process "$cage"
    remove_x_display_files "$cage"
  fi
  [ -n "$xvfb" ] && stop_process "$xvfb"
  rm -rf "$base"
}
trap cleanup EXIT
compositor_runtime "$base" cage
# -ac lets cage's user draw on the display.
start_xvfb "$base" 1280x720x24 -ac || { echo "SKIPPED: Xvfb did not start"; exit 77; }
"${as[@]}" env -i PATH="$PATH" ${MOX_TEST_RUN:+MOX_TEST_RUN="$MOX_TEST_RUN"} HOME=/nonexistent XDG_RUNTIME_DIR="$base/compositor" DISPLAY="$display" \
  WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  cage -- sh -c 'while kill -0 "$PPID" 2>/dev/null; do sleep 1; done' >"$base/cage.log" 2>&1 &
cage=$!
socket=
for _ in $(seq 400); do
  socket=$(compgen -G "$base/compositor/wayland-*[0-9]" | head -n 1)
  [ -n "$socket" ] && break
  kill -0 "$cage" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$socket" ]; then
  echo "SKIPPED: cage did not start"
  tail -n 5 "$base/cage.log"
  exit 77
fi
unset DISPLAY
run() { WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR="$base/client" QT_QPA_PLATFORM=wayland "$program" "$@"; }
# Qt 6.4's wayland client, showing and hiding windows fast on a loaded
# machine, sometimes aborts in libwayland ("wl_proxy_unref: Assertion ...
# failed", about one run in twenty here, with a host that never touches
# Wayland itself). Such a run is reported and run once more; any other
# failure, or the same abort twice, fails.
run "$@" 2>"$base/stderr"
status=$?
cat "$base/stderr" >&2
if [ "$status" -eq 134 ] && grep -q "wl_proxy_unref" "$base/stderr"; then
  echo "QT 6.4 WAYLAND ABORT (wl_proxy_unref); running once more"
  run "$@"
  status=$?
fi
exit "$status"
