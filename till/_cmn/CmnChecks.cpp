#include "host/CmnChecks.h"

#include <cstddef>

namespace {
// Modulus 11 check digit: a remainder below 2 gives 0, otherwise 11 less the
// remainder.
constexpr int CheckDigit(int sum) {
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

// One pass over the N digits: each is checked and added into both weighted
// sums, the first over the N - 2 leading digits, the second over N - 1.
template <size_t N>
bool ChecksOut(const AnsiString& text, const int (&first)[N - 2], const int (&second)[N - 1]) {
  if (size_t(text.Length()) != N) return false;
  const char* d = text.c_str();
  int sum1 = 0, sum2 = 0;
  unsigned notDigit = 0;
  for (size_t i = 0; i < N; ++i) {
    const unsigned digit = static_cast<unsigned char>(d[i]) - unsigned{'0'};
    notDigit |= digit > 9;
    if (i < N - 2) sum1 += static_cast<int>(digit) * first[i];
    if (i < N - 1) sum2 += static_cast<int>(digit) * second[i];
  }
  return !notDigit && CheckDigit(sum1) == d[N - 2] - '0' && CheckDigit(sum2) == d[N - 1] - '0';
}
}  // namespace

bool EmptyString(const AnsiString& Text) {
  return Text.IsEmpty();
}

bool CPFOk(const AnsiString& Text) {
  static constexpr int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return ChecksOut<11>(Text, first, second);
}

bool CGCOk(const AnsiString& Text) {
  static constexpr int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return ChecksOut<14>(Text, first, second);
}
