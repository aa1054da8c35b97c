#pragma once

#include <cstddef>
#include <vector>

namespace MoxC {

// The number of values a till passes at least, and the indices the module
// reads, in the order it converts them.
std::size_t HostValueCount();
const std::vector<std::size_t>& HostValueIndicesRead();

}  // namespace MoxC
