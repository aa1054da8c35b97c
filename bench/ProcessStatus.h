#pragma once

#include <cstdint>
#include <optional>

namespace bench {

// This process's resident set size in KiB (VmRSS in /proc/self/status).
std::optional<std::int64_t> ResidentKiB();

}  // namespace bench
