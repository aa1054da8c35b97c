#!/usr/bin/env python3
"""A till in Python: captures once on the form and once through its own PIN
pad, then shows the error one bad value gets.

The library: MOX_CAPTURE_LIBRARY, else this tree's build/default, else the
installed libmox_capture.so.7 on the loader's path."""
import os
import sys

import mox_capture
from mox_capture import CaptureError, Module

here = os.path.dirname(os.path.abspath(__file__))
built = os.path.join(here, "..", "..", "build", "default", "lib", "libmox_capture.so.7")
module = Module(os.environ.get("MOX_CAPTURE_LIBRARY") or (built if os.path.exists(built) else "libmox_capture.so.7"))


def values(pinpad):
    """The VALUE_COUNT values a till passes: title, the PIN-pad switches, the
    busy indicator's integers, the status dialogs' timeout switch and the PIN
    pad's five texts; the rest unused."""
    list_ = [""] * mox_capture.VALUE_COUNT
    list_[mox_capture.VALUE_TITLE] = "Identificação do cliente"
    list_[mox_capture.VALUE_TEF] = "S" if pinpad else "N"
    list_[mox_capture.VALUE_PINPAD] = "T" if pinpad else "F"
    for i in (mox_capture.VALUE_BUSY_VALUE1, mox_capture.VALUE_BUSY_VALUE2, mox_capture.VALUE_TIMED_STATUS_DIALOGS):
        list_[i] = 0
    return list_


def capture(what, list_):
    try:
        print(f"{what}: {module.capture(list_)}", flush=True)
        return True
    except CaptureError as e:
        print(f"{what}: error {e.code} {e.class_name}: {e.message}", flush=True)
        return False


print(f"module {module.version()}")
module.set_host(busy_on=lambda text, a, b: print(f"busy on: {text}|{a}|{b}", file=sys.stderr),
                busy_off=lambda: print("busy off", file=sys.stderr),
                pinpad_read=lambda texts, value: (0, "52998224725"))
try:
    module.prepare()  # at start-up: the first customer waits no longer than the next
except CaptureError as e:  # the capture then builds the form, or reports why not
    print(f"prepare: error {e.code} {e.class_name}: {e.message}", flush=True)
ok = capture("form", values(False))
ok &= capture("pinpad", values(True))
bad = values(False)
bad[mox_capture.VALUE_TITLE] = "Identificação \u0100"  # a letter Windows-1252 lacks: refused before anything is shown
ok &= not capture("bad value", bad)
module.shutdown()
sys.exit(0 if ok else 1)
