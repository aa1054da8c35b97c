"""The capture module's C interface (c_api/mox_capture.h) for Python, with ctypes.

Copy this file into the till. Load the library once, register the till's
services, call capture() on the thread that loaded it:

    module = Module()                      # or Module("/opt/pkg_mox04526/lib/libmox_capture.so.7")
    module.set_host(pinpad_read=read)      # read(texts, value) -> (status, text)
    identifier = module.capture(values)    # 17 values: None, NULL, int, float, bool or str

Errors come back as CaptureError (code, class_name, message); an exception
raised in a callback reaches the module as that service's error.
"""
import ctypes

# The codes, kinds, value positions and sizes of the header, without its MOX_ prefix.
OK = 0
E_ARGUMENT = 1
E_RESULT_BUFFER = 2
E_TOO_FEW_VALUES = 3
E_CONVERSION = 4
E_THREAD = 5
E_BUSY = 6
E_NO_APPLICATION = 7
E_HOST = 8
E_MODULE = 9
E_FAILED = 10
E_PROCESS = 11
E_STOPPED = 12
EMPTY = 0
NULL_KIND = 1  # MOX_NULL; NULL below is the value itself
INTEGER = 2
REAL = 3
BOOLEAN = 4
TEXT = 5
VALUE_TITLE = 0
VALUE_TEF = 7
VALUE_BUSY_VALUE1 = 8
VALUE_BUSY_VALUE2 = 9
VALUE_TIMED_STATUS_DIALOGS = 10
VALUE_PINPAD = 11
VALUE_PINPAD_TEXT1 = 12
VALUE_PINPAD_TEXT2 = 13
VALUE_PINPAD_TEXT3 = 14
VALUE_PINPAD_TEXT4 = 15
VALUE_PINPAD_TEXT5 = 16
VALUE_COUNT = 17
VALUE_GROUPED_ENTRY = 17  # optional: "S" shows the entry grouped
VALUE_HIGH_CONTRAST = 18  # optional, after 17: "S" draws the form in high contrast
ERROR_CLASS_SIZE = 64
ERROR_MESSAGE_SIZE = 512
RESULT_MIN_SIZE = 17
RESULT_SIZE = 64  # at least MOX_RESULT_MIN_SIZE (17)


class _Null:
    def __repr__(self):
        return "NULL"


NULL = _Null()  # the null value; None is the empty value


class Value(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int32), ("boolean", ctypes.c_int32), ("integer", ctypes.c_int64),
                ("real", ctypes.c_double), ("text", ctypes.c_char_p)]


class Error(ctypes.Structure):
    _fields_ = [("code", ctypes.c_int32), ("class_name", ctypes.c_char * ERROR_CLASS_SIZE),
                ("message", ctypes.c_char * ERROR_MESSAGE_SIZE)]


_message = (ctypes.c_void_p, ctypes.c_size_t)  # the buffer a failing callback writes its message into
_Check = ctypes.CFUNCTYPE(ctypes.c_int32, ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int32), *_message)
_BusyOn = ctypes.CFUNCTYPE(ctypes.c_int32, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32, *_message)
_BusyOff = ctypes.CFUNCTYPE(ctypes.c_int32, ctypes.c_void_p, *_message)
_PinpadRead = ctypes.CFUNCTYPE(ctypes.c_int32, ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.c_int32,
                               ctypes.POINTER(ctypes.c_int32), ctypes.c_void_p, ctypes.c_size_t, *_message)
_FiscalReports = ctypes.CFUNCTYPE(ctypes.c_int32, ctypes.c_void_p, ctypes.POINTER(ctypes.c_uint16), *_message)


class Host(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("context", ctypes.c_void_p), ("cpf_ok", _Check), ("cnpj_ok", _Check), ("busy_on", _BusyOn),
                ("busy_off", _BusyOff), ("pinpad_read", _PinpadRead), ("fiscal_reports", _FiscalReports)]


class CaptureError(Exception):
    def __init__(self, error):
        self.code = error.code
        self.class_name = error.class_name.decode("utf-8")
        self.message = error.message.decode("utf-8")
        super().__init__(f"{self.code} {self.class_name}: {self.message}")


def _write(buffer, size, text):
    """Writes text (UTF-8, cut to fit) and its NUL into a buffer of the module's."""
    data = text.encode("utf-8")[:size - 1]
    ctypes.memmove(buffer, data + b"\0", len(data) + 1)


def _service(function):
    """A callback that reports the Python function's exception as its error."""
    def call(*args):
        *arguments, message, message_size = args
        try:
            function(*arguments)
            return 0
        except Exception as e:  # every error goes back to the module, none is lost
            _write(message, message_size, str(e))
            return 1
    return call


class Module:
    def __init__(self, path="libmox_capture.so.7"):
        lib = ctypes.CDLL(path)
        lib.mox_version.restype = ctypes.c_char_p
        lib.mox_version.argtypes = []
        lib.mox_version_number.restype = ctypes.c_uint32
        lib.mox_version_number.argtypes = []
        lib.mox_error_name.restype = ctypes.c_char_p
        lib.mox_error_name.argtypes = [ctypes.c_int32]
        lib.mox_stop.restype = None
        lib.mox_stop.argtypes = []
        lib.mox_set_host.argtypes = [ctypes.POINTER(Host), ctypes.POINTER(Error)]
        lib.mox_cria_dados_ruvo.argtypes = [ctypes.POINTER(Value), ctypes.c_size_t, ctypes.c_char_p, ctypes.c_size_t,
                                            ctypes.POINTER(Error)]
        lib.mox_prepara_dados_ruvo.argtypes = [ctypes.POINTER(Error)]
        lib.mox_set_owner_window.argtypes = [ctypes.c_uint64, ctypes.POINTER(Error)]
        lib.mox_shutdown.argtypes = [ctypes.POINTER(Error)]
        lib.mox_set_owner_wayland.argtypes = [ctypes.c_char_p, ctypes.POINTER(Error)]
        lib.mox_platform.restype = ctypes.c_char_p
        lib.mox_platform.argtypes = []
        for f in (lib.mox_set_host, lib.mox_prepara_dados_ruvo, lib.mox_cria_dados_ruvo, lib.mox_set_owner_window,
                  lib.mox_set_owner_wayland, lib.mox_shutdown):
            f.restype = ctypes.c_int32
        self._lib = lib
        self._host = None  # the callbacks live as long as they are registered

    def version(self):
        return self._lib.mox_version().decode("utf-8")

    def version_number(self):
        return self._lib.mox_version_number()

    def error_name(self, code):
        return self._lib.mox_error_name(code).decode("utf-8")

    def stop(self):
        """Ends the running capture (CaptureError E_STOPPED); any thread."""
        self._lib.mox_stop()

    def set_host(self, cpf_ok=None, cnpj_ok=None, busy_on=None, busy_off=None, pinpad_read=None,
                 fiscal_reports=None):
        """Registers the till's services, Python functions (None: not given):
        cpf_ok(text) and cnpj_ok(text) -> bool; busy_on(text, value1, value2);
        busy_off(); pinpad_read(texts, value) -> (status, text), status 0 when
        read; fiscal_reports(key) -> the key's new code or None."""
        host = Host()
        host.size = ctypes.sizeof(Host)
        if cpf_ok:
            host.cpf_ok = _Check(_service(lambda _, t, valid: valid.__setitem__(0, 1 if cpf_ok(t.decode()) else 0)))
        if cnpj_ok:
            host.cnpj_ok = _Check(_service(lambda _, t, valid: valid.__setitem__(0, 1 if cnpj_ok(t.decode()) else 0)))
        if busy_on:
            host.busy_on = _BusyOn(_service(lambda _, t, a, b: busy_on(t.decode(), a, b)))
        if busy_off:
            host.busy_off = _BusyOff(_service(lambda _: busy_off()))
        if pinpad_read:
            def read(_, texts, value, status, text, text_size):
                status[0], read_text = pinpad_read([texts[i].decode() for i in range(5)], value)
                if len(read_text.encode("utf-8")) >= text_size:
                    raise ValueError("PIN-pad text too long")
                _write(text, text_size, read_text)
            host.pinpad_read = _PinpadRead(_service(read))
        if fiscal_reports:
            def reports(_, key):
                new = fiscal_reports(key[0])
                if new is not None:
                    key[0] = new
            host.fiscal_reports = _FiscalReports(_service(reports))
        self._check(self._lib.mox_set_host, ctypes.byref(host))
        self._host = host

    def prepare(self):
        """Builds the form at the till's start-up, so that the first capture
        costs what a later one does; without it the first capture builds it."""
        self._check(self._lib.mox_prepara_dados_ruvo)

    def capture(self, values):
        """The identifier the customer gave ("" for none), or CaptureError."""
        array = (Value * len(values))()
        for slot, value in zip(array, values):
            if value is None:
                slot.kind = EMPTY
            elif value is NULL:
                slot.kind = NULL_KIND
            elif isinstance(value, bool):
                slot.kind, slot.boolean = BOOLEAN, int(value)
            elif isinstance(value, int):
                slot.kind, slot.integer = INTEGER, value
            elif isinstance(value, float):
                slot.kind, slot.real = REAL, value
            else:
                slot.kind, slot.text = TEXT, value.encode("utf-8") if isinstance(value, str) else value
        result = ctypes.create_string_buffer(RESULT_SIZE)
        self._check(self._lib.mox_cria_dados_ruvo, array, len(values), result, RESULT_SIZE)
        return result.value.decode("utf-8")

    def set_owner_window(self, window):
        """Names the till's X11 window (Tk: int(root.wm_frame(), 16), once
        shown), which the form then belongs to; 0 forgets it."""
        self._check(self._lib.mox_set_owner_window, window)

    def set_owner_wayland(self, handle):
        """Names the till's Wayland window by its xdg-foreign handle; "" forgets it."""
        self._check(self._lib.mox_set_owner_wayland, handle.encode("utf-8"))

    def platform(self):
        """The platform of the Qt application the module made and why; "" before."""
        return self._lib.mox_platform().decode("utf-8")

    def shutdown(self):
        """Ends the Qt application the module made for this till, if any."""
        self._check(self._lib.mox_shutdown)

    @staticmethod
    def _check(function, *args):
        error = Error()
        if function(*args, ctypes.byref(error)) != OK:
            raise CaptureError(error)
