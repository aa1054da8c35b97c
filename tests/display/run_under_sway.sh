#!/usr/bin/env bash
# Runs a test program on a Wayland display: a headless sway with the
# form's shipped rule, Qt on its wayland platform, keys typed by wtype.
# sway refuses to run as root, so under root it runs as nobody in a runtime
# folder of its own while the program stays the caller. Exits 77 (skipped)
# where sway cannot start.
set -u
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display_helpers.sh"
for tool in sway swaymsg wtype; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
require_qt_wayland

base=$(mktemp -d /tmp/mox-sway.XXXXXX) || exit 1
sway=
cleanup() {
  [ -n "$sway" ] && stop_process "$sway"
  rm -rf "$base"
}
trap cleanup EXIT
compositor_runtime "$base" sway
# The shipped rule is copied in, not included: the compositor's user may not
# be able to read the checkout (a clone in a private temporary folder).
{
  echo "output HEADLESS-1 resolution 1024x768"
  cat "$here/../../docs/wayland/sway.conf"
} >"$base/sway.conf" || exit 1
chmod 644 "$base/sway.conf"

"${as[@]}" env -i PATH="$PATH" ${MOX_TEST_RUN:+MOX_TEST_RUN="$MOX_TEST_RUN"} HOME=/nonexistent XDG_RUNTIME_DIR="$base/compositor" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$base/sway.conf" >"$base/sway.log" 2>&1 &
sway=$!
socket=
for _ in $(seq 400); do
  socket=$(compgen -G "$base/compositor/wayland-*[0-9]" | head -n 1)
  ipc=$(compgen -G "$base/compositor/sway-ipc.*.sock" | head -n 1)
  [ -n "$socket" ] && [ -n "$ipc" ] && break
  kill -0 "$sway" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$socket" ] || [ -z "$ipc" ]; then
  echo "SKIPPED: sway did not start"
  tail -n 5 "$base/sway.log"
  exit 77
fi
unset DISPLAY
# The socket's full path: the program keeps a runtime folder of its own.
WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc XDG_RUNTIME_DIR="$base/client" QT_QPA_PLATFORM=wayland "$program" "$@"
