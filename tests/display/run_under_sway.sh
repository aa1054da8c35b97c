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
for tool in sway swaymsg wtype; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  { echo "SKIPPED: Qt's wayland platform (qt6-wayland) is not installed"; exit 77; }

base=$(mktemp -d /tmp/mox-sway.XXXXXX) || exit 77
sway=
# A SIGTERM that lands while sway is still setting up can be lost: then KILL.
cleanup() {
  if [ -n "$sway" ]; then
    kill "$sway" 2>/dev/null
    for _ in $(seq 40); do
      kill -0 "$sway" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$sway" 2>/dev/null
    wait "$sway" 2>/dev/null
  fi
  rm -rf "$base"
}
trap cleanup EXIT
chmod 755 "$base"
mkdir -m 700 "$base/compositor" "$base/client"
as=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIPPED: setpriv is missing, and sway will not run as root"; exit 77; }
  chown 65534:65534 "$base/compositor"
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# The shipped rule is copied in, not included: the compositor's user may not
# be able to read the checkout (a clone in a private temporary folder).
{
  echo "output HEADLESS-1 resolution 1024x768"
  cat "$here/../../docs/wayland/sway.conf"
} >"$base/sway.conf" || exit 1
chmod 644 "$base/sway.conf"

"${as[@]}" env -i PATH="$PATH" HOME=/nonexistent XDG_RUNTIME_DIR="$base/compositor" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$base/sway.conf" >"$base/sway.log" 2>&1 &
sway=$!
socket=
for _ in $(seq 100); do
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
