// Peak resident size (the kernel's ru_maxrss for the finished child) of the
// demo till after one capture and after 10 000 captures in one process, next
// to a bare Qt program showing one dialog. A leak shows as growth between
// the two till runs.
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
  const auto many = PeakKiB({till, "--keys", card, "--repeat", std::to_string(captures)});
  if (!bare || !one || !many) {
    std::fprintf(stderr, "bench_memory: a run failed (bare %s, till once %s, till %d times %s)\n",
                 bare ? "ok" : "failed", one ? "ok" : "failed", captures, many ? "ok" : "failed");
    return 1;
  }
  std::printf("peak resident size (ru_maxrss):\n");
  std::printf("  bare Qt program showing one dialog    %7.1f MiB\n", *bare / 1024.0);
  std::printf("  till, 1 capture                       %7.1f MiB\n", *one / 1024.0);
  // Peak sizes move by a few pages from run to run; a leak of even 100
  // bytes a capture would add a megabyte here.
  std::printf("  till, %d captures in one process   %7.1f MiB (%+ld KiB against 1 capture)\n", captures, *many / 1024.0,
              *many - *one);
  if (const char* figures = std::getenv("MOX_FIGURES_FILE")) {
    if (FILE* f = std::fopen(figures, "a")) {
      std::fprintf(f, "rss_bare_mib|%.1f\nrss_till_1_mib|%.1f\nrss_till_many_mib|%.1f\nrss_growth_kib|%ld\n",
                   *bare / 1024.0, *one / 1024.0, *many / 1024.0, *many - *one);
      std::fclose(f);
    }
  }
  return 0;
}
