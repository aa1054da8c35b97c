#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MOX_BENCH_CALLGRIND 1
#endif

// The moments a first capture passes, each with the minor page faults the
// process had taken by then: the clock's start, the package (or plug-in)
// loaded, the form's window created, its first expose arriving, and that
// expose painted. Under callgrind each mark also ends a dump, so the dumps
// between marks hold each phase's instructions (bench_first_capture reads
// them).
namespace bench {

using Clock = std::chrono::steady_clock;

struct TMark {
  Clock::time_point at{};
  long minorFaults = 0;
  bool Set() const { return at != Clock::time_point{}; }
};

inline TMark MarkNow() {
#if defined(MOX_BENCH_CALLGRIND)
  CALLGRIND_DUMP_STATS;
#endif
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {Clock::now(), usage.ru_minflt};
}

struct TPhaseMarks {
  TMark start, loaded, created, exposed, painted;

  // Microseconds and minor faults of the four phases, in the probe's line.
  // A window made before the clock (a later capture's) has no build phase.
  void Print(FILE* out) const {
    const TMark* m[] = {&start, &loaded, created.Set() ? &created : &loaded, &exposed, &painted};
    for (int i = 0; i < 4; ++i) {
      const double us = std::chrono::duration<double, std::micro>(m[i + 1]->at - m[i]->at).count();
      std::fprintf(out, " %.1f %ld", us, m[i + 1]->minorFaults - m[i]->minorFaults);
    }
  }
};

}  // namespace bench
