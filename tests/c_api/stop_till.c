/* A C till that stops on SIGTERM as a C till should: its handler calls
 * mox_stop_from_signal, the capture's call returns MOX_E_STOPPED, the till
 * ends. Usage: stop_till form|pinpad. It prints "till: capturing" before
 * the call and "till: returned NAME [TEXT]" after it; it exits 0 when the
 * capture returned an identifier or was stopped. */
#define _POSIX_C_SOURCE 200809L /* sigaction */

#include <signal.h>
#include <stdio.h>
#include <string.h>

#include "c_api/mox_capture.h"

static volatile sig_atomic_t terminated = 0;

static void on_sigterm(int signal) {
  (void)signal;
  terminated = 1;
  mox_stop_from_signal();
}

static int32_t busy_on(void* c, const char* t, int32_t a, int32_t b, char* m, size_t n) {
  (void)c, (void)t, (void)a, (void)b, (void)m, (void)n;
  return 0;
}

static int32_t busy_off(void* c, char* m, size_t n) {
  (void)c, (void)m, (void)n;
  return 0;
}

static int32_t pinpad_read(void* c, const char* const* t, int32_t v, int32_t* status, char* text, size_t size,
                           char* m, size_t n) {
  (void)c, (void)t, (void)v, (void)size, (void)m, (void)n;
  *status = 0;
  strcpy(text, "52998224725");
  return 0;
}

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

int main(int argc, char** argv) {
  MoxValue values[MOX_VALUE_COUNT];
  MoxHost host;
  MoxError error;
  struct sigaction action;
  char result[64] = "";
  int32_t code;
  int i, pinpad;

  if (argc != 2 || (strcmp(argv[1], "form") != 0 && strcmp(argv[1], "pinpad") != 0)) {
    fprintf(stderr, "usage: %s form|pinpad\n", argv[0]);
    return 2;
  }
  pinpad = strcmp(argv[1], "pinpad") == 0;
  memset(&action, 0, sizeof action);
  action.sa_handler = on_sigterm;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, NULL);

  memset(&host, 0, sizeof host);
  host.size = sizeof host;
  host.busy_on = busy_on;
  host.busy_off = busy_off;
  host.pinpad_read = pinpad_read;
  if (mox_set_host(&host, &error) != MOX_OK) return 1;
  for (i = 0; i < MOX_VALUE_COUNT; ++i) values[i] = text("");
  values[MOX_VALUE_TITLE] = text("Identifica\xC3\xA7\xC3\xA3o do cliente");
  values[MOX_VALUE_TEF] = text(pinpad ? "S" : "N");
  values[MOX_VALUE_PINPAD] = text(pinpad ? "T" : "F");
  values[MOX_VALUE_BUSY_VALUE1] = integer(0);
  values[MOX_VALUE_BUSY_VALUE2] = integer(0);
  values[MOX_VALUE_TIMED_STATUS_DIALOGS] = integer(0);

  printf("till: capturing\n");
  fflush(stdout);
  code = mox_cria_dados_ruvo(values, MOX_VALUE_COUNT, result, sizeof result, &error);
  printf("till: returned %s %s\n", mox_error_name(code), code == MOX_OK ? result : error.message);
  fflush(stdout);
  /* Ends as a till on SIGTERM does, with the application still up. */
  return code == MOX_OK || (code == MOX_E_STOPPED && terminated && result[0] == '\0') ? 0 : 1;
}
