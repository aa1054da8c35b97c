#!/bin/sh
# Started by the compositor once it runs: writes what a client of this
# session needs to FILE, then stays until the compositor ends (a compositor
# may end with the command it started).
# Usage: session_ready.sh FILE
{
  echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY"
  echo "DISPLAY=${DISPLAY:-}"
  echo "XAUTHORITY=${XAUTHORITY:-}"
  echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
} >"$1.part" && mv "$1.part" "$1"
compositor=$PPID
while kill -0 "$compositor" 2>/dev/null; do sleep 0.2; done
