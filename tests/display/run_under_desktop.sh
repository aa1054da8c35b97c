#!/usr/bin/env bash
# Runs a program on a headless desktop compositor with Xwayland: GNOME's
# (mutter --headless, a 1024x768 virtual monitor) or KDE's (kwin_wayland
# --virtual, fake input allowed), each in a D-Bus session and runtime folder
# of its own; under root the compositor runs as nobody while the program
# stays the caller. The program gets WAYLAND_DISPLAY (a full path), DISPLAY
# and XAUTHORITY of the session's Xwayland, MOX_DESKTOP (mutter or kwin),
# MOX_DESKTOP_BUS (the compositor's session bus), MOX_DESKTOP_AS (the prefix
# that runs a command as the compositor's user) and a runtime folder of its
# own; QT_QPA_PLATFORM is unset, as on a desktop. Exits 77 (skipped) where
# the compositor is missing or does not start.
# Usage: run_under_desktop.sh mutter|kwin PROGRAM [ARG]...
set -u
desktop=$1
program=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display_helpers.sh"
case $desktop in
mutter) command -v mutter >/dev/null || { echo "SKIPPED: mutter is not installed"; exit 77; } ;;
kwin) command -v kwin_wayland >/dev/null || { echo "SKIPPED: kwin_wayland is not installed"; exit 77; } ;;
*) echo "usage: $0 mutter|kwin PROGRAM [ARG]..." >&2; exit 2 ;;
esac
command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is missing"; exit 77; }
command -v Xwayland >/dev/null || { echo "SKIPPED: Xwayland is not installed"; exit 77; }
require_qt_wayland

base=$(mktemp -d /tmp/mox-desktop.XXXXXX) || exit 77
bus= session=
cleanup() {
  # The compositor first: it ends its Xwayland and removes its sockets.
  [ -n "$session" ] && stop_process "$session"
  [ -n "$bus" ] && stop_process "$bus"
  rm -rf "$base"
}
trap cleanup EXIT
compositor_runtime "$base" "$desktop"
ready=$base/compositor/session.env
# Each starts the session's first program once it runs: mutter after "--",
# KWin from one argument it splits itself.
starter=$here/desktop/session_ready.sh
case $desktop in
mutter)
  compositor=(mutter --headless --wayland --virtual-monitor 1024x768 -- "$starter" "$ready")
  ;;
kwin)
  # Debian's kwin_wayland carries a file capability (cap_sys_resource) that
  # a container may refuse to run; a copy carries none.
  cp /usr/bin/kwin_wayland "$base/kwin_wayland" && chmod 755 "$base/kwin_wayland"
  compositor=("$base/kwin_wayland" --virtual --width 1024 --height 768 --xwayland --no-lockscreen
    --no-global-shortcuts --no-kactivities "$starter $ready")
  ;;
esac
session_env=(env -i PATH="$PATH" HOME="$base/compositor" XDG_RUNTIME_DIR="$base/compositor"
  XDG_CONFIG_HOME="$base/compositor/config" XDG_CACHE_HOME="$base/compositor/cache"
  XDG_DATA_HOME="$base/compositor/data")
# The session's own bus, started here so that it ends by its id (a bus
# started by dbus-run-session outlives a stopped dbus-run-session).
mkfifo "$base/bus-address" || exit 1
"${as[@]}" "${session_env[@]}" dbus-daemon --session --nofork --address="unix:path=$base/compositor/bus" \
  --print-address=3 3>"$base/bus-address" >"$base/bus.log" 2>&1 &
bus=$!
read -r -t 10 address <"$base/bus-address" || { echo "SKIPPED: the session's D-Bus did not start"; exit 77; }
"${as[@]}" "${session_env[@]}" DBUS_SESSION_BUS_ADDRESS="$address" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
  ${MOX_DESKTOP_COMPOSITOR_ENV:-} "${compositor[@]}" >"$base/compositor.log" 2>&1 &
session=$!
for _ in $(seq 600); do
  [ -f "$ready" ] && break
  kill -0 "$session" 2>/dev/null || break
  sleep 0.05
done
if [ ! -f "$ready" ]; then
  echo "SKIPPED: $desktop did not start"
  tail -n 5 "$base/compositor.log"
  exit 77
fi
value() { sed -n "s/^$1=//p" "$ready"; }
socket=$(value WAYLAND_DISPLAY)
[ "${socket#/}" = "$socket" ] && socket=$base/compositor/$socket
unset QT_QPA_PLATFORM WAYLAND_SOCKET
WAYLAND_DISPLAY=$socket DISPLAY=$(value DISPLAY) XAUTHORITY=$(value XAUTHORITY) \
  MOX_DESKTOP=$desktop MOX_DESKTOP_BUS=$(value DBUS_SESSION_BUS_ADDRESS) MOX_DESKTOP_AS="${as[*]}" \
  XDG_RUNTIME_DIR="$base/client" "$program" "$@"
