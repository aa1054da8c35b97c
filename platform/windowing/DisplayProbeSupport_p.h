#pragma once

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// What the display probes share: the clock they keep their deadlines by and
// the environment they read.
namespace Windowing::Probe {

inline int64_t NowMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

inline std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace Windowing::Probe
