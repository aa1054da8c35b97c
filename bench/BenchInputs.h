#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The inputs every checker in the comparison sees: fixed seeds, so the C++
// benchmarks, the input files for the peers and every rerun hold the same
// texts in the same order. Half of each set passes the module's rule; the
// other half is spread over the ways a text fails it, including those where a
// peer's rule differs. Each set is shuffled with its own fixed seed, so the
// classes follow no pattern a branch predictor could learn.
namespace bench {

inline constexpr std::size_t kInputCount = 100000;

// 16-digit card numbers: valid ones, a wrong check digit, another issuer
// prefix with a correct Luhn digit, 15 or 17 digits with a correct Luhn digit,
// and a letter in place of a digit.
std::vector<std::string> CardInputs(std::size_t count = kInputCount);

// CPF texts: valid ones, a wrong check digit, the ten texts of one repeated
// digit, 10 or 12 digits, and valid digits written with the usual punctuation.
std::vector<std::string> CpfInputs(std::size_t count = kInputCount);
// CNPJ texts, the same classes with 13 or 15 digits for the other lengths.
std::vector<std::string> CnpjInputs(std::size_t count = kInputCount);
// Both mixed: valid ones of each, a wrong check digit, all twenty texts of
// one repeated digit, other lengths, and valid numbers written with punctuation.
std::vector<std::string> CpfCnpjInputs(std::size_t count = kInputCount);

// CNPJs with letters: half valid, with letters anywhere in the first twelve;
// the rest a wrong check digit, the valid text in lower case, or a letter in
// place of a check digit. All 14 characters long.
std::vector<std::string> LetteredCnpjInputs(std::size_t count = kInputCount);

// Luhn check digit for `digits` (the digit that, appended, makes the sum a
// multiple of 10). Written apart from the module's check, so the inputs do
// not take the verdict of the code they measure.
char LuhnDigit(const std::string& digits);
// The two modulus-11 check digits of a CPF body (9 digits) or CNPJ body (12
// digits or upper-case letters, each counting as its code less 48).
std::string Mod11Digits(const std::string& body);

// Fisher-Yates with the seed's own generator, spelt out so that every
// standard library gives the same order.
void Shuffle(std::vector<std::string>& texts, unsigned long long seed);

}  // namespace bench
