// Runs the first-capture probes in fresh processes, alternating baseline and
// package so drift on the machine touches both alike. A ratio is the median
// of each pair's ratio (package over the baseline run just before it).
// The baseline is the form drawn in plain Qt as it looks (DrawnQtForm.h);
// each round runs it and the package with the fonts warm or cold (text drawn
// in the form's fonts before the clock, as a running till has) and Qt's image
// reader warm or cold (a BMP decoded before the clock), and once the earlier
// bevelled baseline; and the drawn form built as a plug-in of its own,
// loaded with dlopen when the clock starts, as the package is. It also reports the fresh process (main's start to the
// first painted frame, fonts and reader cold) and the resident memory the
// first capture adds. Before the rounds it checks that the drawn baseline's
// picture differs from the form's in under 3% of pixels.
//   bench_first_capture [RUNS]   (default 31)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Median.h"
#include "SiblingPath.h"

extern char** environ;

namespace {
struct Probe {
  double ms = 0;           // clock start to painted
  double mainMs = 0;       // main's start to painted
  double spawnMs = 0;      // posix_spawn to painted
  double residentKiB = 0;  // resident memory the interval added
};

// Runs the program with `args` and reads the line it prints.
std::optional<Probe> RunProbe(const std::string& program, std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto spawned = std::chrono::steady_clock::now();
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(out[0]);
  if (rc != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  long long interval = 0, sinceMain = 0, paintedAt = 0;
  long resident = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text.c_str(), "%lld %lld %lld %ld", &interval, &sinceMain, &paintedAt, &resident) != 4)
    return std::nullopt;
  const long long spawnedAt = std::chrono::duration_cast<std::chrono::nanoseconds>(spawned.time_since_epoch()).count();
  return Probe{interval / 1e6, sinceMain / 1e6, (paintedAt - spawnedAt) / 1e6, double(resident)};
}

std::vector<std::string> Flags(bool warmFonts, bool warmReader) {
  std::vector<std::string> f;
  if (warmFonts) f.push_back("--warm-fonts");
  if (warmReader) f.push_back("--warm-reader");
  return f;
}

struct Series {
  std::vector<double> base, mod, ratios;
  void Add(double b, double m) {
    base.push_back(b);
    mod.push_back(m);
    ratios.push_back(m / b);
  }
};

double Lo(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}
double Hi(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

void Print(const char* title, const char* baseline, const char* package, const char* unit, const Series& s,
           const char* goal) {
  std::printf("%s, fresh process each, %zu runs, median (min .. max):\n", title, s.ratios.size());
  std::printf("  baseline: %-48s %8.2f %s (%.2f .. %.2f)\n", baseline, bench::Median(s.base), unit, Lo(s.base),
              Hi(s.base));
  std::printf("  package: %-49s %8.2f %s (%.2f .. %.2f)\n", package, bench::Median(s.mod), unit, Lo(s.mod), Hi(s.mod));
  std::printf("  ratio, median of the pairs' ratios                         %7.2fx (%.2f .. %.2f%s%s)\n",
              bench::Median(s.ratios), Lo(s.ratios), Hi(s.ratios), *goal ? "; goal " : "", goal);
}

// The share of pixels that differ between two pictures of the same size; 1
// when the sizes differ or a picture is missing.
double DifferingShare(const std::string& a, const std::string& b) {
  const QImage x = QImage(QString::fromStdString(a)).convertToFormat(QImage::Format_RGB32);
  const QImage y = QImage(QString::fromStdString(b)).convertToFormat(QImage::Format_RGB32);
  if (x.isNull() || x.size() != y.size()) return 1;
  long differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) differing += p[col] != q[col];
  }
  return double(differing) / (double(x.width()) * x.height());
}
}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 31;
  if (runs < 1) {
    std::fprintf(stderr, "usage: bench_first_capture [RUNS]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string baseline = bench::SiblingPath("first_capture_baseline");
  const std::string module = bench::SiblingPath("first_capture_module");

  // The drawn baseline must look like the form, or the race is not fair.
  char folder[] = "/tmp/bench_first_capture.XXXXXX";
  if (!mkdtemp(folder)) {
    std::perror("bench_first_capture: mkdtemp");
    return 1;
  }
  const std::string baseShot = std::string(folder) + "/baseline.png", formShot = std::string(folder) + "/form.png";
  const bool shot = RunProbe(baseline, {"--screenshot", baseShot}) && RunProbe(module, {"--screenshot", formShot});
  const double share = shot ? DifferingShare(baseShot, formShot) : 1;
  std::remove(baseShot.c_str());
  std::remove(formShot.c_str());
  rmdir(folder);
  std::printf("drawn baseline against the form: %.2f%% of pixels differ (at most 3%%)\n\n", share * 100);
  if (share >= 0.03) {
    std::fprintf(stderr, "bench_first_capture: the drawn baseline no longer looks like the form\n");
    return 1;
  }

  struct Config {
    bool fonts, reader;
    const char* title;
    const char* key;
    Series s, plugin;
  };
  Config configs[] = {{true, true, "first capture, fonts warm, image reader warm", "first_capture_warm_reader", {}, {}},
                      {true, false, "first capture, fonts warm, image reader cold", "first_capture_warm", {}, {}},
                      {false, true, "first capture, fonts cold, image reader warm", "first_capture_reader", {}, {}},
                      {false, false, "first capture, fonts cold, image reader cold", "first_capture", {}, {}}};
  Series bevelled, fresh, freshSpawn, resident;
  // One unmeasured round warms the page cache and the font cache.
  for (int i = -1; i < runs; ++i) {
    for (Config& c : configs) {
      std::vector<std::string> asPlugin = Flags(c.fonts, c.reader);
      asPlugin.push_back("--as-plugin");
      const auto b = RunProbe(baseline, Flags(c.fonts, c.reader));
      const auto m = RunProbe(module, Flags(c.fonts, c.reader));
      const auto p = RunProbe(baseline, asPlugin);
      if (!b || !m || !p) {
        std::fprintf(stderr, "bench_first_capture: %s failed\n", !m ? module.c_str() : baseline.c_str());
        return 1;
      }
      if (i < 0) continue;
      c.s.Add(b->ms, m->ms);
      c.plugin.Add(p->ms, m->ms);
      if (c.fonts && c.reader) {
        resident.Add(b->residentKiB, m->residentKiB);
        std::vector<std::string> flags = Flags(true, true);
        flags.push_back("--bevelled");
        const auto old = RunProbe(baseline, flags);
        if (!old) {
          std::fprintf(stderr, "bench_first_capture: %s --bevelled failed\n", baseline.c_str());
          return 1;
        }
        bevelled.Add(old->ms, m->ms);
      }
      if (!c.fonts && !c.reader) {
        fresh.Add(b->mainMs, m->mainMs);
        freshSpawn.Add(b->spawnMs, m->spawnMs);
      }
    }
  }
  const char* drawn = "the form drawn in plain Qt, created and shown";
  const char* package = "dlopen to form exposed and painted";
  for (const Config& c : configs) {
    Print(c.title, drawn, package, "ms", c.s, "<= 1.10x");
    std::printf("  the same form as a plug-in, dlopen to painted: %8.2f ms; package %.2fx that\n\n",
                bench::Median(c.plugin.base), bench::Median(c.plugin.ratios));
  }
  Print("first capture, fonts warm, image reader warm, against the earlier baseline",
        "57 bevelled Fusion widgets on black, no pictures", package, "ms", bevelled, "");
  std::printf("\n");
  Print("fresh process, fonts and image reader cold: main's start to the first painted frame",
        "the drawn form's process", "the package's host process", "ms", fresh, "<= 1.3x");
  std::printf("  (from posix_spawn instead: baseline %.2f ms, package %.2f ms, %.2fx)\n\n",
              bench::Median(freshSpawn.base), bench::Median(freshSpawn.mod), bench::Median(freshSpawn.ratios));
  Print("resident memory added by the first capture, fonts and image reader warm", drawn,
        "loading the package and showing the form", "KiB", resident, "");
  // bench/run collects the figures for its table.
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      std::fprintf(f, "first_capture_look_differs_pct|%.2f\n", share * 100);
      auto put = [&](const char* prefix, const Series& s) {
        std::fprintf(f, "%s_baseline_ms|%.2f\n%s_ms|%.2f\n%s_ratio|%.2f\n", prefix, bench::Median(s.base), prefix,
                     bench::Median(s.mod), prefix, bench::Median(s.ratios));
      };
      for (const Config& c : configs) {
        put(c.key, c.s);
        put((std::string(c.key) + "_plugin").c_str(), c.plugin);
      }
      put("first_capture_bevelled", bevelled);
      put("first_capture_process", fresh);
      std::fprintf(f, "first_capture_rss_baseline_kib|%.0f\nfirst_capture_rss_kib|%.0f\n", bench::Median(resident.base),
                   bench::Median(resident.mod));
      std::fclose(f);
    }
  }
  return 0;
}
