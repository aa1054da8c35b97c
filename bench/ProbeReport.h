#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "PhaseMarks.h"

// What a first-capture probe shares: its options, its resident size, and the
// one line it prints for bench_first_capture.
namespace bench {

inline bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

// The value after `flag`, empty when absent.
inline std::string FlagValue(int argc, char** argv, const char* flag) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return argv[i + 1];
  return {};
}

// The process's resident size in KiB (/proc/self/statm).
inline long ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Nanoseconds from the clock's start and from main's start to the painted
// frame, the painted moment on the steady clock (which another process reads
// alike), the resident KiB the measured interval added, then each phase's
// microseconds and minor faults (TPhaseMarks::Print).
inline void PrintProbeReport(Clock::time_point mainStart, const TPhaseMarks& marks, long residentBefore,
                             long residentAfter) {
  const Clock::time_point start = marks.start.at, painted = marks.painted.at;
  auto ns = [](Clock::duration d) {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
  };
  std::printf("%lld %lld %lld %ld", ns(painted - start), ns(painted - mainStart), ns(painted.time_since_epoch()),
              residentAfter - residentBefore);
  marks.Print(stdout);
  std::printf("\n");
}

}  // namespace bench
