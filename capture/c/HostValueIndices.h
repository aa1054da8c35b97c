#pragma once

#include <cstddef>
#include <vector>

#include "rtl/Variant.h"

namespace MoxC {

// The number of values a till passes at least, and the indices the module
// reads, in the order it converts them.
std::size_t HostValueCount();
const std::vector<std::size_t>& HostValueIndicesRead();

// Converts the values in the module's order, raising the error the C++ entry
// would raise first.
void ConvertHostValues(const std::vector<Variant>& list);

// Whether the converted list takes the PIN-pad path.
bool ChoosesPinpad(const std::vector<Variant>& list);

}  // namespace MoxC
