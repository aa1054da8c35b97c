/* A till whose window is not Qt's: one plain Xlib window, full-screen under
 * a window manager, that counts every tap and key reaching it. Each round
 * it gives its own window the X input focus (as a toolkit's focus proxy
 * does), calls the capture, and prints what came back and then what reached
 * its window while the capture ran, once the events queued for it are read.
 * From round 2 on it names its window to the capture as the form's owner;
 * first it checks that a window the X server does not have, the root and
 * a window not shown are refused.
 * With "child" it is a till whose toolkit hands out its client area (a
 * child window, as WinForms' Form.Handle on Mono): it names that child
 * every round from 2 on, and never sets the focus itself (as Tk and GTK
 * with no window manager): keys follow the pointer until the capture gives
 * the focus back. It ends without mox_shutdown either way.
 * Usage: xlib_till ROUNDS [child]
 * stdout: "till WINDOW" once mapped; per round "round N" (and "owner N"
 * from round 2), then "result N TEXT", "reached N TAPS KEYS" and
 * "focus N WINDOW" (who has the X focus once the call returned). */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "c_api/mox_capture.h"

enum { COUNT = 17 };

static MoxValue text(const char* t) {
  MoxValue v = {MOX_TEXT, 0, 0, 0.0, NULL};
  v.text = t;
  return v;
}

static void sleep_ms(long ms) {
  struct timespec t;
  t.tv_sec = ms / 1000;
  t.tv_nsec = (ms % 1000) * 1000000L;
  nanosleep(&t, NULL);
}

/* Reads what the X server queued for the till's window for `ms` ms. */
static void drain(Display* d, long ms, int* taps, int* keys) {
  long waited;
  for (waited = 0; waited <= ms; waited += 10) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ButtonPress) ++*taps;
      if (e.type == KeyPress) ++*keys;
    }
    sleep_ms(10);
  }
}

int main(int argc, char** argv) {
  int rounds = argc > 1 ? atoi(argv[1]) : 1;
  int child_mode = argc > 2 && strcmp(argv[2], "child") == 0;
  int round, failures = 0;
  Display* d = XOpenDisplay(NULL);
  Window w, area;
  Atom state, fullscreen;
  XEvent e;
  MoxValue values[COUNT];
  if (!d) {
    fprintf(stderr, "no X display\n");
    return 2;
  }
  w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, (unsigned)DisplayWidth(d, DefaultScreen(d)),
                          (unsigned)DisplayHeight(d, DefaultScreen(d)), 0, 0, 0x2E7D32);
  XStoreName(d, w, "Caixa");
  XSelectInput(d, w, ButtonPressMask | KeyPressMask | StructureNotifyMask | ExposureMask);
  state = XInternAtom(d, "_NET_WM_STATE", False);
  fullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, (unsigned char*)&fullscreen, 1);
  /* The client area a toolkit would hand out: a child filling the window. */
  area = XCreateSimpleWindow(d, w, 0, 0, (unsigned)DisplayWidth(d, DefaultScreen(d)),
                             (unsigned)DisplayHeight(d, DefaultScreen(d)), 0, 0, 0x2E7D32);
  XMapWindow(d, area);
  XMapWindow(d, w);
  do XNextEvent(d, &e);
  while (e.type != MapNotify || e.xmap.window != w);
  XSync(d, False);
  printf("till %lu\n", (unsigned long)w);
  fflush(stdout);
  {
    /* A window that existed once and is gone: refused, nothing named. */
    Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    MoxError error;
    XDestroyWindow(d, gone);
    XSync(d, False);
    if (mox_set_owner_window(gone, &error) != MOX_E_ARGUMENT || !strstr(error.message, "não existe")) {
      printf("FAIL a window that is gone: %d %s\n", error.code, error.message);
      ++failures;
    }
  }
  {
    /* The root, and a window never shown: refused, nothing named. */
    Window hidden = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    MoxError error;
    XSync(d, False);
    if (mox_set_owner_window(DefaultRootWindow(d), &error) != MOX_E_ARGUMENT || !strstr(error.message, "raiz")) {
      printf("FAIL the root window: %d %s\n", error.code, error.message);
      ++failures;
    }
    if (mox_set_owner_window(hidden, &error) != MOX_E_ARGUMENT || !strstr(error.message, "exibida")) {
      printf("FAIL a window not shown: %d %s\n", error.code, error.message);
      ++failures;
    }
    XDestroyWindow(d, hidden);
  }

  for (round = 1; round <= rounds; ++round) {
    char result[64] = "";
    int i, taps = 0, keys = 0;
    MoxError error;
    for (i = 0; i < COUNT; ++i) values[i] = text("");
    values[0] = text("Identifica\xC3\xA7\xC3\xA3o do cliente");
    for (i = 8; i <= 10; ++i) values[i].kind = MOX_INTEGER, values[i].integer = 0;
    drain(d, 0, &taps, &keys);
    taps = keys = 0;
    if (!child_mode) XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    printf("round %d\n", round);
    if (round == 2 || (child_mode && round > 2)) {
      if (mox_set_owner_window(child_mode ? area : w, &error) != MOX_OK) {
        printf("FAIL naming the till's window: %d %s\n", error.code, error.message);
        ++failures;
      }
    }
    if (round >= 2) printf("owner %d\n", round);
    fflush(stdout);
    if (mox_cria_dados_ruvo(values, COUNT, result, sizeof result, &error) != MOX_OK) {
      printf("error %d %s: %s\n", error.code, error.class_name, error.message);
      ++failures;
    }
    printf("result %d %s\n", round, result);
    fflush(stdout);
    drain(d, 300, &taps, &keys);
    printf("reached %d %d %d\n", round, taps, keys);
    {
      Window focus;
      int revert;
      XGetInputFocus(d, &focus, &revert);
      printf("focus %d %lu\n", round, (unsigned long)focus);
    }
    fflush(stdout);
  }
  XCloseDisplay(d);
  return failures ? 1 : 0;
}
