#pragma once

#include "dfm/DfmExport.h"

#include <array>
#include <cstdint>
#include <limits>

namespace dfm {

// The stream's 80-bit extended float: 64-bit mantissa with an explicit integer
// bit, then sign and 15-bit exponent (bias 16383), little-endian. It is the x87
// format, which is what long double is on our target; elsewhere a long double
// could not hold every value, so refuse to build rather than round silently.
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format");

using Extended80 = std::array<uint8_t, 10>;

// The value of the bytes (infinities and NaNs included).
DFM_API long double DecodeExtended(const Extended80& bytes) noexcept;
// The bytes of a finite value.
DFM_API Extended80 EncodeExtended(long double value) noexcept;
// A finite value in its one normal encoding: what the text can say and read back
// to the same bytes. Unnormals, pseudo-denormals, infinities and NaNs are not.
DFM_API bool IsCanonicalExtended(const Extended80& bytes) noexcept;

}  // namespace dfm
