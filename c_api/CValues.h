#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "c_api/mox_capture.h"
#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

namespace MoxC {

// The till's C values as the C++ entry's list: the values the module reads
// are checked and converted (text from UTF-8 to Windows-1252), every other
// one stays empty and is never looked at. Refuses (MOX_E_ARGUMENT) a null
// list, a kind out of range, a null text, and text that is not UTF-8 or
// holds a character the code page lacks; the message names the index (a
// flag's value that cannot be read is left empty: off, never refused). A
// list shorter than the module reads is handed on as short and unread: the
// module refuses it.
std::vector<Variant> ToVariants(const MoxValue* values, std::size_t count);

// Text from a till, UTF-8, as Windows-1252; false where it is not UTF-8 or
// holds a character the code page lacks. A byte order mark is one of those:
// it is no part of any text a till means.
bool TryWindows1252FromUtf8(std::string_view utf8, AnsiString& text);

}  // namespace MoxC
