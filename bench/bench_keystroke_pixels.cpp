// Keystroke to pixels on a real X display: a key sent through the X server
// (XTest) until the window's damage is reported (XDamage), that is until the
// new glyph has reached the server's picture of the window. Measures the
// capture form and a plain Qt window with one label that appends the digit,
// alternating their processes, in one run.
//   bench_keystroke_pixels [ROUNDS [KEYS]]   (default 4 rounds of 60 digits)
// Needs DISPLAY; bench/run starts it under Xvfb with a window manager.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Median.h"
#include "SiblingPath.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

struct Probe {
  pid_t pid = 0;
  Window window = 0;
};

// Starts the program and reads the window id it prints once it is painted.
bool Start(const std::string& program, Probe& probe) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const int rc = posix_spawn(&probe.pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') text += c;
  close(out[0]);
  if (rc != 0 || text.empty()) return false;
  probe.window = static_cast<Window>(std::strtoull(text.c_str(), nullptr, 10));
  return true;
}

// Waits up to `ms` for a damage report on the window; false on timeout.
bool AwaitDamage(Display* dpy, int damageEvent, int ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type == damageEvent + XDamageNotify) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

// Lets the window finish whatever it still draws, then forgets its damage.
void Settle(Display* dpy, Damage damage, int damageEvent) {
  while (AwaitDamage(dpy, damageEvent, 30)) XDamageSubtract(dpy, damage, None, None);
  XDamageSubtract(dpy, damage, None, None);
  XSync(dpy, False);
  while (XPending(dpy)) {
    XEvent e;
    XNextEvent(dpy, &e);
  }
}

void Tap(Display* dpy, KeySym sym) {
  const KeyCode code = XKeysymToKeycode(dpy, sym);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  XFlush(dpy);
}

// Types `keys` digits into the probe's window and appends the microseconds
// from each key press to the damage it causes. A few digits first, and
// Delete after every fifteen (the entry line holds sixteen), go unmeasured.
bool Measure(Display* dpy, int damageEvent, const Probe& probe, int keys, std::vector<double>& micros) {
  XSetInputFocus(dpy, probe.window, RevertToPointerRoot, CurrentTime);
  XSync(dpy, False);
  for (int i = 0; i < 100; ++i) {
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    if (focus == probe.window) break;
    usleep(10000);
  }
  const Damage damage = XDamageCreate(dpy, probe.window, XDamageReportNonEmpty);
  Settle(dpy, damage, damageEvent);
  constexpr int kWarmUp = 5;
  int typed = 0;
  for (int k = -kWarmUp; k < keys; ++k) {
    if (typed == 15) {
      Tap(dpy, XK_Delete);
      AwaitDamage(dpy, damageEvent, 1000);
      Settle(dpy, damage, damageEvent);
      typed = 0;
    }
    const KeyCode code = XKeysymToKeycode(dpy, XK_0 + (k + kWarmUp) % 10);
    const auto start = Clock::now();
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XFlush(dpy);
    if (!AwaitDamage(dpy, damageEvent, 2000)) {
      std::fprintf(stderr, "bench_keystroke_pixels: no damage reported after a key\n");
      return false;
    }
    const auto end = Clock::now();
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
    ++typed;
    Settle(dpy, damage, damageEvent);
    if (k >= 0) micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  XDamageDestroy(dpy, damage);
  Tap(dpy, XK_Escape);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 4;
  const int keys = argc > 2 ? std::atoi(argv[2]) : 60;
  if (rounds < 1 || keys < 1) {
    std::fprintf(stderr, "usage: bench_keystroke_pixels [ROUNDS [KEYS]]\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  int damageEvent = 0, damageError = 0, major, minor, xtestEvent, xtestError;
  if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
      !XTestQueryExtension(dpy, &xtestEvent, &xtestError, &major, &minor)) {
    std::fprintf(stderr, "bench_keystroke_pixels: needs an X display with the DAMAGE and XTEST extensions\n");
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  const std::string programs[] = {bench::SiblingPath("keystroke_baseline"), bench::SiblingPath("keystroke_form")};
  std::vector<double> micros[2];
  for (int round = 0; round < rounds; ++round) {
    for (int which = 0; which < 2; ++which) {
      Probe probe;
      if (!Start(programs[which], probe)) {
        std::fprintf(stderr, "bench_keystroke_pixels: %s did not show its window\n", programs[which].c_str());
        return 1;
      }
      const bool ok = Measure(dpy, damageEvent, probe, keys, micros[which]);
      int status = 0;
      if (!ok) kill(probe.pid, SIGTERM);
      waitpid(probe.pid, &status, 0);
      if (!ok) return 1;
    }
  }
  const double base = bench::Median(micros[0]), form = bench::Median(micros[1]);
  std::printf("keystroke to pixels on %s, XTest key press to XDamage report, %zu keys each, median (min .. max):\n",
              DisplayString(dpy), micros[0].size());
  std::printf("  plain Qt window, one label appending the digit  %8.1f us (%.1f .. %.1f)\n", base,
              *std::min_element(micros[0].begin(), micros[0].end()),
              *std::max_element(micros[0].begin(), micros[0].end()));
  std::printf("  capture form                                    %8.1f us (%.1f .. %.1f)\n", form,
              *std::min_element(micros[1].begin(), micros[1].end()),
              *std::max_element(micros[1].begin(), micros[1].end()));
  std::printf(
      "  ratio                                           %8.2fx (goal <= 1.2x); one frame at 60 Hz is 16 667 us\n",
      form / base);
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      std::fprintf(f, "keystroke_pixels_baseline_us|%.1f\nkeystroke_pixels_form_us|%.1f\nkeystroke_pixels_ratio|%.2f\n",
                   base, form, form / base);
      std::fclose(f);
    }
  }
  XCloseDisplay(dpy);
  return 0;
}
