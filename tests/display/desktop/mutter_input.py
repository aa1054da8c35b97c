#!/usr/bin/python3
"""Taps and keys on a headless mutter through its RemoteDesktop D-Bus
interface, as a touch screen and a keyboard would give them. A session
lives as long as its D-Bus client, so each run opens one, acts and ends it.
  mutter_input.py tap X Y     a left click at X,Y of the output
  mutter_input.py keys TEXT   digits, and E for Enter, pressed in turn
DBUS_SESSION_BUS_ADDRESS names mutter's bus."""
import sys
import time

from gi.repository import Gio, GLib

BTN_LEFT = 0x110
KEY_ENTER = 28
KEY_LEFTSHIFT = 42


def key_code(c):
    if c == "E":
        return KEY_ENTER
    if c == "0":
        return 11
    if "1" <= c <= "9":
        return 2 + ord(c) - ord("1")
    return None


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args, None,
                         Gio.DBusCallFlags.NONE, 5000, None)


session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
interface = "org.gnome.Mutter.RemoteDesktop.Session"


def act(method, *args):
    call(session, interface, method, GLib.Variant(args[0], args[1:]) if args else None)
    time.sleep(0.02)


call(session, interface, "Start")
# mutter 43 drops the first key of a session: a Shift goes first.
act("NotifyKeyboardKeycode", "(ub)", KEY_LEFTSHIFT, True)
act("NotifyKeyboardKeycode", "(ub)", KEY_LEFTSHIFT, False)
if sys.argv[1] == "tap":
    # Relative motion only (absolute needs a screen cast): to the corner, then out.
    act("NotifyPointerMotionRelative", "(dd)", -5000.0, -5000.0)
    act("NotifyPointerMotionRelative", "(dd)", float(sys.argv[2]), float(sys.argv[3]))
    act("NotifyPointerButton", "(ib)", BTN_LEFT, True)
    time.sleep(0.03)
    act("NotifyPointerButton", "(ib)", BTN_LEFT, False)
elif sys.argv[1] == "keys":
    for c in sys.argv[2]:
        code = key_code(c)
        if code is not None:
            act("NotifyKeyboardKeycode", "(ub)", code, True)
            act("NotifyKeyboardKeycode", "(ub)", code, False)
else:
    sys.exit("usage: mutter_input.py tap X Y | keys TEXT")
time.sleep(0.1)
call(session, interface, "Stop")
