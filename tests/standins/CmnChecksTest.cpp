/*
 * Runs CPFOk, CGCOk and EmptyString on fixed texts and compares their verdicts. Each table row
 * carries one text and two expected answers, and the same test body puts the text to both checks,
 * so a number of one kind is also shown to be refused as the other. A second test walks through
 * lengths 0 to 15 to separate the length rule from the check digit rule. The last one pins down
 * that a text of blanks or control bytes is not empty. The checks take the text as it stands:
 * punctuation, spaces and lower case letters make it invalid and are not stripped first.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/CmnChecks.h"

namespace {

// One text and the verdict expected from each check. In the rows at most one of the two flags is
// true, since a CPF has 11 characters and a CNPJ 14.
struct CheckRow {
  const char* name;
  // A std::string keeps its own length, so the row with a NUL in the middle still holds all 11
  // bytes; a plain char pointer would end at the NUL. Literals with an escape are split in two
  // where the next character would otherwise be read as part of it: "\0" followed by 7 would
  // become the single octal escape \07.
  std::string text;  // Windows-1252 bytes
  bool cpf;
  bool cnpj;
};

// GoogleTest finds this operator when it prints a parameter. Without it a failing row would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const CheckRow& row) {
  return os << row.name;
}

class CheckDigits : public ::testing::TestWithParam<CheckRow> {};

// Each row runs as its own test. The zero cases come from 11 minus the remainder giving 11 or 10,
// which is no single digit: body 000000014 sums to 1*3 + 4*2 = 11, remainder 0, digit 0, and body
// 000000006 sums to 6*2 = 12, remainder 1, digit 0 again. Body 000000001 sums to 2, and 11 - 2
// gives the digit 9.
TEST_P(CheckDigits, CPFOkAndCGCOkGiveTheExpectedVerdict) {
  const AnsiString text(GetParam().text);
  EXPECT_EQ(CPFOk(text), GetParam().cpf);
  // Letters count as their character code less 48, so A is 17 and E is 21. For 12ABC34501DE the
  // weights 5 4 3 2 9 8 7 6 5 4 3 2 give 459, remainder 8, digit 3. With that 3 appended and a
  // weight 6 in front the sum is 424, remainder 6, digit 5, hence the ending 35.
  EXPECT_EQ(CGCOk(text), GetParam().cnpj);
}

// Valid numbers: the revenue service's worked examples, numeric and with
// letters, and one number for each way a check digit comes out of its
// remainder.
INSTANTIATE_TEST_SUITE_P(Valid, CheckDigits,
                         ::testing::Values(CheckRow{"CpfWorkedExample", "11144477735", true, false},
                                           CheckRow{"CnpjWorkedExample", "11222333000181", false, true},
                                           CheckRow{"CnpjSecondExample", "11444777000161", false, true},
                                           CheckRow{"CnpjAlphanumericExample", "12ABC34501DE35", false, true},
                                           CheckRow{"CnpjAlphanumericLettersInFront", "AA345678000114", false, true},
                                           CheckRow{"CpfFirstRemainder0GivesDigit0", "00000001406", true, false},
                                           CheckRow{"CpfFirstRemainder1GivesDigit0", "00000000604", true, false},
                                           CheckRow{"CpfSecondRemainder0GivesDigit0", "00000001910", true, false},
                                           CheckRow{"CpfSecondRemainder1GivesDigit0", "00000001830", true, false},
                                           CheckRow{"CpfRemainder2GivesDigit9", "00000000191", true, false},
                                           CheckRow{"CnpjFirstRemainder0GivesDigit0", "00000007000103", false, true},
                                           CheckRow{"CnpjFirstRemainder1GivesDigit0", "00000009000100", false, true},
                                           CheckRow{"CnpjSecondRemainder0GivesDigit0", "00000002000180", false, true},
                                           CheckRow{"CnpjSecondRemainder1GivesDigit0", "00000004000170", false, true},
                                           // The repeated-digit rule belongs to the module, not to these checks.
                                           CheckRow{"CpfAllOnesPassesHere", "11111111111", true, false},
                                           CheckRow{"CpfAllZerosPassesHere", "00000000000", true, false},
                                           CheckRow{"CnpjAllZerosPassesHere", "00000000000000", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Near misses: each check digit wrong, the wrong length, formatting, lower case
// and characters a CNPJ never holds.
INSTANTIATE_TEST_SUITE_P(Invalid, CheckDigits,
                         ::testing::Values(CheckRow{"CpfFirstCheckDigitWrong", "11144477745", false, false},
                                           CheckRow{"CpfSecondCheckDigitWrong", "11144477736", false, false},
                                           CheckRow{"CpfCheckDigitsSwapped", "11144477753", false, false},
                                           CheckRow{"CpfBodyDigitChanged", "11144477835", false, false},
                                           CheckRow{"CnpjFirstCheckDigitWrong", "11222333000191", false, false},
                                           CheckRow{"CnpjSecondCheckDigitWrong", "11222333000182", false, false},
                                           CheckRow{"CnpjBodyDigitChanged", "11222333000281", false, false},
                                           CheckRow{"CpfFormattedWithPunctuation", "111.444.777-35", false, false},
                                           CheckRow{"CnpjFormattedWithPunctuation", "11.222.333/0001-81", false, false},
                                           CheckRow{"CpfWithLeadingSpace", " 1144477735", false, false},
                                           CheckRow{"CpfWithTrailingSpace", "1114447773 ", false, false},
                                           CheckRow{"CpfWithLetter", "1114447773A", false, false},
                                           CheckRow{"CpfWithSuperscriptTwoByte", "1114447773\xB2", false, false},
                                           CheckRow{"CpfWithEmbeddedNul",
                                                    std::string("11144\0"
                                                                "77735",
                                                                11),
                                                    false, false},
                                           CheckRow{"CnpjWithLetterO", "112223330OO181", false, false},
                                           CheckRow{"CnpjAlphanumericCheckDigitWrong", "12ABC34501DE36", false, false},
                                           CheckRow{"CnpjAlphanumericLowerCase", "12abc34501de35", false, false},
                                           CheckRow{"CnpjAlphanumericLetterInCheckDigit", "12ABC34501DE3A", false,
                                                    false},
                                           CheckRow{"CnpjAlphanumericCedilla",
                                                    "12\xC7"
                                                    "BC34501DE35",
                                                    false, false},
                                           CheckRow{"CpfWithOneDigitMore", "111444777350", false, false},
                                           // Check digits as if '/' and ':' (either side of the digits) were
                                           // worth their code less 48, so a rule that let them in accepts.
                                           CheckRow{"CpfColonJustAfterNine", "1114447:750", false, false},
                                           CheckRow{"CpfSlashJustBeforeZero", "1114447/750", false, false},
                                           CheckRow{"CnpjColonJustAfterNine", "11222333:00128", false, false},
                                           CheckRow{"CnpjSlashJustBeforeZero", "11222333/00128", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every length from 0 to 15 except the right one is false, even when the
// text is a prefix or extension of a valid number.
TEST(CheckDigitsLength, OnlyElevenDigitsCanBeACpfAndFourteenACnpj) {
  // Both are valid as written. For 111444777 the weights 10 down to 2 give 162, remainder 8, digit
  // 3; with the 3 appended, weights 11 down to 2 give 204, remainder 6, digit 5.
  const std::string cpf = "11144477735", cnpj = "11222333000181";
  for (size_t length = 0; length <= 15; ++length) {
    // Cut short, or padded with zeros past the end.
    auto resized = [length](std::string digits) {
      // The lambda takes its text by value, so each pass starts again from the full number.
      digits.resize(length, '0');
      return digits;
    };
    const std::string cpfLike = resized(cpf), cnpjLike = resized(cnpj);
    EXPECT_EQ(CPFOk(AnsiString(cpfLike)), length == 11) << "length " << length;
    // At length 14 the text is 11144477735000, long enough for a CNPJ, and the check digits alone
    // must reject it: the sum 241 leaves remainder 10 and asks for a 1 where the text has a 0.
    EXPECT_FALSE(CGCOk(AnsiString(cpfLike))) << "length " << length;
    EXPECT_EQ(CGCOk(AnsiString(cnpjLike)), length == 14) << "length " << length;
    // The mirror case at length 11 is 11222333000, whose sum 97 leaves remainder 9 and asks for a
    // 2 where the text has a 0.
    EXPECT_FALSE(CPFOk(AnsiString(cnpjLike))) << "length " << length;
  }
}

TEST(EmptyString, OnlyTheEmptyTextIsEmpty) {
  EXPECT_TRUE(EmptyString(AnsiString()));
  EXPECT_TRUE(EmptyString(AnsiString("")));
  EXPECT_FALSE(EmptyString(AnsiString(" ")));
  EXPECT_FALSE(EmptyString(AnsiString("\t")));
  // One NUL byte is a text of length 1. A test that looked for a terminator instead of the length
  // would call it empty.
  EXPECT_FALSE(EmptyString(AnsiString(std::string(1, '\0'))));
  EXPECT_FALSE(EmptyString(AnsiString("0")));
}

}  // namespace
