/* The C interface's refusals, from C: each row is one bad call; it must get
 * its code and a message that says why, and leave the result buffer as it
 * was. Rows that need no Qt application run first, then the rest on the
 * offscreen platform. Built as C99 with -pedantic -Werror, so the header is
 * checked as a C till compiles it. */
#define _POSIX_C_SOURCE 200112L /* setenv */

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "c_api/mox_capture.h"

#define COUNT 17

static int failures = 0;

static MoxValue text(const char* t) {
  MoxValue v = {MOX_TEXT, 0, 0, 0.0, NULL};
  v.text = t;
  return v;
}

static MoxValue integer(int64_t i) {
  MoxValue v = {MOX_INTEGER, 0, 0, 0.0, NULL};
  v.integer = i;
  return v;
}

/* A list the module accepts: the form path, every value of its kind. */
static void valid_list(MoxValue* values, size_t count) {
  size_t i;
  for (i = 0; i < count; ++i) values[i] = text("");
  values[0] = text("Identifica\xC3\xA7\xC3\xA3o do cliente");
  values[7] = text("N");
  values[8] = integer(0);
  values[9] = integer(0);
  values[10] = integer(0);
  values[11] = text("F");
}

static void pinpad_list(MoxValue* values) {
  valid_list(values, COUNT);
  values[7] = text("S");
  values[11] = text("T");
}

static void expect(const char* row, int32_t code, const MoxError* error, int32_t want_code, const char* want_class,
                   const char* want_in_message, const char* result) {
  int ok = code == want_code && error->code == want_code && strstr(error->message, want_in_message) != NULL &&
           (want_class == NULL || strcmp(error->class_name, want_class) == 0) && strcmp(result, "antes") == 0;
  printf("%s %s\n", ok ? "ok  " : "FAIL", row);
  if (!ok) {
    printf("     got %d (%d) %s: %s; result \"%s\"\n", (int)code, (int)error->code, error->class_name, error->message,
           result);
    printf("     want %d %s: ...%s...\n", (int)want_code, want_class ? want_class : "", want_in_message);
    ++failures;
  }
}

/* One capture that must be refused. */
static void row(const char* name, const MoxValue* values, size_t count, size_t result_size, int32_t want_code,
                const char* want_class, const char* want_in_message) {
  char result[64] = "antes";
  MoxError error;
  int32_t code;
  memset(&error, 0x55, sizeof error);
  code = mox_cria_dados_ruvo(values, count, result_size ? result : NULL, result_size, &error);
  expect(name, code, &error, want_code, want_class, want_in_message, result);
}

static int32_t busy_on(void* c, const char* t, int32_t a, int32_t b, char* m, size_t n) {
  (void)c, (void)t, (void)a, (void)b, (void)m, (void)n;
  return 0;
}

static int32_t busy_off(void* c, char* m, size_t n) {
  (void)c, (void)m, (void)n;
  return 0;
}

static void* call_from_another_thread(void* unused) {
  MoxValue values[COUNT];
  MoxError error;
  char result[64] = "antes";
  MoxHost host;
  int32_t code;
  (void)unused;
  valid_list(values, COUNT);
  code = mox_cria_dados_ruvo(values, COUNT, result, sizeof result, &error);
  expect("a capture from another thread is refused", code, &error, MOX_E_THREAD, "Exception", "thread", result);
  memset(&host, 0, sizeof host);
  code = mox_set_host(&host, &error);
  expect("registering from another thread is refused", code, &error, MOX_E_THREAD, "Exception", "thread", result);
  code = mox_shutdown(&error);
  expect("ending the application from another thread is refused", code, &error, MOX_E_THREAD, "Exception", "thread",
         result);
  return NULL;
}

static void from_another_thread(void) {
  pthread_t thread;
  if (pthread_create(&thread, NULL, call_from_another_thread, NULL) != 0 || pthread_join(thread, NULL) != 0) {
    printf("FAIL no thread\n");
    ++failures;
  }
}

int main(int argc, char** argv) {
  MoxValue values[COUNT + 4];
  MoxHost host;
  MoxError error;
  size_t i;

  if (argc != 2 || strcmp(mox_version(), argv[1]) != 0) {
    printf("FAIL mox_version() is \"%s\", the project's version \"%s\"\n", mox_version(), argc == 2 ? argv[1] : "");
    ++failures;
  }

  /* No application yet: the display is asked before Qt could end the process. */
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  valid_list(values, COUNT);
  row("no display named anywhere", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "QT_QPA_PLATFORM");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("DISPLAY", ":65000", 1);
  row("an X11 display that does not answer", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "DISPLAY");
  setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
  row("a platform Qt does not have", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "QT_QPA_PLATFORM");
  unsetenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", "no-such-platform;offscreen", 1);

  /* Bad input at the boundary: refused before anything is made or shown. */
  row("a null list", NULL, COUNT, 64, MOX_E_ARGUMENT, "Exception", "nula");
  row("sixteen values", values, COUNT - 1, 64, MOX_E_TOO_FEW_VALUES, "Exception",
      "pelo menos 17 valores (recebidos 16 valores)");
  row("no values", values, 0, 64, MOX_E_TOO_FEW_VALUES, "Exception", "(recebido nenhum valor)");
  values[0].kind = 6;
  row("a kind above the last", values, COUNT, 64, MOX_E_ARGUMENT, "Exception", "Valor 0 da lista: tipo 6");
  valid_list(values, COUNT);
  values[12].kind = -1;
  row("a negative kind", values, COUNT, 64, MOX_E_ARGUMENT, "Exception", "Valor 12 da lista: tipo -1");
  valid_list(values, COUNT);
  values[11] = text(NULL);
  row("a null text", values, COUNT, 64, MOX_E_ARGUMENT, "Exception", "Valor 11 da lista: texto nulo");
  {
    static const struct {
      const char* name;
      const char* bytes;
      const char* why;
    } texts[] = {
        {"a lone continuation byte", "ab\x80", "UTF-8"},
        {"a cut sequence", "\xC3", "UTF-8"},
        {"an overlong slash", "\xC0\xAF", "UTF-8"},
        {"an encoded surrogate", "\xED\xA0\x80", "UTF-8"},
        {"Latin-1 bytes instead of UTF-8", "Identifica\xE7\xE3o", "UTF-8"},
        {"a letter Windows-1252 lacks (A with macron)", "\xC4\x80", "Windows-1252"},
        {"a character beyond the BMP", "\xF0\x9F\x98\x80", "Windows-1252"},
    };
    for (i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
      valid_list(values, COUNT);
      values[0] = text(texts[i].bytes);
      row(texts[i].name, values, COUNT, 64, MOX_E_ARGUMENT, "Exception", texts[i].why);
    }
  }
  valid_list(values, COUNT);
  row("a null result buffer", values, COUNT, 0, MOX_E_RESULT_BUFFER, "Exception", "pelo menos 17 bytes (recebidos 0)");
  row("a result buffer one byte short", values, COUNT, MOX_RESULT_MIN_SIZE - 1, MOX_E_RESULT_BUFFER, "Exception",
      "(recebidos 16)");

  /* The values the module converts: the same errors, in the same order, as
   * the C++ entry's; values it never reads are never looked at. */
  valid_list(values, COUNT);
  values[8] = text("oito");
  row("a text that is no integer at index 8", values, COUNT, 64, MOX_E_CONVERSION, "EVariantTypeCastError", "");
  valid_list(values, COUNT);
  values[9] = integer((int64_t)1 << 40);
  row("an integer beyond 32 bits at index 9", values, COUNT, 64, MOX_E_CONVERSION, "EVariantOverflowError", "");
  values[8].kind = MOX_NULL;
  row("index 8's error comes before index 9's", values, COUNT, 64, MOX_E_CONVERSION, "EVariantTypeCastError", "");
  valid_list(values, COUNT + 4);
  values[0].kind = MOX_NULL;
  for (i = 1; i <= 6; ++i) values[i].kind = 99;
  values[COUNT] = integer(0); /* the optional value, read once the list reaches it */
  for (i = COUNT + 1; i < COUNT + 4; ++i) values[i] = text("\xFF");
  row("unread values (1 to 6, beyond 17) are never looked at", values, COUNT + 4, 64, MOX_E_CONVERSION,
      "EVariantTypeCastError", "");
  valid_list(values, COUNT + 1);
  values[COUNT] = text("sim");
  row("the optional value 17 converts as an integer", values, COUNT + 1, 64, MOX_E_CONVERSION,
      "EVariantTypeCastError", "");

  /* The PIN-pad path needs the till's PIN pad: refused before the question. */
  pinpad_list(values);
  row("the PIN pad with no callbacks", values, COUNT, 64, MOX_E_HOST, "Exception", "AtivaProcesso");
  values[8] = text("oito");
  row("a value that does not convert comes before the missing PIN pad", values, COUNT, 64, MOX_E_CONVERSION,
      "EVariantTypeCastError", "");
  pinpad_list(values);
  memset(&host, 0, sizeof host);
  host.busy_on = busy_on;
  host.busy_off = busy_off;
  if (mox_set_host(&host, NULL) != MOX_OK) ++failures;
  row("the PIN pad with no read callback", values, COUNT, 64, MOX_E_HOST, "Exception", "DigitaCpfPinpad");
  mox_set_host(NULL, NULL);

  /* The application exists now, made on this thread. */
  from_another_thread();
  if (mox_shutdown(&error) != MOX_OK || error.code != MOX_OK || error.message[0] != '\0') {
    printf("FAIL ending the application\n");
    ++failures;
  }
  from_another_thread();
  if (mox_shutdown(NULL) != MOX_OK) ++failures; /* with none, nothing to end */

  printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
