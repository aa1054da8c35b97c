/* A till in C: captures once on the form and once through its own PIN pad,
 * then shows the error one bad value gets. Build it against the installed
 * module: cc capture.c $(pkg-config --cflags --libs pkg_mox04526-c) */
#include <stdio.h>
#include <string.h>

#include "c_api/mox_capture.h"

/* The PIN pad of this till: it "reads" the number it was given. */
typedef struct Till {
  const char* pinpad_number;
} Till;

static int32_t busy_on(void* context, const char* text, int32_t value1, int32_t value2, char* message,
                       size_t message_size) {
  (void)context, (void)message, (void)message_size;
  fprintf(stderr, "busy on: %s|%d|%d\n", text, (int)value1, (int)value2);
  return 0;
}

static int32_t busy_off(void* context, char* message, size_t message_size) {
  (void)context, (void)message, (void)message_size;
  fprintf(stderr, "busy off\n");
  return 0;
}

static int32_t pinpad_read(void* context, const char* const* texts, int32_t value, int32_t* status, char* text,
                           size_t text_size, char* message, size_t message_size) {
  const Till* till = (const Till*)context;
  (void)texts, (void)value;
  if (strlen(till->pinpad_number) >= text_size) {
    snprintf(message, message_size, "PIN pad: no room for the number");
    return 1;
  }
  strcpy(text, till->pinpad_number);
  *status = 0;
  return 0;
}

static MoxValue text(const char* t) {
  MoxValue v = {MOX_TEXT, 0, 0, 0.0, t};
  return v;
}

static MoxValue integer(int64_t i) {
  MoxValue v = {MOX_INTEGER, 0, i, 0.0, NULL};
  return v;
}

/* The MOX_VALUE_COUNT values a till passes: the title, the PIN-pad path
 * switches, the busy indicator's integers, the status dialogs' timeout
 * switch and the PIN pad's five texts; the rest unused. */
static void till_values(MoxValue values[MOX_VALUE_COUNT], int pinpad) {
  int i;
  for (i = 0; i < MOX_VALUE_COUNT; ++i) values[i] = text("");
  values[MOX_VALUE_TITLE] = text("Identificação do cliente");
  values[MOX_VALUE_TEF] = text(pinpad ? "S" : "N");
  values[MOX_VALUE_BUSY_VALUE1] = integer(0);
  values[MOX_VALUE_BUSY_VALUE2] = integer(0);
  values[MOX_VALUE_TIMED_STATUS_DIALOGS] = integer(0);
  values[MOX_VALUE_PINPAD] = text(pinpad ? "T" : "F");
}

static int capture(const char* what, const MoxValue* values, size_t count) {
  char result[64];
  MoxError error;
  if (mox_cria_dados_ruvo(values, count, result, sizeof result, &error) != MOX_OK) {
    printf("%s: error %d %s: %s (%s)\n", what, (int)error.code, error.class_name, error.message,
           mox_error_name(error.code));
    return 1;
  }
  printf("%s: %s\n", what, result);
  return 0;
}

int main(void) {
  Till till = {"52998224725"};
  MoxHost host;
  MoxValue values[MOX_VALUE_COUNT];
  MoxError error;
  int failed = 0;

  memset(&host, 0, sizeof host);
  host.size = sizeof host;
  host.context = &till;
  host.busy_on = busy_on;
  host.busy_off = busy_off;
  host.pinpad_read = pinpad_read;
  printf("module %s\n", mox_version());
  if (mox_set_host(&host, &error) != MOX_OK) {
    printf("host: error %d %s: %s\n", (int)error.code, error.class_name, error.message);
    return 1;
  }
  /* At start-up: the form is built now, so the first customer waits no longer
   * than the next. Without it a capture builds the form, so a failure here
   * is only reported: the capture then reports its own. */
  if (mox_prepara_dados_ruvo(&error) != MOX_OK)
    printf("prepare: error %d %s: %s\n", (int)error.code, error.class_name, error.message);
  fflush(stdout);

  till_values(values, 0);
  failed |= capture("form", values, MOX_VALUE_COUNT);
  fflush(stdout);
  till_values(values, 1);
  failed |= capture("pinpad", values, MOX_VALUE_COUNT);

  /* A text that is no text: refused before anything is shown. */
  till_values(values, 0);
  values[MOX_VALUE_TITLE].text = NULL;
  if (capture("bad value", values, MOX_VALUE_COUNT) == 0) failed = 1;

  mox_shutdown(NULL);
  return failed;
}
