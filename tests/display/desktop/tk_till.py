#!/usr/bin/python3
"""A till written with Tk, an X11 client (in Xwayland on a Wayland desktop):
a full-screen window that captures once, as an X11 till does it by the
guide: it names its window (--name-window) and leaves QT_QPA_PLATFORM
alone. Prints "platform ...", "till ready", then "result ..." or "error ...".
Usage: tk_till.py LIBRARY [--name-window]"""
import os
import sys
import tkinter

sys.path.insert(0, os.environ["MOX_PYTHON_BINDING"])
import mox_capture  # noqa: E402

module = mox_capture.Module(sys.argv[1])
root = tkinter.Tk()
root.title("Caixa Tk")
root.attributes("-fullscreen", True)
tkinter.Label(root, text="Caixa", font=("DejaVu Sans", 40)).pack(expand=True)


def capture():
    values = [""] * mox_capture.VALUE_COUNT
    values[mox_capture.VALUE_TITLE] = "Identificação do cliente"
    for i in (mox_capture.VALUE_BUSY_VALUE1, mox_capture.VALUE_BUSY_VALUE2, mox_capture.VALUE_TIMED_STATUS_DIALOGS):
        values[i] = 0
    try:
        if "--name-window" in sys.argv:
            # The window the window manager manages: Tk's wrapper (wm frame
            # names it where no manager has reparented it, the manager's frame
            # otherwise; the module walks up to the client window either way).
            module.set_owner_window(int(root.wm_frame(), 16))
        # The window is insensitive while the form shows: Tk runs no events then.
        print("till ready", flush=True)
        result = module.capture(values)
        print(f"platform {module.platform()}", flush=True)
        print(f"result {result}", flush=True)
    except mox_capture.CaptureError as e:
        print(f"error {e}", flush=True)
    root.destroy()


root.after(500, capture)
root.mainloop()
