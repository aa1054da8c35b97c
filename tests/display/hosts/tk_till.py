#!/usr/bin/env python3
"""A till in Tk (tkinter) on the C interface, as the guide writes one: it
names its window by `wm frame` once shown (the window manager's frame under
a reparenting manager, the till's own window with none), captures once and
ends without mox_shutdown. Prints "till WINDOW" (the client window, the one
named by WM_NAME "Caixa Tk") before the call and "result TEXT" after.
Usage: tk_till.py BINDING_FOLDER"""
import sys
import tkinter

sys.path.insert(0, sys.argv[1])
import mox_capture  # noqa: E402
from mox_capture import Module  # noqa: E402

import os  # noqa: E402

module = Module(os.environ["MOX_CAPTURE_LIBRARY"])
root = tkinter.Tk()
root.title("Caixa Tk")
root.geometry("400x300+0+0")
tkinter.Button(root, text="Capturar").pack()
root.update_idletasks()
root.wait_visibility()
root.update()
frame = int(root.wm_frame(), 16)
module.set_owner_window(frame)
module.set_owner_window(frame)  # named again, as a till that names it on every map
values = [""] * mox_capture.VALUE_COUNT
values[mox_capture.VALUE_TITLE] = "Identificação do cliente"
values[mox_capture.VALUE_TEF] = "N"
values[mox_capture.VALUE_PINPAD] = "F"
for i in (mox_capture.VALUE_BUSY_VALUE1, mox_capture.VALUE_BUSY_VALUE2, mox_capture.VALUE_TIMED_STATUS_DIALOGS):
    values[i] = 0
print(f"frame {frame}", flush=True)
print(f"result {module.capture(values)}", flush=True)
sys.exit(0)
