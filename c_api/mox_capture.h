/*
 * The capture module's C interface: a till written in any language that can
 * call C (C, Free Pascal, Python's ctypes, Java's JNA, C#'s DllImport) gets
 * the customer's identifier with one call. Plain C99; it compiles as C++.
 * The library is libmox_capture.so.7; this header is all a till needs.
 *
 * Ownership: every pointer a till passes stays the till's and is read only
 * during the call that receives it. Texts are UTF-8 and end with a NUL.
 * Nothing is allocated for the till, so there is nothing to free.
 *
 * Threads: one fixed thread calls mox_set_host, mox_prepara_dados_ruvo,
 * mox_cria_dados_ruvo and mox_shutdown: the thread that made the first of these calls in the
 * process. Any other thread gets MOX_E_THREAD, at once and without harm,
 * however many race for the first call. With no Qt application in the
 * process, the first capture makes one on that thread; a till that runs its
 * own QApplication makes its first call from that application's thread.
 * mox_version, mox_version_number, mox_error_name and the stop functions
 * may be called from any thread.
 *
 * Processes: a child made with fork() after the first call cannot use the
 * parent's application or display; every call there is refused with
 * MOX_E_PROCESS. A child that is to capture execs a new program.
 */
#ifndef MOX_CAPTURE_H
#define MOX_CAPTURE_H

#include <stddef.h>
#include <stdint.h>

/* On Windows the functions are exported by mox_capture.dll, C calling
 * convention (cdecl; on x64 the one convention there is). */
#if defined(_WIN32)
#if defined(mox_capture_EXPORTS)
#define MOX_C_API __declspec(dllexport)
#else
#define MOX_C_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define MOX_C_API __attribute__((visibility("default")))
#else
#define MOX_C_API
#endif

/* The version this header belongs to; MOX_VERSION_NUMBER compares as a
 * number. mox_version_number() is the library's: a till checks at run time
 * that it is at least the one it was built with (an older library refuses a
 * MoxHost larger than its own). */
#define MOX_VERSION_MAJOR 6
#define MOX_VERSION_MINOR 25
#define MOX_VERSION_PATCH 11
#define MOX_VERSION_TWEAK 0
#define MOX_MAKE_VERSION(major, minor, patch, tweak) \
  (((uint32_t)(major) << 24) | ((uint32_t)(minor) << 16) | ((uint32_t)(patch) << 8) | (uint32_t)(tweak))
#define MOX_VERSION_NUMBER MOX_MAKE_VERSION(MOX_VERSION_MAJOR, MOX_VERSION_MINOR, MOX_VERSION_PATCH, MOX_VERSION_TWEAK)

#ifdef __cplusplus
extern "C" {
#endif

/* What every function returns: MOX_OK, or the kind of error that stopped it.
 * The error's class name and message say more (MoxError); mox_error_name
 * gives a code's name. New codes may be added; a till treats a code it does
 * not know as MOX_E_FAILED. */
enum {
  MOX_OK = 0,
  MOX_E_ARGUMENT = 1,       /* bad input at the boundary: a null list or text, a kind out of range, text
                               that is not UTF-8 or holds a character Windows-1252 lacks (a byte order
                               mark U+FEFF included), a MoxHost whose size no released header has */
  MOX_E_RESULT_BUFFER = 2,  /* the result buffer is null or smaller than MOX_RESULT_MIN_SIZE */
  MOX_E_TOO_FEW_VALUES = 3, /* fewer than MOX_VALUE_COUNT values */
  MOX_E_CONVERSION = 4,     /* a value that does not convert to the kind its index needs */
  MOX_E_THREAD = 5,         /* called from a thread other than the one that made the first call (or,
                               in a till's own Qt application, other than that application's) */
  MOX_E_BUSY = 6,           /* a capture is running (a call from inside a callback, for one) */
  MOX_E_NO_APPLICATION = 7, /* no Qt application, and none can be made: no display that answers for
                               the platform QT_QPA_PLATFORM, WAYLAND_DISPLAY or DISPLAY names, a
                               platform this interface does not start, or a Qt application without
                               widgets */
  MOX_E_HOST = 8,           /* a host service failed: a callback reported an error, or the PIN pad
                               was asked for with no PIN-pad callbacks registered */
  MOX_E_MODULE = 9,         /* the module's package could not be loaded */
  MOX_E_FAILED = 10,        /* any other error of the module; its class name says which */
  MOX_E_PROCESS = 11,       /* called in a child process made with fork() after the first call */
  MOX_E_STOPPED = 12        /* the capture was ended by mox_stop or mox_stop_from_signal; the result
                               buffer is as the till left it */
};

/* The kinds of a value in the till's list. */
enum {
  MOX_EMPTY = 0,   /* no value */
  MOX_NULL = 1,    /* the null value: converts to nothing */
  MOX_INTEGER = 2, /* integer */
  MOX_REAL = 3,    /* real */
  MOX_BOOLEAN = 4, /* boolean */
  MOX_TEXT = 5     /* text */
};

/* The positions in the till's list of the values the module reads; every
 * other position below MOX_VALUE_COUNT is never looked at and may hold
 * anything, as may every value past MOX_VALUE_HIGH_CONTRAST. Texts convert by the value rules
 * (integers, reals and booleans give their text); integers must fit in 32
 * bits. */
enum {
  MOX_VALUE_TITLE = 0,                 /* text: the title of the form and of its dialogs */
  MOX_VALUE_TEF = 7,                   /* text: exactly "S", with MOX_VALUE_PINPAD exactly "T",
                                          offers the PIN pad first */
  MOX_VALUE_BUSY_VALUE1 = 8,           /* integer: busy_on's value1 */
  MOX_VALUE_BUSY_VALUE2 = 9,           /* integer: busy_on's value2 */
  MOX_VALUE_TIMED_STATUS_DIALOGS = 10, /* integer: not 0 closes the PIN pad's status dialogs after 5 s */
  MOX_VALUE_PINPAD = 11,               /* text: see MOX_VALUE_TEF */
  MOX_VALUE_PINPAD_TEXT1 = 12,         /* text: pinpad_read's texts[0] */
  MOX_VALUE_PINPAD_TEXT2 = 13,         /* text: texts[1] */
  MOX_VALUE_PINPAD_TEXT3 = 14,         /* text: texts[2] */
  MOX_VALUE_PINPAD_TEXT4 = 15,         /* text: texts[3] */
  MOX_VALUE_PINPAD_TEXT5 = 16,         /* text: texts[4] */
  MOX_VALUE_COUNT = 17,                /* the fewest values a capture takes */
  MOX_VALUE_GROUPED_ENTRY = 17,        /* optional flag, read only when count reaches it: "S" (or
                                          "s", "1", true, an integer not 0) shows the entry grouped
                                          as the kind it is becoming (529.982.247-25); the result
                                          stays as typed. Any other value leaves it off and is never
                                          refused */
  MOX_VALUE_HIGH_CONTRAST = 18         /* optional flag, as MOX_VALUE_GROUPED_ENTRY (which then
                                          comes first): on, the form and its dialogs are drawn in
                                          high contrast (black keys, black text on white) */
};

/* One value of the till's list: kind says which field holds it. */
typedef struct MoxValue {
  int32_t kind;     /* one of MOX_EMPTY ... MOX_TEXT */
  int32_t boolean;  /* MOX_BOOLEAN: 0 is false, anything else true */
  int64_t integer;  /* MOX_INTEGER (a value index needs as 32 bits must fit in them) */
  double real;      /* MOX_REAL */
  const char* text; /* MOX_TEXT: UTF-8, every character one Windows-1252 has */
} MoxValue;

enum {
  MOX_ERROR_CLASS_SIZE = 64,
  MOX_ERROR_MESSAGE_SIZE = 512,
  /* The smallest result buffer: the longest identifier the form returns (16
   * characters) and its NUL. A PIN pad's text is read into a buffer as large
   * as the till's own result buffer, so whatever the capture returns fits. */
  MOX_RESULT_MIN_SIZE = 17
};

/* An error: its code, the class name of the module's error ("Exception",
 * "EVariantTypeCastError", ...) and its message in Portuguese, both UTF-8 and
 * cut at a character boundary where they do not fit. */
typedef struct MoxError {
  int32_t code;
  char class_name[MOX_ERROR_CLASS_SIZE];
  char message[MOX_ERROR_MESSAGE_SIZE];
} MoxError;

/* The host's services. Each callback gets the context registered with it
 * and returns 0 when it did its work; any other value reports an error, whose
 * text the callback may write into message (message_size bytes, the NUL
 * included; UTF-8). The error then does what a C++ till's own service raising
 * it does: a check's error shows in a dialog while the form stays open; a
 * PIN-pad error ends the capture with MOX_E_HOST once the busy indicator is
 * off. Every text a callback gets is UTF-8 and lives until it returns. */

/* The CPF or CNPJ check: *valid = 1 when text is a valid number, else 0. */
typedef int32_t (*MoxCheck)(void* context, const char* text, int32_t* valid, char* message, size_t message_size);

/* The busy indicator, on with a text and the integers of MOX_VALUE_BUSY_VALUE1 and 2. */
typedef int32_t (*MoxBusyOn)(void* context, const char* text, int32_t value1, int32_t value2, char* message,
                             size_t message_size);
typedef int32_t (*MoxBusyOff)(void* context, char* message, size_t message_size);

/* The PIN-pad read: texts holds the five texts of MOX_VALUE_PINPAD_TEXT1 to 5,
 * value is 0. The callback sets *status (0 when the PIN pad read a number; it
 * comes in as -1, and any status but 0 hands the capture to the form) and
 * writes the text it read into text (text_size bytes, the NUL included). A
 * read that waits for the customer should also return when the till stops
 * the capture: the module cannot end a callback. */
typedef int32_t (*MoxPinpadRead)(void* context, const char* const* texts, int32_t value, int32_t* status, char* text,
                                 size_t text_size, char* message, size_t message_size);

/* The fiscal reports, asked for with F1 on the form; *key is the key's code,
 * which the callback may set to 0. */
typedef int32_t (*MoxFiscalReports)(void* context, uint16_t* key, char* message, size_t message_size);

/* What a till registers; set size to sizeof(MoxHost). A null check leaves
 * the host kit's standard rule (CNPJs with letters included); with no
 * busy_on, busy_off or pinpad_read the PIN-pad path is refused; with no
 * fiscal_reports, F1 reports that in a dialog, as a C++ till whose procedure
 * is unset. Each field says the release that added it. Later releases add
 * fields at the end only: size must be sizeof(MoxHost) of some released
 * header (today one: 6.25.11's), and the library takes the fields a size
 * from an older header lacks as null, so a till built with it keeps
 * working. Any other size is MOX_E_ARGUMENT, its message naming the sizes
 * this library accepts. */
typedef struct MoxHost {
  uint32_t size;                   /* 6.25.11 */
  void* context;                   /* 6.25.11 */
  MoxCheck cpf_ok;                 /* 6.25.11 */
  MoxCheck cnpj_ok;                /* 6.25.11 */
  MoxBusyOn busy_on;               /* 6.25.11 */
  MoxBusyOff busy_off;             /* 6.25.11 */
  MoxPinpadRead pinpad_read;       /* 6.25.11 */
  MoxFiscalReports fiscal_reports; /* 6.25.11 */
} MoxHost;

/* The library's version, "6.25.11.0"; a static text. */
MOX_C_API const char* mox_version(void);

/* The library's version as MOX_VERSION_NUMBER spells it. */
MOX_C_API uint32_t mox_version_number(void);

/* The name of a code, "MOX_E_THREAD" for MOX_E_THREAD; the empty text for a
 * code this library does not know. A static text. */
MOX_C_API const char* mox_error_name(int32_t code);

/* Registers the host's services (copied; null unregisters all of them).
 * Refused while a capture runs. error may be null. */
MOX_C_API int32_t mox_set_host(const MoxHost* host, MoxError* error);

/* Captures a customer identifier, one of these kinds (as a person writes
 * it; the result holds the characters alone, digits and capital letters):
 *   cartão RUVO  9999 9999 9999 9999  16 digits, 629897 and a Luhn check digit
 *   CPF          999.999.999-99       11 digits
 *   CNPJ         AA.AAA.AAA/AAAA-99   12 digits or capital letters, 2 digits
 * values: the till's list, count values (at least MOX_VALUE_COUNT; the
 * MOX_VALUE_ positions are read, with the same conversions and in the same
 * order as the C++ entry CriaDadosRuvo; MOX_VALUE_GROUPED_ENTRY and
 * MOX_VALUE_HIGH_CONTRAST each only when count reaches it). On MOX_OK result holds the identifier, or the empty
 * text when none was given; on an error result is as the till left it and
 * error (which may be null) says why. Bad input is refused before anything
 * is shown. */
MOX_C_API int32_t mox_cria_dados_ruvo(const MoxValue* values, size_t count, char* result, size_t result_size,
                                      MoxError* error);

/* Builds the capture form ahead of the first capture (and the Qt
 * application, when the till has none), so that the first
 * mox_cria_dados_ruvo costs what a later one does. Call it once at the till's
 * start-up, after mox_set_host and mox_set_owner_window, before the first
 * capture; without it the first capture builds the form. A second call does
 * nothing more. Shows nothing and calls none of the till's services. Refused
 * while a capture runs (MOX_E_BUSY) and from another thread than the
 * interface's (MOX_E_THREAD). error may be null. (Added in MOX_CAPTURE_7.1.) */
MOX_C_API int32_t mox_prepara_dados_ruvo(MoxError* error);

/* Ends the running capture as the form's Exit key would, wherever it is (the
 * form, a dialog, the PIN-pad question); the capture's call then returns
 * MOX_E_STOPPED. A PIN-pad read already in the till's callback runs to its
 * end first, and the module calls no further service of the till but
 * busy_off. Does nothing when no capture runs: a stop never carries over to
 * the next capture. May be called from any thread. A C++ till has the same
 * stop: PararCaptura (capture/Cli_Mox04526.h). */
MOX_C_API void mox_stop(void);

/* The same, async-signal-safe: a till's signal handler (SIGTERM, SIGINT)
 * may call it. It only writes to a descriptor the module watches. */
MOX_C_API void mox_stop_from_signal(void);

/* Names the till's own window, which the form and its dialogs then belong
 * to: the window manager keeps them above it and returns to it, and
 * centres the dialogs there; with no window manager the X focus goes back
 * to it after each capture. window: on X11 any window of the till's
 * top-level, once shown (Tk's wm frame, GTK's gdk_x11_window_get_xid, JNA's
 * Native.getComponentID, WinForms' Form.Handle on Mono;
 * docs/TILL-MAKERS.md says how per toolkit): the interface takes the
 * top-level client window the window manager manages, up from an inner
 * window or down from the manager's frame; 0 forgets the window named
 * before. Kept for every later capture, until named again or the window is
 * gone; naming it again is harmless. With no window named (and no Qt window
 * of the till's own), the form asks to stay above every window.
 * MOX_E_ARGUMENT for the root window, a window not shown or one the X
 * server does not have, or on a platform that cannot take another
 * toolkit's window by number (Wayland: mox_set_owner_wayland); the window
 * named before is then kept. Makes the Qt application if there
 * is none yet. Refused while a capture runs (MOX_E_BUSY) and from another
 * thread than the interface's (MOX_E_THREAD). error may be null. */
MOX_C_API int32_t mox_set_owner_window(uint64_t window, MoxError* error);

/* Names the till's own window on Wayland by the handle its toolkit exported
 * through xdg-foreign (GTK 3: gdk_wayland_window_export_handle, on GNOME and
 * KDE alike); the form and its dialogs become children of that window, so
 * the compositor keeps them above it. handle: the exported text; NULL or ""
 * forgets the window named before. Naming a window here forgets one named
 * by mox_set_owner_window, and the other way round. Kept for every later
 * capture, until named again or the till ends the export. MOX_E_ARGUMENT
 * off Wayland, where the compositor offers no xdg-foreign importer, or for
 * a handle it does not know; the window named before is then kept. Makes
 * the Qt application if there is none yet, on Wayland where it answers.
 * Refused while a capture runs (MOX_E_BUSY) and from another thread
 * (MOX_E_THREAD). error may be null. Added after 6.25.11 (MOX_CAPTURE_7.1). */
MOX_C_API int32_t mox_set_owner_wayland(const char* handle, MoxError* error);

/* The platform of the Qt application the interface made, and why, as
 * "xcb (o caixa já tem uma conexão com o servidor X :1)"; "" before it has
 * made one, or when the till runs its own application. Where QT_QPA_PLATFORM
 * is set its first name that starts wins ("... (QT_QPA_PLATFORM)");
 * otherwise the form joins the till's window system: X11 for a till that
 * named an X11 window or already holds a connection to the X server (Tk,
 * GTK on X11, Java's AWT), even where WAYLAND_DISPLAY is set; Wayland for a
 * till that named a Wayland handle; else Wayland where WAYLAND_DISPLAY
 * answers, then X11. From the interface's thread; the text stays until the
 * next application is made. Added after 6.25.11 (MOX_CAPTURE_7.1). */
MOX_C_API const char* mox_platform(void);

/* Ends the Qt application the interface made, if it made one; the next
 * capture makes a new one. A till's own application is left alone. Refused
 * while a capture runs or from another thread. error may be null. */
MOX_C_API int32_t mox_shutdown(MoxError* error);

#ifdef __cplusplus
}
#endif

#endif /* MOX_CAPTURE_H */
