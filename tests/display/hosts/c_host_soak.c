/* The C host over many captures in one process: 1 000 through its PIN-pad
 * callback (the driver answers each question), then 50 on the form (the
 * driver types each identifier), with no growth in memory or open files.
 * On the way: a call from inside a callback is refused, a PIN-pad error
 * switches the busy indicator off and is what the call returns, and the
 * till's own CNPJ check answers on the form, and F1 there reaches its
 * fiscal-reports callback.
 * stdout: one line per phase and figure; "ok" at the end. */
#define _POSIX_C_SOURCE 200809L

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "c_api/mox_capture.h"

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ASAN 1
#endif
#endif

enum { PINPAD_CAPTURES = 1000, FORM_CAPTURES = 50, COUNT = 17 };

typedef struct Till {
  int busy;        /* the indicator's state */
  int fail_read;   /* the PIN pad reports an error */
  int try_reentry; /* the PIN pad calls the module back */
  int reentry_codes[3];
  int cnpj_checks;
  int fiscal_reports; /* F1 on the form */
  int fiscal_key;
} Till;

static int failures = 0;

static void check(int ok, const char* what) {
  if (!ok) {
    printf("FAIL %s\n", what);
    ++failures;
  }
}

static MoxValue text(const char* t) {
  MoxValue v = {MOX_TEXT, 0, 0, 0.0, NULL};
  v.text = t;
  return v;
}

static void till_values(MoxValue* values, int pinpad) {
  int i;
  for (i = 0; i < COUNT; ++i) values[i] = text("");
  values[0] = text("Identifica\xC3\xA7\xC3\xA3o do cliente");
  values[7] = text(pinpad ? "S" : "N");
  for (i = 8; i <= 10; ++i) values[i].kind = MOX_INTEGER, values[i].integer = 0;
  values[11] = text(pinpad ? "T" : "F");
}

static int32_t busy_on(void* c, const char* t, int32_t a, int32_t b, char* m, size_t n) {
  (void)t, (void)a, (void)b, (void)m, (void)n;
  ((Till*)c)->busy = 1;
  return 0;
}

static int32_t busy_off(void* c, char* m, size_t n) {
  (void)m, (void)n;
  ((Till*)c)->busy = 0;
  return 0;
}

static int32_t pinpad_read(void* c, const char* const* texts, int32_t value, int32_t* status, char* t, size_t size,
                           char* m, size_t n) {
  Till* till = (Till*)c;
  (void)texts, (void)value;
  if (till->try_reentry) {
    MoxValue values[COUNT];
    char result[64];
    MoxHost host;
    till_values(values, 0);
    memset(&host, 0, sizeof host);
    host.size = sizeof host;
    till->reentry_codes[0] = mox_cria_dados_ruvo(values, COUNT, result, sizeof result, NULL);
    till->reentry_codes[1] = mox_set_host(&host, NULL);
    till->reentry_codes[2] = mox_shutdown(NULL);
  }
  if (till->fail_read) {
    snprintf(m, n, "PinPad desconectado");
    return 1;
  }
  if (size < 12) return 1;
  strcpy(t, "52998224725");
  *status = 0;
  return 0;
}

static int32_t cnpj_ok(void* c, const char* t, int32_t* valid, char* m, size_t n) {
  (void)m, (void)n;
  ((Till*)c)->cnpj_checks++;
  *valid = strcmp(t, "12ABC34501DE35") == 0;
  return 0;
}

static int32_t fiscal_reports(void* c, uint16_t* key, char* m, size_t n) {
  Till* till = (Till*)c;
  (void)m, (void)n;
  till->fiscal_reports++;
  till->fiscal_key = *key;
  return 0;
}

static long resident_kib(void) {
  long pages = 0, resident = 0;
  FILE* f = fopen("/proc/self/statm", "r");
  if (!f) return -1;
  if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
  fclose(f);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

static int open_files(void) {
  int n = 0;
  DIR* d = opendir("/proc/self/fd");
  struct dirent* e;
  if (!d) return -1;
  while ((e = readdir(d)) != NULL)
    if (e->d_name[0] != '.') ++n;
  closedir(d);
  return n - 1; /* the directory itself */
}

static int capture(int pinpad, const char* want) {
  MoxValue values[COUNT];
  char result[64] = "";
  MoxError error;
  till_values(values, pinpad);
  if (mox_cria_dados_ruvo(values, COUNT, result, sizeof result, &error) != MOX_OK) {
    printf("FAIL capture: %d %s: %s\n", (int)error.code, error.class_name, error.message);
    ++failures;
    return 0;
  }
  if (strcmp(result, want) != 0) {
    printf("FAIL capture returned \"%s\"\n", result);
    ++failures;
    return 0;
  }
  return 1;
}

/* Memory and open files after the first captures and after the last. */
static void no_growth(const char* phase, long rss_before, int fds_before) {
  long rss = resident_kib();
  int fds = open_files();
  printf("%s: resident %ld -> %ld KiB, open files %d -> %d\n", phase, rss_before, rss, fds_before, fds);
  check(fds == fds_before, "open files grew");
#ifndef UNDER_ASAN /* the sanitizer keeps freed memory in quarantine */
  check(rss - rss_before <= 1024, "resident memory grew by more than 1 MiB");
#endif
}

int main(void) {
  Till till;
  MoxHost host;
  MoxValue values[COUNT];
  MoxError error;
  char result[64] = "antes";
  char line[16];
  long rss = 0;
  int fds = 0, i;

  memset(&till, 0, sizeof till);
  memset(&host, 0, sizeof host);
  host.size = sizeof host;
  host.context = &till;
  host.busy_on = busy_on;
  host.busy_off = busy_off;
  host.pinpad_read = pinpad_read;
  host.cnpj_ok = cnpj_ok;
  host.fiscal_reports = fiscal_reports;
  check(mox_set_host(&host, NULL) == MOX_OK, "registering the host");
  setvbuf(stdout, NULL, _IOLBF, 0);

  /* A call from inside a callback is refused; the capture goes on. */
  till.try_reentry = 1;
  check(capture(1, "52998224725"), "the capture that calls back");
  till.try_reentry = 0;
  check(
      till.reentry_codes[0] == MOX_E_BUSY && till.reentry_codes[1] == MOX_E_BUSY && till.reentry_codes[2] == MOX_E_BUSY,
      "calls from inside a callback are refused with MOX_E_BUSY");

  /* A PIN-pad error: the indicator goes off, the error is the call's. */
  till.fail_read = 1;
  till_values(values, 1);
  check(mox_cria_dados_ruvo(values, COUNT, result, sizeof result, &error) == MOX_E_HOST &&
            strcmp(error.message, "PinPad desconectado") == 0 && strcmp(error.class_name, "Exception") == 0,
        "the PIN pad's error is what the call returns");
  check(!till.busy, "the busy indicator is off after the PIN pad's error");
  check(strcmp(result, "antes") == 0, "the result is untouched by the error");
  till.fail_read = 0;

  for (i = 0; i < PINPAD_CAPTURES; ++i) {
    if (i == 100) rss = resident_kib(), fds = open_files();
    if (!capture(1, "52998224725")) break;
  }
  no_growth("pinpad", rss, fds);

  /* The driver stops answering questions and starts typing. */
  printf("phase form\n");
  if (!fgets(line, sizeof line, stdin)) return 1;
  for (i = 0; i < FORM_CAPTURES; ++i) {
    if (i == 10) rss = resident_kib(), fds = open_files();
    if (!capture(0, "12ABC34501DE35")) break;
    printf("form %d\n", i + 1);
  }
  no_growth("form", rss, fds);
  check(till.cnpj_checks == FORM_CAPTURES, "the till's own CNPJ check answered every capture");
  check(till.fiscal_reports == 1 && till.fiscal_key == 0x70, "F1 on the first form asked for the fiscal reports");

  check(mox_shutdown(NULL) == MOX_OK, "ending the application");
  if (failures == 0) printf("ok\n");
  return failures == 0 ? 0 : 1;
}
