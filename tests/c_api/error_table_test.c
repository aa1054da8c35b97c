/* The C interface's refusals, from C: each row is one bad call; it must get
 * its code and a message that says why, and leave the result buffer as it
 * was. Rows that need no Qt application run first, then the rest on the
 * offscreen platform. Built as C99 with -pedantic -Werror, so the header is
 * checked as a C till compiles it. */
#define _POSIX_C_SOURCE 200809L /* setenv, mkdtemp */

#include <pthread.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#ifndef _WIN32
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <X11/Xlib.h>
#endif

#include "c_api/mox_capture.h"

#define COUNT MOX_VALUE_COUNT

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
  values[MOX_VALUE_TITLE] = text("Identifica\xC3\xA7\xC3\xA3o do cliente");
  values[MOX_VALUE_TEF] = text("N");
  values[MOX_VALUE_BUSY_VALUE1] = integer(0);
  values[MOX_VALUE_BUSY_VALUE2] = integer(0);
  values[MOX_VALUE_TIMED_STATUS_DIALOGS] = integer(0);
  values[MOX_VALUE_PINPAD] = text("F");
}

static void pinpad_list(MoxValue* values) {
  valid_list(values, COUNT);
  values[MOX_VALUE_TEF] = text("S");
  values[MOX_VALUE_PINPAD] = text("T");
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

static void expect_exactly(const char* row, int32_t code, const MoxError* error, int32_t want_code,
                           const char* want_message, const char* result) {
  expect(row, code, error, want_code, "Exception", want_message, result);
  if (strcmp(error->message, want_message) != 0) {
    printf("FAIL %s: the message is not exactly \"%s\"\n", row, want_message);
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

/* Calls from another thread, each refused with the message WANT (in full):
 * it says whether an application exists. */
static void* call_from_another_thread(void* want) {
  MoxValue values[COUNT];
  MoxError error;
  char result[64] = "antes";
  MoxHost host;
  int32_t code;
  valid_list(values, COUNT);
  code = mox_cria_dados_ruvo(values, COUNT, result, sizeof result, &error);
  expect_exactly("a capture from another thread is refused", code, &error, MOX_E_THREAD, want, result);
  memset(&host, 0, sizeof host);
  host.size = sizeof host;
  code = mox_set_host(&host, &error);
  expect_exactly("registering from another thread is refused", code, &error, MOX_E_THREAD, want, result);
  code = mox_set_owner_window(0, &error);
  expect_exactly("naming the till's window from another thread is refused", code, &error, MOX_E_THREAD, want, result);
  code = mox_shutdown(&error);
  expect_exactly("ending the application from another thread is refused", code, &error, MOX_E_THREAD, want, result);
  return NULL;
}

#define OWNER_THREAD_ONLY "As chamadas da interface C devem vir sempre da mesma thread: a que fez a primeira chamada"

static void from_another_thread(const char* want) {
  pthread_t thread;
  if (pthread_create(&thread, NULL, call_from_another_thread, (void*)want) != 0 || pthread_join(thread, NULL) != 0) {
    printf("FAIL no thread\n");
    ++failures;
  }
}

static int32_t pinpad_read(void* c, const char* const* t, int32_t v, int32_t* status, char* text, size_t size, char* m,
                           size_t n) {
  (void)c, (void)t, (void)v, (void)m, (void)n, (void)size;
  *status = 0;
  strcpy(text, "52998224725");
  return 0;
}

static MoxHost pinpad_host(void) {
  MoxHost host;
  memset(&host, 0, sizeof host);
  host.size = sizeof host;
  host.busy_on = busy_on;
  host.busy_off = busy_off;
  host.pinpad_read = pinpad_read;
  return host;
}

static void check(const char* name, int ok) {
  printf("%s %s\n", ok ? "ok  " : "FAIL", name);
  if (!ok) ++failures;
}

#ifdef _WIN32
/* Windows has no fork: the rows that need a process of their own, and the
 * X11 and Wayland displays, are Linux's; the Windows build asks for the
 * platforms it has instead. */
static int setenv(const char* name, const char* value, int overwrite) {
  (void)overwrite;
  return _putenv_s(name, value);
}
#else
/* Runs body in a child process of its own (a first call happens once per
 * process) and checks that it exits with 0 within the test's time limit. */
static void in_child(const char* name, int (*body)(void)) {
  int status = 0;
  pid_t child;
  fflush(stdout);
  child = fork();
  if (child == 0) {
    int code = body();
    fflush(stdout);
    _exit(code);
  }
  check(name, child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/* --- the first call, raced by threads that start together ---------------- */
#define RACERS 8
static pthread_barrier_t start_line;
static int32_t race_codes[RACERS];

static void* race(void* slot) {
  MoxValue values[COUNT];
  char result[64] = "antes";
  valid_list(values, COUNT);
  values[MOX_VALUE_BUSY_VALUE1] = text("oito"); /* past the application: the winner made it */
  pthread_barrier_wait(&start_line);
  *(int32_t*)slot = mox_cria_dados_ruvo(values, COUNT, result, sizeof result, NULL);
  return NULL;
}

static int racing_first_calls(void) {
  pthread_t threads[RACERS];
  int i, winners = 0, refused = 0;
  pthread_barrier_init(&start_line, NULL, RACERS);
  for (i = 0; i < RACERS; ++i) pthread_create(&threads[i], NULL, race, &race_codes[i]);
  for (i = 0; i < RACERS; ++i) pthread_join(threads[i], NULL);
  for (i = 0; i < RACERS; ++i) {
    winners += race_codes[i] == MOX_E_CONVERSION;
    refused += race_codes[i] == MOX_E_THREAD;
  }
  return winners == 1 && refused == RACERS - 1 ? 0 : 1;
}

/* --- a new thread whose id an ended owner had ------------------------------ */
static void* set_no_host(void* code) {
  *(int32_t*)code = mox_set_host(NULL, NULL);
  return NULL;
}

static int reused_thread_id(void) {
  pthread_t first, second;
  int32_t first_code = -1, second_code = -1;
  pthread_create(&first, NULL, set_no_host, &first_code);
  pthread_join(first, NULL);
  pthread_create(&second, NULL, set_no_host, &second_code);
  pthread_join(second, NULL);
  printf("     (the second thread's id is %sthe first's)\n", pthread_equal(first, second) ? "" : "not ");
  return first_code == MOX_OK && second_code == MOX_E_THREAD ? 0 : 1;
}

/* --- a child forked after the first call ---------------------------------- */
static int forked_child(void) {
  MoxValue values[COUNT];
  char result[64] = "antes";
  MoxError error;
  valid_list(values, COUNT);
  if (mox_cria_dados_ruvo(values, COUNT, result, sizeof result, &error) != MOX_E_PROCESS ||
      strstr(error.message, "fork") == NULL || strcmp(result, "antes") != 0)
    return 1;
  return mox_set_host(NULL, NULL) == MOX_E_PROCESS && mox_shutdown(NULL) == MOX_E_PROCESS ? 0 : 1;
}

/* --- the till's window, on a real X display -------------------------------- */
/* Names a mapped window twice (a till naming it on every map), the root and
 * a window not shown (refused), then ends by exit(), without mox_shutdown:
 * whatever the interface holds must not outlive Qt at exit. Run where
 * c_error_table_test is given "x11" (under Xvfb): its exit status is the
 * row's. */
static int naming_a_window_then_exiting(void) {
  Display* d = XOpenDisplay(NULL);
  Window w;
  XEvent e;
  MoxError error;
  int ok;
  if (!d) exit(2);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 100, 0, 0, 0);
  XSelectInput(d, w, StructureNotifyMask);
  XMapWindow(d, w);
  do XNextEvent(d, &e);
  while (e.type != MapNotify);
  XSync(d, False);
  ok = mox_set_owner_window(w, &error) == MOX_OK && mox_set_owner_window(w, &error) == MOX_OK &&
       mox_set_owner_window(DefaultRootWindow(d), &error) == MOX_E_ARGUMENT && strstr(error.message, "raiz");
  if (!ok) printf("     %s\n", error.message);
  fflush(stdout);
  exit(ok ? 0 : 1); /* static destructors and Qt's exit routines run */
}

static void in_child_exiting(const char* name, int (*body)(void)) {
  int status = 0;
  pid_t child;
  fflush(stdout);
  child = fork();
  if (child == 0) body();
  check(name, child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (child > 0 && WIFSIGNALED(status)) printf("     ended by signal %d\n", WTERMSIG(status));
}

/* --- a platform that starts without a display ------------------------------ */
static int minimal_platform(void) {
  MoxValue values[COUNT];
  char result[64] = "antes";
  setenv("QT_QPA_PLATFORM", "minimal", 1);
  valid_list(values, COUNT);
  values[MOX_VALUE_BUSY_VALUE1] = text("oito");
  return mox_cria_dados_ruvo(values, COUNT, result, sizeof result, NULL) == MOX_E_CONVERSION ? 0 : 1;
}

/* A Wayland socket that accepts and never answers. */
static int silent_wayland_socket(const char* path) {
  struct sockaddr_un address;
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (strlen(path) >= sizeof address.sun_path) return -1;
  memcpy(address.sun_path, path, strlen(path) + 1);
  if (fd < 0 || bind(fd, (struct sockaddr*)&address, sizeof address) != 0 || listen(fd, 4) != 0) return -1;
  return fd;
}

/* How many connections wait on a listening socket; takes them. */
static int connections_waiting(int fd) {
  int n = 0, c;
  struct timeval none = {0, 0};
  fd_set ready;
  for (;;) {
    FD_ZERO(&ready);
    FD_SET(fd, &ready);
    if (select(fd + 1, &ready, NULL, NULL, &none) <= 0 || (c = accept(fd, NULL, NULL)) < 0) return n;
    close(c);
    ++n;
  }
}

/* A Wayland socket whose peer talks and never finishes: every 50 ms an
 * event that is not the callback the round trip waits for. */
static volatile int chatter_ends = 0;
static void* chatter(void* listening) {
  const uint32_t event[2] = {3, (8u << 16) | 0u};
  struct timespec pause = {0, 50 * 1000 * 1000};
  int c = accept(*(int*)listening, NULL, NULL);
  while (c >= 0 && !chatter_ends && send(c, event, sizeof event, MSG_NOSIGNAL) == (ssize_t)sizeof event)
    nanosleep(&pause, NULL);
  if (c >= 0) close(c);
  return NULL;
}

/* An X server of display NUMBER (its abstract socket: nothing is left on
 * disk) that accepts and never answers. */
static int silent_x11_server(int number) {
  struct sockaddr_un address;
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  int length;
  memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  length = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "/tmp/.X11-unix/X%d", number);
  if (fd < 0 ||
      bind(fd, (struct sockaddr*)&address, (socklen_t)(offsetof(struct sockaddr_un, sun_path) + 1 + length)) != 0 ||
      listen(fd, 4) != 0)
    return -1;
  return fd;
}

#endif
/* --- the shapes a host's value at the optional flag may take: the first six
 * turn it on, the rest leave it off ---------------------------------------- */
static const char* const flag_shape_names[] = {"\"S\"",
                                               "\"s\"",
                                               "\"1\"",
                                               "true",
                                               "the integer 7",
                                               "the integer 2^40",
                                               "\"N\"",
                                               "\"\" (empty text)",
                                               "\"sim\"",
                                               "null",
                                               "empty",
                                               "false",
                                               "0",
                                               "the real 1.0",
                                               "a null text",
                                               "text not UTF-8",
                                               "a kind out of range"};
#define FLAG_SHAPES (sizeof flag_shape_names / sizeof flag_shape_names[0])

static MoxValue flag_shape(size_t shape) {
  MoxValue v = {MOX_EMPTY, 0, 0, 0.0, NULL};
  switch (shape) {
    case 0: return text("S");
    case 1: return text("s");
    case 2: return text("1");
    case 3: v.kind = MOX_BOOLEAN, v.boolean = 1; return v;
    case 4: return integer(7);
    case 5: return integer((int64_t)1 << 40);
    case 6: return text("N");
    case 7: return text("");
    case 8: return text("sim");
    case 9: v.kind = MOX_NULL; return v;
    case 10: return v;
    case 11: v.kind = MOX_BOOLEAN; return v;
    case 12: return integer(0);
    case 13: v.kind = MOX_REAL, v.real = 1.0; return v;
    case 14: return text(NULL);
    case 15: return text("\xFF");
    default: v.kind = 99; return v;
  }
}

/* --- stopping a capture from another thread -------------------------------- */
static void* stop_soon(void* unused) {
  struct timespec pause = {0, 300 * 1000 * 1000};
  (void)unused;
  nanosleep(&pause, NULL);
  mox_stop();
  return NULL;
}

static void stopped_row(const char* name, const MoxValue* values, size_t count) {
  pthread_t stopper;
  pthread_create(&stopper, NULL, stop_soon, NULL);
  row(name, values, count, 64, MOX_E_STOPPED, "Exception", "encerrada");
  pthread_join(stopper, NULL);
}

int main(int argc, char** argv) {
  MoxValue values[COUNT + 4];
  MoxHost host;
  MoxError error;
  size_t i;
#ifndef _WIN32
  char runtime[] = "/tmp/mox-c-error-table.XXXXXX";
  char socket_path[128];
  int silent;
#endif

  if (argc < 2 || strcmp(mox_version(), argv[1]) != 0) {
    printf("FAIL mox_version() is \"%s\", the project's version \"%s\"\n", mox_version(), argc >= 2 ? argv[1] : "");
    ++failures;
  }
#ifndef _WIN32
  if (argc > 2 && strcmp(argv[2], "x11") == 0) {
    /* A first call of its own: before any in this process. */
    in_child_exiting("naming a window twice, then exit without mox_shutdown: status 0", naming_a_window_then_exiting);
    printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
  }
#endif
  check("mox_version_number() is the header's", mox_version_number() == MOX_VERSION_NUMBER);
  {
    /* Each part in its own byte, major first, as the text spells them. */
    unsigned major = 0, minor = 0, patch = 0, tweak = 0;
    const uint32_t n = mox_version_number();
    check("mox_version_number() holds mox_version()'s parts in order",
          sscanf(mox_version(), "%u.%u.%u.%u", &major, &minor, &patch, &tweak) == 4 && (n >> 24) == major &&
              ((n >> 16) & 0xFF) == minor && ((n >> 8) & 0xFF) == patch && (n & 0xFF) == tweak &&
              MOX_VERSION_NUMBER == MOX_MAKE_VERSION(major, minor, patch, tweak));
  }
  /* mox_error_name against the header's codes: tests/c_api/HeaderConstantsTest.cpp. */

#ifdef _WIN32
  {
    /* No application yet: only the platforms this interface can start on
     * Windows are tried; every other name is refused before Qt sees it. */
    static const char* const platforms[] = {"xcb", "wayland", "eglfs", "no-such-platform", ";"};
    for (i = 0; i < sizeof platforms / sizeof platforms[0]; ++i) {
      char name[96];
      setenv("QT_QPA_PLATFORM", platforms[i], 1);
      snprintf(name, sizeof name, "QT_QPA_PLATFORM=%s on Windows", platforms[i]);
      valid_list(values, COUNT);
      row(name, values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "QT_QPA_PLATFORM");
    }
  }
#else
  /* A runtime folder of its own, for the Wayland sockets below. */
  if (!mkdtemp(runtime)) return 1;
  setenv("XDG_RUNTIME_DIR", runtime, 1);
  snprintf(socket_path, sizeof socket_path, "%s/silent-0", runtime);
  silent = silent_wayland_socket(socket_path);

  /* Before any call of this process: each first call in a child of its own. */
  for (i = 0; i < 20; ++i) {
    char name[64];
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    snprintf(name, sizeof name, "%d threads racing the first call (%d of 20)", RACERS, (int)i + 1);
    in_child(name, racing_first_calls);
  }
  in_child("a new thread with an ended owner's id is refused", reused_thread_id);
  in_child("the minimal platform starts without a display", minimal_platform);

  /* No application yet: the display is asked before Qt could end the process. */
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  valid_list(values, COUNT);
  row("no display named anywhere", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "QT_QPA_PLATFORM");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("DISPLAY", ":65000", 1);
  row("an X11 display that does not answer", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "DISPLAY");
  {
    /* A display number of this process's own, so a second copy of the test picks another. */
    char display[16];
    const int number = 60000 + (int)(getpid() % 5000);
    const int x11 = silent_x11_server(number);
    check("a silent X server to listen on", x11 >= 0);
    snprintf(display, sizeof display, ":%d", number);
    setenv("DISPLAY", display, 1);
    row("an X server that accepts and never answers", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "DISPLAY");
    if (x11 >= 0) close(x11);
  }
  unsetenv("DISPLAY");
  {
    /* Every platform Debian's Qt ships, the names it does not have, and
     * Wayland with no compositor or a silent one: none can start here. */
    static const char* const platforms[] = {"eglfs", "linuxfb",          "minimalegl",  "vkkhrdisplay",
                                            "vnc",   "wayland",          "wayland-egl", "wayland-generic",
                                            "xcb",   "no-such-platform", ";",           "WAYLAND-EGL"};
    for (i = 0; i < sizeof platforms / sizeof platforms[0]; ++i) {
      char name[96];
      setenv("QT_QPA_PLATFORM", platforms[i], 1);
      snprintf(name, sizeof name, "QT_QPA_PLATFORM=%s with no display", platforms[i]);
      row(name, values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception", "QT_QPA_PLATFORM");
    }
    check("a silent Wayland socket to listen on", silent >= 0);
    setenv("WAYLAND_DISPLAY", socket_path, 1);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    row("wayland on a socket that never answers", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception",
        "WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "wayland-egl", 1);
    row("wayland-egl on a socket that never answers", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception",
        "WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    connections_waiting(silent);
    row("QT_QPA_PLATFORM unset, WAYLAND_DISPLAY a silent socket", values, COUNT, 64, MOX_E_NO_APPLICATION, "Exception",
        "WAYLAND_DISPLAY");
    check("wayland and wayland-egl ask the one compositor once", connections_waiting(silent) == 1);
    {
      /* The round trip ends at its deadline however much else the socket
       * says; a probe that waits on is ended by the alarm (a hang limit,
       * far beyond the deadline). */
      char chatty_path[160];
      pthread_t talker;
      int chatty;
      snprintf(chatty_path, sizeof chatty_path, "%s/chatty-0", runtime);
      chatty = silent_wayland_socket(chatty_path);
      check("a chatty Wayland socket to listen on", chatty >= 0);
      if (chatty >= 0 && pthread_create(&talker, NULL, chatter, &chatty) == 0) {
        setenv("WAYLAND_DISPLAY", chatty_path, 1);
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        alarm(30);
        row("wayland on a socket that talks and never finishes the round trip", values, COUNT, 64, MOX_E_NO_APPLICATION,
            "Exception", "WAYLAND_DISPLAY");
        alarm(0);
        chatter_ends = 1;
        shutdown(chatty, SHUT_RDWR); /* wakes an accept that never got a probe */
        pthread_join(talker, NULL);
        unsetenv("QT_QPA_PLATFORM");
      }
      if (chatty >= 0) close(chatty);
      unlink(chatty_path);
    }
    unsetenv("WAYLAND_DISPLAY");
  }
#endif
  setenv("QT_QPA_PLATFORM", "no-such-platform;offscreen", 1);

  /* Bad input at the boundary: refused before anything is made or shown. */
  row("a null list", NULL, COUNT, 64, MOX_E_ARGUMENT, "Exception", "nula");
  row("sixteen values", values, COUNT - 1, 64, MOX_E_TOO_FEW_VALUES, "Exception",
      "pelo menos 17 valores (recebidos 16 valores)");
  row("no values", values, 0, 64, MOX_E_TOO_FEW_VALUES, "Exception", "(recebido nenhum valor)");
  values[MOX_VALUE_TITLE].kind = 6;
  row("a kind above the last", values, COUNT, 64, MOX_E_ARGUMENT, "Exception", "Valor 0 da lista: tipo 6");
  valid_list(values, COUNT);
  values[MOX_VALUE_PINPAD_TEXT1].kind = -1;
  row("a negative kind", values, COUNT, 64, MOX_E_ARGUMENT, "Exception", "Valor 12 da lista: tipo -1");
  valid_list(values, COUNT);
  values[MOX_VALUE_PINPAD] = text(NULL);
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
        {"a leading byte order mark U+FEFF", "\xEF\xBB\xBFS", "Windows-1252"},
        {"a byte order mark within the text", "S\xEF\xBB\xBF", "Windows-1252"},
    };
    for (i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
      valid_list(values, COUNT);
      values[MOX_VALUE_TEF] = text(texts[i].bytes);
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
  values[MOX_VALUE_BUSY_VALUE1] = text("oito");
  row("a text that is no integer at index 8", values, COUNT, 64, MOX_E_CONVERSION, "EVariantTypeCastError", "");
  valid_list(values, COUNT);
  values[MOX_VALUE_BUSY_VALUE2] = integer((int64_t)1 << 40);
  row("an integer beyond 32 bits at index 9", values, COUNT, 64, MOX_E_CONVERSION, "EVariantOverflowError", "");
  values[MOX_VALUE_BUSY_VALUE1].kind = MOX_NULL;
  row("index 8's error comes before index 9's", values, COUNT, 64, MOX_E_CONVERSION, "EVariantTypeCastError", "");
  valid_list(values, COUNT + 4);
  values[MOX_VALUE_TITLE].kind = MOX_NULL;
  for (i = 1; i <= 6; ++i) values[i].kind = 99;
  values[MOX_VALUE_GROUPED_ENTRY] = integer(0); /* the optional value, read once the list reaches it */
  for (i = COUNT + 1; i < COUNT + 4; ++i) values[i] = text("\xFF");
  row("unread values (1 to 6, beyond 17) are never looked at", values, COUNT + 4, 64, MOX_E_CONVERSION,
      "EVariantTypeCastError", "");
  {
    /* The optional flag at 17 never refuses: the error of a value before
     * it still comes first, whatever 17 holds. (That each goes on to the
     * form: below, once stopped.) */
    size_t shape;
    for (shape = 0; shape < FLAG_SHAPES; ++shape) {
      char name[96];
      valid_list(values, COUNT + 1);
      values[MOX_VALUE_BUSY_VALUE1] = text("oito");
      values[MOX_VALUE_GROUPED_ENTRY] = flag_shape(shape);
      snprintf(name, sizeof name, "index 8's error, not 17's, with 17 %s", flag_shape_names[shape]);
      row(name, values, COUNT + 1, 64, MOX_E_CONVERSION, "EVariantTypeCastError", "");
    }
  }

  /* The till's services: MoxHost's size must be one a released header
   * declared; any other would end inside a field. Each refusal names the
   * sizes accepted and leaves what was registered as it was. */
  {
    static const size_t released[] = {sizeof(MoxHost)};
    union {
      MoxHost host;
      unsigned char bytes[sizeof(MoxHost) + 8];
    } sized;
    size_t size, r;
    char accepted[32];
    snprintf(accepted, sizeof accepted, ": %u nesta", (unsigned)sizeof(MoxHost));
    for (size = 0; size <= sizeof(MoxHost) + 8; ++size) {
      char name[96];
      int is_released = 0;
      int32_t code;
      for (r = 0; r < sizeof released / sizeof released[0]; ++r) is_released |= size == released[r];
      memset(&sized, 0, sizeof sized);
      sized.host = pinpad_host();
      sized.host.size = (uint32_t)size;
      memset(&error, 0x55, sizeof error);
      code = mox_set_host(&sized.host, &error);
      snprintf(name, sizeof name, "a MoxHost of size %u is %s", (unsigned)size, is_released ? "taken" : "refused");
      check(name, is_released ? code == MOX_OK
                              : code == MOX_E_ARGUMENT && strstr(error.message, "sizeof(MoxHost)") != NULL &&
                                    strstr(error.message, accepted) != NULL);
      mox_set_host(NULL, NULL);
    }
    host = pinpad_host();
    host.size = (uint32_t)offsetof(MoxHost, fiscal_reports) - 4; /* ends inside pinpad_read */
    check("a size inside a field is refused", mox_set_host(&host, &error) == MOX_E_ARGUMENT);
    pinpad_list(values);
    row("a refused MoxHost registers nothing", values, COUNT, 64, MOX_E_HOST, "Exception", "busy_on");
  }

  /* The PIN-pad path needs the till's PIN pad: refused before the question. */
  mox_set_host(NULL, NULL);
  pinpad_list(values);
  row("the PIN pad with no callbacks", values, COUNT, 64, MOX_E_HOST, "Exception", "busy_on");
  values[MOX_VALUE_BUSY_VALUE1] = text("oito");
  row("a value that does not convert comes before the missing PIN pad", values, COUNT, 64, MOX_E_CONVERSION,
      "EVariantTypeCastError", "");
  pinpad_list(values);
  host = pinpad_host();
  host.pinpad_read = NULL;
  if (mox_set_host(&host, NULL) != MOX_OK) ++failures;
  row("the PIN pad with no read callback", values, COUNT, 64, MOX_E_HOST, "Exception", "DigitaCpfPinpad");
  mox_set_host(NULL, NULL);

  /* A stop when none runs does nothing, and never reaches the next capture. */
  mox_stop();
  mox_stop_from_signal();
  valid_list(values, COUNT);
  values[MOX_VALUE_BUSY_VALUE1] = text("oito");
  row("a stop from before the capture never reaches it", values, COUNT, 64, MOX_E_CONVERSION, "EVariantTypeCastError",
      "");
  /* From another thread it ends what shows: the form, the PIN-pad question. */
  valid_list(values, COUNT);
  stopped_row("mox_stop from another thread ends the form", values, COUNT);
  {
    size_t shape;
    for (shape = 0; shape < FLAG_SHAPES; ++shape) {
      char name[96];
      valid_list(values, COUNT + 1);
      values[MOX_VALUE_GROUPED_ENTRY] = flag_shape(shape);
      snprintf(name, sizeof name, "the form shows with 17 %s (stopped there)", flag_shape_names[shape]);
      stopped_row(name, values, COUNT + 1);
    }
  }
  host = pinpad_host();
  mox_set_host(&host, NULL);
  pinpad_list(values);
  stopped_row("mox_stop ends the PIN-pad question", values, COUNT);
  mox_set_host(NULL, NULL);

  /* The till's window: offscreen there is no window system to name one to;
   * forgetting is always accepted. (On X11: tests/display/hosts/xlib_till.c.) */
  {
    char unchanged[64] = "antes";
    int32_t code = mox_set_owner_window(0x2A00001, &error);
    expect("a window named where no window system can take it", code, &error, MOX_E_ARGUMENT, "Exception",
           "plataforma (offscreen)", unchanged);
    code = mox_set_owner_window(0, &error);
    expect("forgetting the till's window", code, &error, MOX_OK, NULL, "", unchanged);
  }

  /* The application exists now, made on this thread; once ended, none is
   * left, and the rule is still the thread that made the first call. */
#ifndef _WIN32
  in_child("a child forked after the first call is refused at once", forked_child);
#endif
  from_another_thread(OWNER_THREAD_ONLY);
  if (mox_shutdown(&error) != MOX_OK || error.code != MOX_OK || error.message[0] != '\0') {
    printf("FAIL ending the application\n");
    ++failures;
  }
  from_another_thread(OWNER_THREAD_ONLY);
  if (mox_shutdown(NULL) != MOX_OK) ++failures; /* with none, nothing to end */

#ifndef _WIN32
  if (silent >= 0) close(silent);
  unlink(socket_path);
  rmdir(runtime);
#endif
  printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
