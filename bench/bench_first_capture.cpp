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
// first capture adds. Before the rounds it checks that the drawn baselines'
// pictures differ from the form's in under 3% of pixels.
//
// With fonts and reader warm it also runs the leaner drawn form (the same
// pixels for less work), the package's first capture after PreparaDadosRuvo
// and a later capture, and prints the phase table: dlopen, build (to the
// window's creation), show to first expose, expose to painted, each in
// microseconds and minor page faults (medians), and in instructions from
// one run of each probe under callgrind when valgrind is installed.
//   bench_first_capture [RUNS]   (default 31)
//   bench_first_capture --check  the look check (a planted fault refused
//                                included) and one round's phases, for the
//                                test suite; exit status 1 on a fault
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Median.h"
#include "SiblingPath.h"

extern char** environ;

namespace {
constexpr int kPhases = 4;
constexpr const char* kPhaseNames[kPhases] = {"dlopen", "build (to the window's creation)", "show() to first expose",
                                              "expose to painted"};

struct Probe {
  double ms = 0;           // clock start to painted
  double mainMs = 0;       // main's start to painted
  double spawnMs = 0;      // posix_spawn to painted
  double residentKiB = 0;  // resident memory the interval added
  std::array<double, kPhases> phaseUs{}, phaseFaults{};
};

// Runs `args` (the program first) with its output read through a pipe.
std::optional<std::string> Run(std::vector<std::string> args, std::chrono::steady_clock::time_point* spawnedAt) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (spawnedAt) *spawnedAt = std::chrono::steady_clock::now();
  const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(out[0]);
  if (rc != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// Runs the program with `args` and reads the line it prints.
std::optional<Probe> RunProbe(const std::string& program, std::vector<std::string> args) {
  args.insert(args.begin(), program);
  std::chrono::steady_clock::time_point spawned;
  const std::optional<std::string> text = Run(args, &spawned);
  if (!text) return std::nullopt;
  long long interval = 0, sinceMain = 0, paintedAt = 0;
  long resident = 0;
  Probe p;
  const int read = std::sscanf(text->c_str(), "%lld %lld %lld %ld %lf %lf %lf %lf %lf %lf %lf %lf", &interval,
                               &sinceMain, &paintedAt, &resident, &p.phaseUs[0], &p.phaseFaults[0], &p.phaseUs[1],
                               &p.phaseFaults[1], &p.phaseUs[2], &p.phaseFaults[2], &p.phaseUs[3], &p.phaseFaults[3]);
  if (read != 12) return std::nullopt;
  const long long spawnedAt = std::chrono::duration_cast<std::chrono::nanoseconds>(spawned.time_since_epoch()).count();
  p.ms = interval / 1e6;
  p.mainMs = sinceMain / 1e6;
  p.spawnMs = (paintedAt - spawnedAt) / 1e6;
  p.residentKiB = double(resident);
  return p;
}

// Each phase's instructions, from one run under callgrind: the probes end a
// dump at every mark (PhaseMarks.h), and only their measured interval is
// collected, so dumps 2 to 5 hold the four phases. Empty without valgrind.
std::optional<std::array<double, kPhases>> PhaseInstructions(const std::string& program, std::vector<std::string> args,
                                                             const std::string& folder) {
  const std::string out = folder + "/callgrind.out";
  std::vector<std::string> command = {
      "valgrind", "-q", "--tool=callgrind", "--toggle-collect=*MeasuredFirstCapture*", "--callgrind-out-file=" + out,
      program};
  command.insert(command.end(), args.begin(), args.end());
  const bool ran = Run(command, nullptr).has_value();
  std::array<double, kPhases> counts{};
  bool complete = ran;
  for (int dump = 1; dump <= kPhases + 1; ++dump) {
    const std::string file = out + "." + std::to_string(dump);
    std::ifstream in(file);
    std::string line;
    bool found = false;
    while (std::getline(in, line))
      if (line.rfind("totals: ", 0) == 0) {
        if (dump > 1) counts[size_t(dump - 2)] = std::stod(line.substr(8));
        found = true;
      }
    complete = complete && found;
    std::remove(file.c_str());
  }
  std::remove(out.c_str());
  if (!complete) return std::nullopt;
  return counts;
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

// The phases of one probe over the rounds.
struct PhaseSeries {
  std::array<std::vector<double>, kPhases> us, faults;
  std::optional<std::array<double, kPhases>> instructions;
  void Add(const Probe& p) {
    for (int i = 0; i < kPhases; ++i) {
      us[size_t(i)].push_back(p.phaseUs[size_t(i)]);
      faults[size_t(i)].push_back(p.phaseFaults[size_t(i)]);
    }
  }
};

// The share of pixels in which a drawn baseline's first picture differs
// from the form's; 1 when either could not be taken.
double LookDifference(const std::string& baseline, const std::string& formShot, std::vector<std::string> flags,
                      const std::string& folder) {
  const std::string shot = folder + "/baseline.png";
  flags.push_back("--screenshot");
  flags.push_back(shot);
  const double share = RunProbe(baseline, flags) ? DifferingShare(shot, formShot) : 1;
  std::remove(shot.c_str());
  return share;
}

// The share of pixels a drawn baseline may differ from the form in. The
// planted fault (a wrong key fill, about half the pixels) must exceed it,
// so a bound loosened that far fails the check.
constexpr double kMostDiffering = 0.03;

// The look check: each drawn baseline within kMostDiffering of the form's
// pixels, and a baseline with a planted fault refused. True when all hold.
bool LookCheck(const std::string& baseline, const std::string& module, const std::string& folder, double& plain,
               double& lean) {
  const std::string formShot = folder + "/form.png";
  if (!RunProbe(module, {"--screenshot", formShot})) {
    std::fprintf(stderr, "bench_first_capture: no picture of the form\n");
    return false;
  }
  plain = LookDifference(baseline, formShot, {}, folder);
  lean = LookDifference(baseline, formShot, {"--lean"}, folder);
  const double planted = LookDifference(baseline, formShot, {"--planted"}, folder);
  const double asPlugin = LookDifference(baseline, formShot, {"--as-plugin", "--lean"}, folder);
  std::remove(formShot.c_str());
  std::printf(
      "drawn baselines against the form: %.2f%% of pixels differ, lean %.2f%%, lean as a plug-in %.2f%% "
      "(at most 3%%); with a planted fault %.2f%% (refused)\n\n",
      plain * 100, lean * 100, asPlugin * 100, planted * 100);
  bool ok = true;
  if (plain >= kMostDiffering || lean >= kMostDiffering || asPlugin >= kMostDiffering) {
    std::fprintf(stderr, "bench_first_capture: a drawn baseline no longer looks like the form\n");
    ok = false;
  }
  if (planted < kMostDiffering) {
    std::fprintf(stderr, "bench_first_capture: the look check let a planted fault through\n");
    ok = false;
  }
  return ok;
}

// What one round's phases must show whatever the machine: the four phases
// make up the interval, a probe that loads a library spends some of it in
// dlopen, and the window is made inside the interval exactly when the form
// was not prepared (PreparaDadosRuvo makes it at start-up).
bool PhasesHold(const char* name, const Probe& p, bool loads, bool builds = true) {
  double sum = 0;
  for (double us : p.phaseUs) sum += us;
  bool ok = std::abs(sum / 1000 - p.ms) <= 0.02 * p.ms + 0.01;
  ok = ok && (!loads || p.phaseUs[0] > 20) && (p.phaseUs[1] > 0) == builds && p.phaseUs[2] > 0 && p.phaseUs[3] > 0;
  for (double f : p.phaseFaults) ok = ok && f >= 0;
  if (!ok)
    std::fprintf(stderr,
                 "bench_first_capture: %s: phases %.1f %.1f %.1f %.1f us do not make up %.3f ms as they should\n", name,
                 p.phaseUs[0], p.phaseUs[1], p.phaseUs[2], p.phaseUs[3], p.ms);
  return ok;
}

void PrintPhaseTable(const std::vector<std::pair<const char*, const PhaseSeries*>>& columns) {
  std::printf(
      "where the first capture's time goes, fonts and image reader warm, median us / minor faults"
      " / instructions (one run under callgrind):\n");
  std::printf("  %-34s", "phase");
  for (const auto& [name, series] : columns) std::printf(" | %-26s", name);
  std::printf("\n");
  for (int i = 0; i < kPhases; ++i) {
    std::printf("  %-34s", kPhaseNames[i]);
    for (const auto& [name, series] : columns) {
      char cell[64];
      const double us = bench::Median(series->us[size_t(i)]), faults = bench::Median(series->faults[size_t(i)]);
      if (series->instructions)
        std::snprintf(cell, sizeof cell, "%.0f / %.0f / %.2f M", us, faults, (*series->instructions)[size_t(i)] / 1e6);
      else
        std::snprintf(cell, sizeof cell, "%.0f / %.0f / -", us, faults);
      std::printf(" | %-26s", cell);
    }
    std::printf("\n");
  }
  std::printf("\n");
}
}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string(argv[1]) == "--check";
  const int runs = check ? 1 : argc > 1 ? std::atoi(argv[1]) : 31;
  if (runs < 1) {
    std::fprintf(stderr, "usage: bench_first_capture [RUNS | --check]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string baseline = bench::SiblingPath("first_capture_baseline");
  const std::string module = bench::SiblingPath("first_capture_module");

  // The drawn baselines must look like the form, or the race is not fair.
  char folder[] = "/tmp/bench_first_capture.XXXXXX";
  if (!mkdtemp(folder)) {
    std::perror("bench_first_capture: mkdtemp");
    return 1;
  }
  double share = 1, leanShare = 1;
  const bool looks = LookCheck(baseline, module, folder, share, leanShare);
  if (!looks) {
    rmdir(folder);
    return 1;
  }
  if (check) {
    const std::vector<std::string> warm = Flags(true, true);
    std::vector<std::string> plugin = warm, prepared = warm;
    plugin.push_back("--as-plugin");
    prepared.push_back("--prepared");
    const auto m = RunProbe(module, warm), b = RunProbe(baseline, warm), p = RunProbe(baseline, plugin),
               r = RunProbe(module, prepared);
    rmdir(folder);
    if (!m || !b || !p || !r) {
      std::fprintf(stderr, "bench_first_capture: a probe failed\n");
      return 1;
    }
    const bool ok = PhasesHold("package", *m, true) & PhasesHold("drawn form", *b, false) &
                    PhasesHold("drawn form as a plug-in", *p, true) & PhasesHold("prepared package", *r, false, false);
    std::printf("phases: %s\n", ok ? "each probe's four phases make up its interval" : "FAILED");
    return ok ? 0 : 1;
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
  Series bevelled, lean, fresh, freshSpawn, resident, preparedVsLater;
  PhaseSeries packagePhases, drawnPhases, pluginPhases, leanPhases;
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
        packagePhases.Add(*m);
        drawnPhases.Add(*b);
        pluginPhases.Add(*p);
        std::vector<std::string> flags = Flags(true, true), leanFlags = flags, preparedFlags = flags,
                                 laterFlags = flags;
        flags.push_back("--bevelled");
        leanFlags.push_back("--lean");
        preparedFlags.push_back("--prepared");
        laterFlags.push_back("--later");
        const auto old = RunProbe(baseline, flags);
        const auto l = RunProbe(baseline, leanFlags);
        const auto later = RunProbe(module, laterFlags);
        const auto prepared = RunProbe(module, preparedFlags);
        if (!old || !l || !later || !prepared) {
          std::fprintf(stderr, "bench_first_capture: a probe with --bevelled, --lean, --later or --prepared failed\n");
          return 1;
        }
        bevelled.Add(old->ms, m->ms);
        lean.Add(l->ms, m->ms);
        leanPhases.Add(*l);
        preparedVsLater.Add(later->ms, prepared->ms);
      }
      if (!c.fonts && !c.reader) {
        fresh.Add(b->mainMs, m->mainMs);
        freshSpawn.Add(b->spawnMs, m->spawnMs);
      }
    }
  }
  {
    const std::vector<std::string> warm = Flags(true, true);
    std::vector<std::string> plugin = warm, leanFlags = warm;
    plugin.push_back("--as-plugin");
    leanFlags.push_back("--lean");
    packagePhases.instructions = PhaseInstructions(module, warm, folder);
    drawnPhases.instructions = PhaseInstructions(baseline, warm, folder);
    pluginPhases.instructions = PhaseInstructions(baseline, plugin, folder);
    leanPhases.instructions = PhaseInstructions(baseline, leanFlags, folder);
  }
  rmdir(folder);

  const char* drawn = "the form drawn in plain Qt, created and shown";
  const char* package = "dlopen to form exposed and painted";
  for (const Config& c : configs) {
    Print(c.title, drawn, package, "ms", c.s, "<= 1.10x");
    std::printf("  the same form as a plug-in, dlopen to painted: %8.2f ms; package %.2fx that\n\n",
                bench::Median(c.plugin.base), bench::Median(c.plugin.ratios));
  }
  Print("first capture, fonts warm, image reader warm, against the leaner drawn form",
        "the same pixels, no per-pixel loop, no per-paint layout", package, "ms", lean, "");
  std::printf("\n");
  Print("first capture, fonts warm, image reader warm, against the earlier baseline",
        "57 bevelled Fusion widgets on black, no pictures", package, "ms", bevelled, "");
  std::printf("\n");
  Print("after PreparaDadosRuvo at start-up, the first capture against a later one, fonts and image reader warm",
        "a later capture (reset, show, painted)", "the first capture after PreparaDadosRuvo", "ms", preparedVsLater,
        "<= 1.20x");
  std::printf("\n");
  PrintPhaseTable({{"package", &packagePhases},
                   {"drawn, in process", &drawnPhases},
                   {"drawn, as a plug-in", &pluginPhases},
                   {"leaner drawn, in process", &leanPhases}});
  Print("fresh process, fonts and image reader cold: main's start to the first painted frame",
        "the drawn form's process", "the package's host process", "ms", fresh, "<= 1.3x");
  std::printf("  (from posix_spawn instead: baseline %.2f ms, package %.2f ms, %.2fx)\n\n",
              bench::Median(freshSpawn.base), bench::Median(freshSpawn.mod), bench::Median(freshSpawn.ratios));
  Print("resident memory added by the first capture, fonts and image reader warm", drawn,
        "loading the package and showing the form", "KiB", resident, "");
  // bench/run collects the figures for its table.
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      std::fprintf(f, "first_capture_look_differs_pct|%.2f\nfirst_capture_lean_look_differs_pct|%.2f\n", share * 100,
                   leanShare * 100);
      auto put = [&](const char* prefix, const Series& s) {
        std::fprintf(f, "%s_baseline_ms|%.2f\n%s_ms|%.2f\n%s_ratio|%.2f\n", prefix, bench::Median(s.base), prefix,
                     bench::Median(s.mod), prefix, bench::Median(s.ratios));
      };
      for (const Config& c : configs) {
        put(c.key, c.s);
        put((std::string(c.key) + "_plugin").c_str(), c.plugin);
      }
      put("first_capture_lean", lean);
      put("first_capture_bevelled", bevelled);
      put("first_capture_prepared", preparedVsLater);
      put("first_capture_process", fresh);
      std::fprintf(f, "first_capture_rss_baseline_kib|%.0f\nfirst_capture_rss_kib|%.0f\n", bench::Median(resident.base),
                   bench::Median(resident.mod));
      const std::pair<const char*, const PhaseSeries*> phases[] = {
          {"package", &packagePhases}, {"drawn", &drawnPhases}, {"plugin", &pluginPhases}, {"lean", &leanPhases}};
      for (const auto& [name, series] : phases)
        for (int i = 0; i < kPhases; ++i) {
          std::fprintf(f, "phase_%s_%d_us|%.0f\nphase_%s_%d_faults|%.0f\n", name, i,
                       bench::Median(series->us[size_t(i)]), name, i, bench::Median(series->faults[size_t(i)]));
          if (series->instructions)
            std::fprintf(f, "phase_%s_%d_instr|%.2f\n", name, i, (*series->instructions)[size_t(i)] / 1e6);
        }
      std::fclose(f);
    }
  }
  return 0;
}
