// Peak resident size (the kernel's ru_maxrss for the finished child) of the
// demo till after one capture, next to a bare Qt program showing one dialog;
// and what CAPTURES captures add inside one process after a warm-up
// (capture_growth): the heap bytes in use and the resident size, before and
// after. A leak shows as the heap's growth per capture.
//   bench_memory [CAPTURES]   (default 10000)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {
std::string BinPath(const char* name) {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe = n > 0 ? std::string(buf, size_t(n)) : std::string("./x");
  return exe.substr(0, exe.rfind('/') + 1) + name;
}

// Runs the program and reads the line it prints.
std::optional<std::string> Output(std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(out[0]);
  if (rc != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// Runs the program with its output discarded; its peak resident KiB.
std::optional<long> PeakKiB(std::vector<std::string> args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return usage.ru_maxrss;
}
}  // namespace

int main(int argc, char** argv) {
  const int captures = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (captures < 2) {
    std::fprintf(stderr, "usage: bench_memory [CAPTURES >= 2]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string till = BinPath("till");
  const std::string card = "6298970123456784{Enter}";
  const auto bare = PeakKiB({BinPath("bare_dialog")});
  const auto one = PeakKiB({till, "--keys", card});
  // glibc's per-thread cache holds freed chunks that mallinfo2 still counts
  // as in use, a few KiB that come and go; without it the heap's figure is
  // exact to the byte.
  setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
  const auto growth = Output({BinPath("capture_growth"), std::to_string(captures)});
  long long heapBefore = 0, heapAfter = 0, residentBefore = 0, residentAfter = 0;
  int counted = 0;
  const bool grew = growth && std::sscanf(growth->c_str(), "%d %lld %lld %lld %lld", &counted, &heapBefore, &heapAfter,
                                          &residentBefore, &residentAfter) == 5;
  if (!bare || !one || !grew) {
    std::fprintf(stderr, "bench_memory: a run failed (bare %s, till once %s, %d captures in one process %s)\n",
                 bare ? "ok" : "failed", one ? "ok" : "failed", captures, grew ? "ok" : "failed");
    return 1;
  }
  const double perCapture = double(heapAfter - heapBefore) / captures;
  std::printf("peak resident size (ru_maxrss):\n");
  std::printf("  bare Qt program showing one dialog    %7.1f MiB\n", *bare / 1024.0);
  std::printf("  till, 1 capture                       %7.1f MiB\n", *one / 1024.0);
  std::printf("%d captures in one process, after 200 unmeasured (card typed and confirmed each time):\n", captures);
  std::printf("  heap in use (mallinfo2)    %+lld bytes (%.2f bytes a capture)\n", heapAfter - heapBefore, perCapture);
  std::printf("  resident size              %+lld KiB\n", residentAfter - residentBefore);
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      std::fprintf(f,
                   "rss_bare_mib|%.1f\nrss_till_1_mib|%.1f\ngrowth_captures|%d\nheap_growth_bytes|%lld\n"
                   "heap_growth_per_capture|%.2f\nrss_growth_kib|%lld\n",
                   *bare / 1024.0, *one / 1024.0, captures, heapAfter - heapBefore, perCapture,
                   residentAfter - residentBefore);
      std::fclose(f);
    }
  }
  return 0;
}
