// Runs the first-capture probes in fresh processes, alternating baseline and
// package so drift on the machine touches both alike. The ratio is the
// median of each pair's ratio (package over the baseline run just before it).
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
std::optional<double> RunProbe(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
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
  std::vector<double> base, mod, ratios;
  // One unmeasured run of each warms the page cache and the font cache.
  for (int i = -1; i < runs; ++i) {
    const auto b = RunProbe(baseline);
    const auto m = RunProbe(module);
    if (!b || !m) {
      std::fprintf(stderr, "bench_first_capture: %s failed\n", !b ? baseline.c_str() : module.c_str());
      return 1;
    }
    if (i < 0) continue;
    base.push_back(*b / 1e6);
    mod.push_back(*m / 1e6);
    ratios.push_back(*m / *b);
  }
  const double mb = bench::Median(base), mm = bench::Median(mod), ratio = bench::Median(ratios);
  std::printf("first capture, fresh process each, %d runs, median (min .. max):\n", runs);
  std::printf("  baseline: 57 plain Qt widgets, created and shown   %7.2f ms (%.2f .. %.2f)\n", mb,
              *std::min_element(base.begin(), base.end()), *std::max_element(base.begin(), base.end()));
  std::printf("  package: dlopen to form exposed and painted        %7.2f ms (%.2f .. %.2f)\n", mm,
              *std::min_element(mod.begin(), mod.end()), *std::max_element(mod.begin(), mod.end()));
  std::printf("  ratio, median of the %d pairs' ratios                %6.2fx (%.2f .. %.2f; goal <= 1.10x)\n", runs,
              ratio, *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
  // bench/run collects the figures for its table.
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      std::fprintf(f, "first_capture_baseline_ms|%.2f\nfirst_capture_ms|%.2f\nfirst_capture_ratio|%.2f\n", mb, mm,
                   ratio);
      std::fclose(f);
    }
  }
  return 0;
}
