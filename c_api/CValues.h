#pragma once

#include <cstddef>
#include <vector>

#include "c_api/mox_capture.h"
#include "rtl/Variant.h"

namespace MoxC {

// The till's C values as the C++ entry's list: the values the module reads
// are checked and converted (text from UTF-8 to Windows-1252), every other
// one stays empty and is never looked at. Refuses (MOX_E_ARGUMENT or
// MOX_E_TOO_FEW_VALUES) a null list, too few values, a kind out of range, a
// null text, and text that is not UTF-8 or holds a character the code page
// lacks; the message names the index.
std::vector<Variant> ToVariants(const MoxValue* values, std::size_t count);

}  // namespace MoxC
