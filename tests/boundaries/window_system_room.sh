#!/bin/sh
# Fails where a source outside platform/windowing names X11 or Wayland
# itself: their headers (xcb, Xlib, Wayland, Qt's platform interface) or
# their client calls. Usage: window_system_room.sh SOURCE_DIR
set -u
cd "$1" || exit 1
pattern='#include *[<"](xcb/|X11/|wayland-|qpa/)|\b(xcb_[a-z_]+|wl_[a-z_]+|zxdg_[a-z_0-9]+|Xkb[A-Z][A-Za-z]*|XOpenDisplay)\(|QX11Application'
found=$(grep -rnE "$pattern" platform/vcl platform/rtl platform/dfm form capture package validation standins host c_api \
  --include='*.cpp' --include='*.h' --include='*.c' 2>/dev/null)
if [ -n "$found" ]; then
  echo "FAIL: window-system code outside platform/windowing:"
  echo "$found"
  exit 1
fi
grep -rqE "$pattern" platform/windowing || { echo "FAIL: the pattern finds nothing in platform/windowing either"; exit 1; }
echo "ok: X11 and Wayland only in platform/windowing"
