#!/usr/bin/python3
"""A till written with GTK 3 on Wayland: a full-screen window that exports
its handle through xdg-foreign and names it to the module, makes itself
insensitive during the capture (its own events still run while the form
shows), and captures once. Prints "platform ...", "till ready", then
"result ..." or "error ...".
Usage: gtk_till.py LIBRARY"""
import ctypes
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

sys.path.insert(0, os.environ["MOX_PYTHON_BINDING"])
import mox_capture  # noqa: E402

module = mox_capture.Module(sys.argv[1])
gdk = ctypes.CDLL("libgdk-3.so.0")
Exported = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p)
gdk.gdk_wayland_window_export_handle.restype = ctypes.c_int
gdk.gdk_wayland_window_export_handle.argtypes = [ctypes.c_void_p, Exported, ctypes.c_void_p, ctypes.c_void_p]
for name in ("gdk_wayland_display_get_wl_display", "gdk_wayland_window_get_wl_surface", "gdk_window_get_display"):
    getattr(gdk, name).restype = ctypes.c_void_p
    getattr(gdk, name).argtypes = [ctypes.c_void_p]
# GDK 3.24 exports through xdg-foreign v1 only; on a compositor with v2 only
# (KWin) the till exports its window itself.
export_v2 = ctypes.CDLL(os.environ["MOX_TILL_EXPORT_V2"])
export_v2.till_export_v2.restype = ctypes.c_char_p
export_v2.till_export_v2.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
ctypes.pythonapi.PyCapsule_GetPointer.restype = ctypes.c_void_p
ctypes.pythonapi.PyCapsule_GetPointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

window = Gtk.Window(title="Caixa GTK")
button = Gtk.Button(label="Caixa")
window.add(button)
window.fullscreen()


def values():
    list_ = [""] * mox_capture.VALUE_COUNT
    list_[mox_capture.VALUE_TITLE] = "Identificação do cliente"
    for i in (mox_capture.VALUE_BUSY_VALUE1, mox_capture.VALUE_BUSY_VALUE2, mox_capture.VALUE_TIMED_STATUS_DIALOGS):
        list_[i] = 0
    return list_


def capture(handle):
    try:
        # A handle the compositor never exported is refused, and names nothing.
        try:
            module.set_owner_wayland("nao-exportado")
            print("error an unknown handle was taken", flush=True)
        except mox_capture.CaptureError as e:
            print(f"unknown handle refused {e.code}", flush=True)
        module.set_owner_wayland(handle)
        print(f"platform {module.platform()}", flush=True)
        window.set_sensitive(False)
        print("till ready", flush=True)
        print(f"result {module.capture(values())}", flush=True)
    except mox_capture.CaptureError as e:
        print(f"error {e}", flush=True)
    Gtk.main_quit()
    return False


@Exported
def exported(_window, handle, _data):
    GLib.idle_add(capture, handle.decode())


def export(*_):
    gdk_window = ctypes.pythonapi.PyCapsule_GetPointer(window.get_window().__gpointer__, None)
    if gdk.gdk_wayland_window_export_handle(gdk_window, exported, None, None):
        return False
    display = gdk.gdk_wayland_display_get_wl_display(gdk.gdk_window_get_display(gdk_window))
    handle = export_v2.till_export_v2(display, gdk.gdk_wayland_window_get_wl_surface(gdk_window))
    if handle:
        GLib.idle_add(capture, handle.decode())
    else:
        print("error the window could not be exported", flush=True)
        Gtk.main_quit()
    return False


window.connect("map-event", lambda *_: GLib.timeout_add(300, export))
window.show_all()
Gtk.main()
