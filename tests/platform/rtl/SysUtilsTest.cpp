/*
 * Checks number parsing, number formatting, trimming and letter case on single-byte text. Valid
 * and invalid numbers have separate tables, and each row goes through both the throwing and the
 * non-throwing form of the parser so that the two cannot drift apart.
 */
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct IntTextRow {
  const char* name;
  const char* text;
  int32_t expected;
};

// Spaces and tabs around the number are allowed. Length alone is no reason to refuse: 27 digits
// that are nearly all leading zeros still read as 1.
const IntTextRow kIntTexts[] = {
    {"plain", "42", 42},
    {"leading_zeros", "007", 7},
    {"plus_sign", "+5", 5},
    {"minus_zero", "-0", 0},
    {"blanks_around", " \t 12\t ", 12},
    {"int32_max", "2147483647", INT32_MAX},
    {"int32_min", "-2147483648", INT32_MIN},
    {"many_leading_zeros", "000000000000000000000000001", 1},
};

class StrToIntValid : public ::testing::TestWithParam<IntTextRow> {};

TEST_P(StrToIntValid, Reads) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().expected);
  // Starts from a number that no row expects, so a call that returns true without storing a result
  // is noticed.
  int32_t value = -99;
  EXPECT_TRUE(TryStrToInt(GetParam().text, value));
  EXPECT_EQ(value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, StrToIntValid, ::testing::ValuesIn(kIntTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadIntTextRow {
  const char* name;
  const char* text;
};

const BadIntTextRow kBadIntTexts[] = {
    {"empty", ""},
    {"blanks_only", "   "},
    {"sign_only", "-"},
    {"two_signs", "--1"},
    {"inner_blank", "4 2"},
    {"fraction", "1.0"},
    {"exponent", "1e3"},
    {"hexadecimal", "0x1F"},
    {"dollar_hexadecimal", "$1F"},
    {"thousands_separator", "1.000"},
    {"non_breaking_space_is_no_blank", "12\xA0"},
    {"newline_is_no_blank", "12\n"},
    {"one_past_int32_max", "2147483648"},
    {"one_below_int32_min", "-2147483649"},
    {"twenty_digits", "99999999999999999999"},
};

class StrToIntInvalid : public ::testing::TestWithParam<BadIntTextRow> {};

// Bad input has to fail the same way in all three forms: an EConvertError, a false result, or the
// caller's default.
TEST_P(StrToIntInvalid, RaisesConvertErrorWithoutEchoingTheText) {
  try {
    StrToInt(GetParam().text);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_FALSE(e.Message().IsEmpty());
    // An empty text is found at the start of any string, so the search below would fail for that
    // row whatever the message said.
    if (*GetParam().text) {
      EXPECT_EQ(e.Message().bytes().find(GetParam().text), std::string::npos);
    }
  }
  int32_t value = 77;
  EXPECT_FALSE(TryStrToInt(GetParam().text, value));
  // On failure the caller's variable must keep its earlier value.
  EXPECT_EQ(value, 77);
  EXPECT_EQ(StrToIntDef(GetParam().text, -5), -5);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, StrToIntInvalid, ::testing::ValuesIn(kBadIntTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SysUtils, IntToStrReadsBackAtTheExtremes) {
  EXPECT_EQ(IntToStr(int32_t(0)), "0");
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
  // The lowest value is the risky one: its magnitude, 2147483648, does not fit in a positive
  // int32_t.
  EXPECT_EQ(StrToInt(IntToStr(INT32_MIN)), INT32_MIN);
  EXPECT_EQ(StrToInt(IntToStr(INT32_MAX)), INT32_MAX);
}

TEST(SysUtils, TrimDropsControlsAndBlanksOnly) {
  EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
  // Byte 0xA0, the non-breaking space, is not a blank here, which agrees with the number parser
  // refusing it.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
  EXPECT_EQ(Trim("   "), "");
}

TEST(SysUtils, CaseFunctions) {
  EXPECT_EQ(UpperCase("a\xE7z"), "A\xE7Z") << "UpperCase maps ASCII letters only";
  // Not every pair lies 0x20 apart: 0xE7 goes to 0xC7, but 0xFF goes to 0x9F and 0x9A to 0x8A, so
  // simple arithmetic on the byte would not do.
  EXPECT_EQ(AnsiUpperCase("a\xE7\xE3\xFF\x9A"), "A\xC7\xC3\x9F\x8A");
  EXPECT_EQ(LowerCase("A\xC7Z"), "a\xC7z");
  EXPECT_EQ(AnsiLowerCase("A\xC7\xC3\x9F\x8A"), "a\xE7\xE3\xFF\x9A");
  // Subtracting 0x20 from the division sign 0xF7 would give 0xD7, the multiplication sign, so
  // bytes that are not letters must be left alone.
  EXPECT_EQ(AnsiUpperCase("\xDF\xB5\xF7"), "\xDF\xB5\xF7") << "sharp s, micro and division sign stay";
}

TEST(SysUtils, SameTextIgnoresAsciiCaseOnly) {
  EXPECT_TRUE(SameText("sbtEnter", "SBTENTER"));
  EXPECT_FALSE(SameText("sbtEnter", "sbtEnte"));
  // AnsiUpperCase maps the first byte to the second, yet they count as different here, because
  // only ASCII letters are folded.
  EXPECT_FALSE(SameText("\xE7", "\xC7"));
  EXPECT_TRUE(SameText("", ""));
}

}  // namespace
