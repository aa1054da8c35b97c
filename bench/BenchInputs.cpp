/*
 * Builds repeatable lists of valid and invalid card, CPF and CNPJ texts. Each builder seeds its
 * own generator, picks a class from the loop index modulo 10, 20 or 100, adds computed check
 * digits where the class needs them, and shuffles the finished list. Within a list the texts share
 * one sequence of draws, so adding or moving a draw changes those after it. A shorter list is not
 * the start of a longer one, since the shuffle depends on the size.
 */
#include "BenchInputs.h"

#include <random>

namespace bench {
namespace {

std::string RandomDigits(std::mt19937_64& rng, std::size_t n) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += char('0' + digit(rng));
  return s;
}

// A different digit in the last place: the check digit no longer holds.
std::string WrongLast(std::mt19937_64& rng, std::string s) {
  // Zero is left out, so the sum modulo 10 never returns to the old digit: '7' with a shift of 5
  // gives 12 % 10, '2'. The text must end in a digit.
  std::uniform_int_distribution<int> shift(1, 9);
  s.back() = char('0' + (s.back() - '0' + shift(rng)) % 10);
  return s;
}

std::string WithLuhn(const std::string& body) {
  return body + LuhnDigit(body);
}

std::string Punctuated(const std::string& digits) {
  if (digits.size() == 11)
    return digits.substr(0, 3) + "." + digits.substr(3, 3) + "." + digits.substr(6, 3) + "-" + digits.substr(9);
  // Every length but 11 is cut as 14 digits; under 12 characters the last substr would throw.
  return digits.substr(0, 2) + "." + digits.substr(2, 3) + "." + digits.substr(5, 3) + "/" + digits.substr(8, 4) + "-" +
         digits.substr(12);
}

}  // namespace

char LuhnDigit(const std::string& digits) {
  // Double every second digit counting from the right of the full number,
  // that is from the rightmost digit of the body.
  int sum = 0;
  bool doubled = true;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
    int d = *it - '0';
    // Subtracting 9 adds up the product's two digits. For body "18" the 8 gives 16 - 9 = 7 and the
    // 1 stays: sum 8, check digit 2.
    if (doubled) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  // The outer % 10 turns 10 into 0 when the sum is already a multiple of 10.
  return char('0' + (10 - sum % 10) % 10);
}

std::string Mod11Digits(const std::string& body) {
  std::string digits = body;
  for (int round = 0; round < 2; ++round) {
    int sum = 0;
    // CPF weights run 10, 9, ... down to 2; CNPJ weights cycle 2..9 from the right.
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const std::size_t fromRight = digits.size() - i;  // 1 for the last digit
      // The test uses the body's length because digits has grown to 10 in the second round, where
      // CPF weights start at 11. Body 111444777 sums to 162, remainder 8, digit 3; with that 3
      // appended, 204 leaves 6, digit 5.
      const int weight = body.size() == 9 ? int(fromRight) + 1 : int((fromRight - 1) % 8) + 2;
      sum += (digits[i] - '0') * weight;
    }
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    digits += char('0' + (r < 2 ? 0 : 11 - r));
  }
  return digits.substr(body.size());
}

std::vector<std::string> CardInputs(std::size_t count) {
  std::mt19937_64 rng(629897);
  std::vector<std::string> out;
  out.reserve(count);
  const std::string prefix = "629897";
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t kind = i % 20;
    if (kind < 10) {
      out.push_back(WithLuhn(prefix + RandomDigits(rng, 9)));
    } else if (kind < 14) {
      out.push_back(WrongLast(rng, WithLuhn(prefix + RandomDigits(rng, 9))));
    } else if (kind < 18) {
      std::string other = RandomDigits(rng, 6);
      // A random prefix may match by chance; changing its first digit keeps the text in this
      // class.
      if (other == prefix) other[0] = '5';
      out.push_back(WithLuhn(other + RandomDigits(rng, 9)));
    } else if (kind == 18) {
      // Here i % 40 is 18 or 38, so the lengths alternate: 6 + 8 + 1 = 15 digits, then 17.
      out.push_back(WithLuhn(prefix + RandomDigits(rng, i % 40 < 20 ? 8 : 10)));
    } else {
      std::string s = WithLuhn(prefix + RandomDigits(rng, 9));
      // Indexes 6 to 14 lie between the prefix and the check digit; i = 19 gives 7.
      s[6 + i % 9] = 'A';
      out.push_back(s);
    }
  }
  Shuffle(out, 629898);
  return out;
}

namespace {
using Make = std::string (*)(std::mt19937_64&);

std::string Cpf(std::mt19937_64& rng) {
  const std::string b = RandomDigits(rng, 9);
  return b + Mod11Digits(b);
}

std::string Cnpj(std::mt19937_64& rng) {
  const std::string b = RandomDigits(rng, 8) + "0001";
  return b + Mod11Digits(b);
}

// One kind's set out of 100 classes per hundred inputs: half valid, 40 a
// wrong check digit, 4 one repeated digit, 3 another length, 3 punctuated.
std::vector<std::string> OneKind(std::size_t count, unsigned long long seed, Make make, std::size_t length,
                                 const std::size_t (&otherLengths)[2]) {
  std::mt19937_64 rng(seed);
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t kind = i % 100;
    if (kind < 50) {
      out.push_back(make(rng));
    } else if (kind < 90) {
      out.push_back(WrongLast(rng, make(rng)));
    } else if (kind < 94) {
      // The digit moves on every hundred inputs, so all ten appear only once count reaches 991.
      out.push_back(std::string(length, char('0' + (i / 100) % 10)));
    } else if (kind < 97) {
      out.push_back(RandomDigits(rng, otherLengths[i % 2]));
    } else {
      out.push_back(Punctuated(make(rng)));
    }
  }
  Shuffle(out, seed + 1);
  return out;
}
}  // namespace

std::vector<std::string> CpfInputs(std::size_t count) {
  return OneKind(count, 52998224725, Cpf, 11, {10, 12});
}

std::vector<std::string> CnpjInputs(std::size_t count) {
  return OneKind(count, 11444777000161, Cnpj, 14, {13, 15});
}

std::vector<std::string> CpfCnpjInputs(std::size_t count) {
  std::mt19937_64 rng(11444777);
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t kind = i % 100;
    if (kind < 25) {
      out.push_back(Cpf(rng));
    } else if (kind < 50) {
      out.push_back(Cnpj(rng));
    } else if (kind < 70) {
      out.push_back(WrongLast(rng, Cpf(rng)));
    } else if (kind < 90) {
      out.push_back(WrongLast(rng, Cnpj(rng)));
    } else if (kind < 94) {
      // All twenty single-digit texts appear; both lengths.
      out.push_back(std::string(kind % 2 ? 14 : 11, char('0' + (i / 100) % 10)));
    } else if (kind < 97) {
      const std::size_t lengths[] = {10, 12, 13, 15};
      out.push_back(RandomDigits(rng, lengths[i % 4]));
    } else {
      out.push_back(Punctuated(kind % 2 ? Cpf(rng) : Cnpj(rng)));
    }
  }
  Shuffle(out, 11444778);
  return out;
}

std::vector<std::string> LetteredCnpjInputs(std::size_t count) {
  std::mt19937_64 rng(1722);
  std::uniform_int_distribution<int> character(0, 35);
  static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string body;
    for (int k = 0; k < 12; ++k) body += kAlphabet[character(rng)];
    // The letter must go in before the check digits are computed, so that they cover it. It also
    // ensures that the lower-case class below differs from the valid text.
    if (body.find_first_not_of("0123456789") == std::string::npos) body[i % 12] = 'A';
    const std::string valid = body + Mod11Digits(body);
    const std::size_t kind = i % 10;
    if (kind < 5) {
      out.push_back(valid);
    } else if (kind < 8) {
      out.push_back(WrongLast(rng, valid));
    } else if (kind == 8) {
      std::string lower = valid;
      for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
      out.push_back(lower);
    } else {
      std::string s = valid;
      s[12 + i % 2] = 'B';
      out.push_back(s);
    }
  }
  Shuffle(out, 1723);
  return out;
}

void Shuffle(std::vector<std::string>& texts, unsigned long long seed) {
  std::mt19937_64 rng(seed);
  // Stopping at 2 leaves empty and one-text lists alone; a text may be swapped with itself.
  for (std::size_t i = texts.size(); i > 1; --i) std::swap(texts[i - 1], texts[rng() % i]);
  // Copied, so that the texts' storage follows the new order as it does for
  // texts read from a file; swapped in place, every 16-character text would
  // sit far from its neighbours and each check would wait on memory.
  std::vector<std::string> laidOut(texts.begin(), texts.end());
  texts.swap(laidOut);
}

}  // namespace bench
