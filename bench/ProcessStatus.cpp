/*
 * Scans the status file line by line; stoll skips the leading blanks and stops at the unit.
 */
#include "ProcessStatus.h"

#include <fstream>
#include <string>

namespace bench {

std::optional<std::int64_t> ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  return std::nullopt;
}

}  // namespace bench
