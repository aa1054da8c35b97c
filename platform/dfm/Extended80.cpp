/*
 * Converts between long double and the 10-byte extended format: a little-endian 64-bit mantissa
 * with an explicit integer bit, then 15 exponent bits and the sign. Encoding expects a finite
 * value, while decoding also yields infinities and NaNs.
 */
#include "dfm/Extended80.h"

#include <cmath>

namespace dfm {

namespace {

constexpr int kBias = 16383;
constexpr int kMantissaBits = 63;  // below the explicit integer bit

}  // namespace

long double DecodeExtended(const Extended80& b) noexcept {
  uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | b[i];
  const unsigned signExp = unsigned(b[8]) | (unsigned(b[9]) << 8);
  const bool negative = (signExp & 0x8000) != 0;
  const int exponent = int(signExp & 0x7FFF);
  long double value;
  if (exponent == 0x7FFF) {
    // The shift drops the integer bit, so only fraction bits make a NaN.
    const bool nan = (mantissa << 1) != 0;
    value = nan ? std::numeric_limits<long double>::quiet_NaN() : std::numeric_limits<long double>::infinity();
  } else {
    // Exponent 0 is the denormal range, scaled as exponent 1.
    const int e = (exponent == 0 ? 1 : exponent) - kBias - kMantissaBits;
    // For 1.0 the mantissa is 2^63 and e is 16383 - 16383 - 63 = -63.
    value = std::ldexp(static_cast<long double>(mantissa), e);
  }
  return negative ? -value : value;
}

Extended80 EncodeExtended(long double value) noexcept {
  Extended80 b{};
  const bool negative = std::signbit(value);
  value = std::fabs(value);
  uint64_t mantissa = 0;
  int exponent = 0;
  if (value != 0) {
    int e;
    const long double fraction = std::frexp(value, &e);  // value = fraction * 2^e, 0.5 <= fraction < 1
    // For 1.0, frexp gives 0.5 and e = 1, so the exponent is 16383 and the mantissa 2^63.
    exponent = e - 1 + kBias;
    if (exponent > 0) {
      mantissa = static_cast<uint64_t>(std::ldexp(fraction, kMantissaBits + 1));
    } else {
      exponent = 0;
      // Denormals use the fixed scale 2^16445, the inverse of the decoder's exponent 1 case.
      mantissa = static_cast<uint64_t>(std::ldexp(value, kBias - 1 + kMantissaBits));
    }
  }
  for (int i = 0; i < 8; ++i) b[i] = uint8_t(mantissa >> (8 * i));
  const unsigned signExp = unsigned(exponent) | (negative ? 0x8000u : 0u);
  b[8] = uint8_t(signExp);
  b[9] = uint8_t(signExp >> 8);
  return b;
}

bool IsCanonicalExtended(const Extended80& bytes) noexcept {
  const long double value = DecodeExtended(bytes);
  return std::isfinite(value) && EncodeExtended(value) == bytes;
}

}  // namespace dfm
