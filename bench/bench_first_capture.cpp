// Runs the first-capture probes in fresh processes, alternating baseline and
// package so drift on the machine touches both alike. The ratio is the
// median of each pair's ratio (package over the baseline run just before it).
// Each round runs a warm pair (both probes first draw text in the form's
// fonts, as a running till has long before its first capture) and a cold
// pair (fonts loaded inside the measured interval).
//   bench_first_capture [RUNS]   (default 31)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Median.h"
#include "SiblingPath.h"

extern char** environ;

namespace {
// Runs the program and reads the one number it prints.
std::optional<double> RunProbe(const std::string& program, bool warmFonts) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char warm[] = "--warm-fonts";
  char* argv[] = {const_cast<char*>(program.c_str()), warmFonts ? warm : nullptr, nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(out[0]);
  if (rc != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

struct Series {
  std::vector<double> base, mod, ratios;
};

void Print(const char* title, const Series& s) {
  auto lo = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  auto hi = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  std::printf("%s, fresh process each, %zu runs, median (min .. max):\n", title, s.ratios.size());
  std::printf("  baseline: 57 plain Qt widgets, created and shown   %7.2f ms (%.2f .. %.2f)\n", bench::Median(s.base),
              lo(s.base), hi(s.base));
  std::printf("  package: dlopen to form exposed and painted        %7.2f ms (%.2f .. %.2f)\n", bench::Median(s.mod),
              lo(s.mod), hi(s.mod));
  std::printf("  ratio, median of the %zu pairs' ratios                %6.2fx (%.2f .. %.2f; goal <= 1.10x)\n",
              s.ratios.size(), bench::Median(s.ratios), lo(s.ratios), hi(s.ratios));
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
  Series warm, cold;
  // One unmeasured round warms the page cache and the font cache.
  for (int i = -1; i < runs; ++i) {
    for (const bool warmFonts : {true, false}) {
      const auto b = RunProbe(baseline, warmFonts);
      const auto m = RunProbe(module, warmFonts);
      if (!b || !m) {
        std::fprintf(stderr, "bench_first_capture: %s failed\n", !b ? baseline.c_str() : module.c_str());
        return 1;
      }
      if (i < 0) continue;
      Series& s = warmFonts ? warm : cold;
      s.base.push_back(*b / 1e6);
      s.mod.push_back(*m / 1e6);
      s.ratios.push_back(*m / *b);
    }
  }
  Print("first capture, fonts warm", warm);
  Print("first capture, fonts cold", cold);
  // bench/run collects the figures for its table.
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      for (const auto& [prefix, s] : {std::pair{"first_capture_warm", &warm}, std::pair{"first_capture", &cold}})
        std::fprintf(f, "%s_baseline_ms|%.2f\n%s_ms|%.2f\n%s_ratio|%.2f\n", prefix, bench::Median(s->base), prefix,
                     bench::Median(s->mod), prefix, bench::Median(s->ratios));
      std::fclose(f);
    }
  }
  return 0;
}
