/*
 * Checks the CNPJ and CPF check-digit functions against tables of texts with known verdicts. Each
 * table row becomes one test: a shared test body passes the row's text to the function and
 * compares the boolean, so a new case needs a row and no code. The valid rows pin the arithmetic,
 * the invalid ones also the length and the characters allowed in each place.
 */
#include <gtest/gtest.h>

#include <string>

#include "standins/CheckDigits.h"

namespace {

struct CnpjRow {
  // Also the test's name in the report, so it must be unique in its table and hold only letters,
  // digits and underscores.
  const char* name;
  // A std::string and not a const char*, because one row holds a NUL: built with its length of 14
  // it arrives whole, where a C string would end after "12". The cedilla is the single byte 0xC7;
  // in UTF-8 it would take two, and the length alone would refuse the row.
  std::string text;  // Windows-1252 bytes
  bool valid;
};

// GoogleTest prints a failed row through this; without it the report would show the struct as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const CnpjRow& row) {
  return os << row.name;
}

class CnpjCheckDigits : public ::testing::TestWithParam<CnpjRow> {};

TEST_P(CnpjCheckDigits, GivesTheExpectedVerdict) {
  // Traced for 12ABC34501DE35: a character counts as its code less 48, so 'A' is 17. The twelve
  // body values times the weights 5 4 3 2 9 8 7 6 5 4 3 2 add up to 459, remainder 8 by 11, and 11
  // - 8 gives the digit 3. With that 3 joined on and the weights starting at 6, the sum is 424,
  // remainder 6, digit 5.
  EXPECT_EQ(standins::IsCnpjByCheckDigits(GetParam().text), GetParam().valid);
}

// The revenue service's examples, every letter from 'A' to 'Z' in some body,
// and each way a check digit comes out of its remainder with letters in play.
INSTANTIATE_TEST_SUITE_P(Valid, CnpjCheckDigits,
                         ::testing::Values(CnpjRow{"LettersInTheMiddle", "12ABC34501DE35", true},
                                           CnpjRow{"LettersInFront", "AA345678000114", true},
                                           CnpjRow{"NumericKeepsItsDigits", "11222333000181", true},
                                           CnpjRow{"LettersYAndZThenDigits", "YZ012345678981", true},
                                           CnpjRow{"AllZTheHighestValue", "ZZZZZZZZZZZZ62", true},
                                           CnpjRow{"FirstRemainder0GivesDigit0", "AB12CD34EF5F09", true},
                                           CnpjRow{"FirstRemainder1GivesDigit0", "AB12CD34EF5A02", true},
                                           CnpjRow{"LettersAToLSecondRemainder0GivesDigit0", "ABCDEFGHIJKL80", true},
                                           CnpjRow{"LettersMToXSecondRemainder1GivesDigit0", "MNOPQRSTUVWX50", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row but the plain wrong digits carries the check digits the rule would
// give if it counted the odd character as its code less 48, so a rule that
// let the character in would accept the row.
INSTANTIATE_TEST_SUITE_P(Invalid, CnpjCheckDigits,
                         ::testing::Values(CnpjRow{"FirstCheckDigitWrong", "12ABC34501DE45", false},
                                           CnpjRow{"SecondCheckDigitWrong", "12ABC34501DE36", false},
                                           CnpjRow{"LetterChanged", "12ABD34501DE35", false},
                                           CnpjRow{"LowerCaseOfAValidNumber", "12abc34501de35", false},
                                           CnpjRow{"LowerCaseWithItsOwnDigits", "12abc34501de05", false},
                                           CnpjRow{"LetterInFirstCheckDigit", "12ABC34501DEA5", false},
                                           CnpjRow{"LetterInSecondCheckDigit", "12ABC34501DE3A", false},
                                           CnpjRow{"AtSignJustBeforeA", "12@BC34501DE63", false},
                                           CnpjRow{"BracketJustAfterZ", "12[BC34501DE22", false},
                                           CnpjRow{"ColonJustAfterNine", "12:BC34501DE22", false},
                                           CnpjRow{"ColonInTheTwelfthPlace", "11222333000:10", false},
                                           CnpjRow{"SlashInTheTwelfthPlace", "11222333000/10", false},
                                           CnpjRow{"SlashJustBeforeZero", "12/BC34501DE22", false},
                                           CnpjRow{"BacktickJustBeforeLowerA", "12`BC34501DE91", false},
                                           CnpjRow{"CedillaUpperCase",
                                                   "12\xC7"
                                                   "BC34501DE35",
                                                   false},
                                           CnpjRow{"SpaceInTheBody", "12 BC34501DE35", false},
                                           CnpjRow{"EmbeddedNul", std::string("12\0BC34501DE35", 14), false},
                                           CnpjRow{"Formatted", "12.ABC.345/01DE-35", false},
                                           CnpjRow{"ThirteenCharacters", "12ABC34501DE3", false},
                                           CnpjRow{"FifteenCharacters", "12ABC34501DE350", false},
                                           CnpjRow{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CpfRow {
  const char* name;
  std::string text;
  bool valid;
};

std::ostream& operator<<(std::ostream& os, const CpfRow& row) {
  return os << row.name;
}

class CpfCheckDigits : public ::testing::TestWithParam<CpfRow> {};

TEST_P(CpfCheckDigits, GivesTheExpectedVerdict) {
  // In the two invalid rows that begin 11144477, ':' adds 20 and '/' takes 2 off a sum of 148.
  // Both 168 and 146 leave 3 by 11, so only a check of the character itself refuses them.
  EXPECT_EQ(standins::IsCpfByCheckDigits(GetParam().text), GetParam().valid);
}

// For 52998224725 the weights run from 10 down to 2: the sum is 295, remainder 9 by 11, digit 2.
// The second sum starts at weight 11 and takes that 2 in: 347, remainder 6, digit 5.
INSTANTIATE_TEST_SUITE_P(Valid, CpfCheckDigits,
                         ::testing::Values(CpfRow{"Published", "52998224725", true},
                                           CpfRow{"SecondRemainderBelowTwo", "11144477735", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The odd character stands in each of the last three places the digit test
// must cover, with the check digits a rule that let it in (':' worth 10, '/'
// worth -1) would compute.
INSTANTIATE_TEST_SUITE_P(Invalid, CpfCheckDigits,
                         ::testing::Values(CpfRow{"ColonInTheNinthPlace", "11144477:88", false},
                                           CpfRow{"SlashInTheNinthPlace", "11144477/88", false},
                                           CpfRow{"ColonInTheNinthPlaceOfAnotherBody", "52998224:78", false},
                                           CpfRow{"SecondCheckDigitWrong", "52998224726", false},
                                           CpfRow{"TenDigits", "5299822472", false},
                                           CpfRow{"AValidCpfAndOneDigitMore", "529982247250", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
