/*
 * The capture module's C interface: a till written in any language that can
 * call C (C, Free Pascal, Python's ctypes, Java's JNA, C#'s DllImport) gets
 * the customer's identifier with one call. Plain C99; it compiles as C++.
 *
 * Ownership: every pointer a till passes stays the till's and is read only
 * during the call that receives it. Texts are UTF-8 and end with a NUL.
 * Nothing is allocated for the till, so there is nothing to free.
 *
 * Threads: the first call with no Qt application in the process makes one on
 * the calling thread; from then on every call comes from that thread. A till
 * that runs its own QApplication calls from that application's thread.
 */
#ifndef MOX_CAPTURE_H
#define MOX_CAPTURE_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define MOX_C_API __attribute__((visibility("default")))
#else
#define MOX_C_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What every function returns: MOX_OK, or the kind of error that stopped it.
 * The error's class name and message say more (MoxError). */
enum {
  MOX_OK = 0,
  MOX_E_ARGUMENT = 1,       /* bad input at the boundary: a null list or text, a kind out of
                               range, text that is not UTF-8 or holds a character Windows-1252 lacks */
  MOX_E_RESULT_BUFFER = 2,  /* the result buffer is null or smaller than MOX_RESULT_MIN_SIZE */
  MOX_E_TOO_FEW_VALUES = 3, /* fewer values than the module reads */
  MOX_E_CONVERSION = 4,     /* a value that does not convert to the kind its index needs */
  MOX_E_THREAD = 5,         /* called from a thread other than the Qt application's */
  MOX_E_BUSY = 6,           /* a capture is running (a call from inside a callback, for one) */
  MOX_E_NO_APPLICATION = 7, /* no Qt application, and none can be made: no display to show the
                               form on, or the process runs a Qt application without widgets */
  MOX_E_HOST = 8,           /* a host service failed: a callback reported an error, or the PIN pad
                               was asked for with no PIN-pad callbacks registered */
  MOX_E_MODULE = 9,         /* the module's package could not be loaded */
  MOX_E_FAILED = 10         /* any other error of the module; its class name says which */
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

/* One value of the till's list: kind says which field holds it. */
typedef struct MoxValue {
  int32_t kind;     /* one of MOX_EMPTY ... MOX_TEXT */
  int32_t boolean;  /* MOX_BOOLEAN: 0 is false, anything else true */
  int64_t integer;  /* MOX_INTEGER (a value index needs as 32 bits must fit in them) */
  double real;      /* MOX_REAL */
  const char* text; /* MOX_TEXT: UTF-8, every character one Windows-1252 has */
} MoxValue;

#define MOX_ERROR_CLASS_SIZE 64
#define MOX_ERROR_MESSAGE_SIZE 512

/* An error: its code, the class name of the module's error ("Exception",
 * "EVariantTypeCastError", ...) and its message in Portuguese, both UTF-8 and
 * cut at a character boundary where they do not fit. */
typedef struct MoxError {
  int32_t code;
  char class_name[MOX_ERROR_CLASS_SIZE];
  char message[MOX_ERROR_MESSAGE_SIZE];
} MoxError;

/* The smallest result buffer: the longest identifier the form returns (16
 * characters) and its NUL. A PIN pad's text is read into a buffer as large as
 * the till's own result buffer, so whatever the capture returns fits. */
#define MOX_RESULT_MIN_SIZE 17

/* The host's services. Each callback gets the context registered with it
 * and returns 0 when it did its work; any other value reports an error, whose
 * text the callback may write into message (message_size bytes, the NUL
 * included; UTF-8). The error then does what a C++ till's own service raising
 * it does: a check's error shows in a dialog while the form stays open; a
 * PIN-pad error ends the capture with MOX_E_HOST once the busy indicator is
 * off. Every text a callback gets is UTF-8 and lives until it returns. */

/* The CPF or CNPJ check: *valid = 1 when text is a valid number, else 0. */
typedef int32_t (*MoxCheck)(void* context, const char* text, int32_t* valid, char* message, size_t message_size);

/* The busy indicator, on with a text and the two integers of values 8 and 9. */
typedef int32_t (*MoxBusyOn)(void* context, const char* text, int32_t value1, int32_t value2, char* message,
                             size_t message_size);
typedef int32_t (*MoxBusyOff)(void* context, char* message, size_t message_size);

/* The PIN-pad read: texts holds the five texts of values 12 to 16, value is
 * 0. The callback sets *status (0 when the PIN pad read a number; it comes in
 * as -1, and any status but 0 hands the capture to the form) and writes the
 * text it read into text (text_size bytes, the NUL included). */
typedef int32_t (*MoxPinpadRead)(void* context, const char* const* texts, int32_t value, int32_t* status, char* text,
                                 size_t text_size, char* message, size_t message_size);

/* The fiscal reports, asked for with F1 on the form; *key is the key's code,
 * which the callback may set to 0. */
typedef int32_t (*MoxFiscalReports)(void* context, uint16_t* key, char* message, size_t message_size);

/* What a till registers. A null check leaves the host kit's standard rule
 * (CNPJs with letters included); with no busy_on, busy_off or pinpad_read the
 * PIN-pad path is refused; with no fiscal_reports, F1 reports that in a
 * dialog, as a C++ till whose procedure is unset. */
typedef struct MoxHost {
  void* context;
  MoxCheck cpf_ok;
  MoxCheck cnpj_ok;
  MoxBusyOn busy_on;
  MoxBusyOff busy_off;
  MoxPinpadRead pinpad_read;
  MoxFiscalReports fiscal_reports;
} MoxHost;

/* The module's version, "6.25.11.0"; a static text. */
MOX_C_API const char* mox_version(void);

/* Registers the host's services (copied; null unregisters all of them).
 * Refused while a capture runs. error may be null. */
MOX_C_API int32_t mox_set_host(const MoxHost* host, MoxError* error);

/* Captures a customer identifier, one of these kinds (as a person writes
 * it; the result holds the characters alone, digits and capital letters):
 *   cartão RUVO  9999 9999 9999 9999  16 digits, 629897 and a Luhn check digit
 *   CPF          999.999.999-99       11 digits
 *   CNPJ         AA.AAA.AAA/AAAA-99   12 digits or capital letters, 2 digits
 * values: the till's list, count values (at least 17; indices 0 and 7 to 16
 * are read, with the same conversions and in the same order as the C++
 * entry CriaDadosRuvo; the others are never looked at). Index 17 is
 * optional, read only when count reaches it: an integer, not 0 to show the
 * entry grouped as above while it is typed (the result stays ungrouped);
 * a shorter list shows it as typed. Values past 17 are never looked at.
 * On MOX_OK result holds the identifier, or the empty text when none was
 * given; on an error result is as the till left it and error (which may be
 * null) says why. Bad input is refused before anything is shown. */
MOX_C_API int32_t mox_cria_dados_ruvo(const MoxValue* values, size_t count, char* result, size_t result_size,
                                      MoxError* error);

/* Ends the Qt application the interface made, if it made one; the next
 * capture makes a new one. A till's own application is left alone. Refused
 * while a capture runs or from another thread. error may be null. */
MOX_C_API int32_t mox_shutdown(MoxError* error);

#ifdef __cplusplus
}
#endif

#endif /* MOX_CAPTURE_H */
