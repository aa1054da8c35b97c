/*
 * Pins down a string class that holds raw bytes in a single-byte code page and converts to and
 * from Unicode only on request. The tests go from construction and indexing through substrings and
 * joining to comparison, hashing and printing. Positions count from zero throughout, and those
 * outside the text raise ERangeError.
 */
#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

namespace {

TEST(AnsiString, CharPointerIsTakenAsRawBytesNotUtf8) {
  // The literal is split because a hex escape takes every hex digit after it, and the "a" would be
  // read as part of the number.
  const AnsiString text(
      "\xC7"
      "a");
  EXPECT_EQ(text.Length(), 2);
  EXPECT_EQ(text.ToUnicode(), QString::fromUtf8("Ça"));
  // The same two characters given as UTF-8 are three bytes of a different text.
  EXPECT_NE(AnsiString("Ça"), text);
  EXPECT_EQ(AnsiString::FromUtf8("Ça"), text);
}

TEST(AnsiString, NullPointerIsEmptyAndLengthConstructorKeepsNul) {
  EXPECT_TRUE(AnsiString(static_cast<const char*>(nullptr)).IsEmpty());
  // The length has to be passed, since a plain C string would end at the embedded NUL and lose the
  // "b".
  const AnsiString withNul("a\0b", 3);
  EXPECT_EQ(withNul.Length(), 3);
  EXPECT_EQ(withNul[1], '\0');
  EXPECT_EQ(withNul.ToUnicode().size(), 3);
}

TEST(AnsiString, IndexIsZeroBasedAndChecked) {
  const AnsiString text("629");
  EXPECT_EQ(text[0], '6');
  EXPECT_EQ(text[2], '9');
  // Three characters allow indexes 0 to 2, so the position just past the end is refused as well.
  EXPECT_THROW(text[3], ERangeError);
  EXPECT_THROW(text[-1], ERangeError);
  EXPECT_THROW(AnsiString()[0], ERangeError);
}

struct SubStringRow {
  const char* name;
  int start0;
  int count;
  const char* expected;
};

// The text has 16 characters. Starting at 14 and asking for 10 returns the last two, "45", and
// starting at 16, exactly the end, gives an empty result instead of an error.
const SubStringRow kSubStrings[] = {
    {"prefix", 0, 6, "629897"},
    {"middle", 2, 3, "989"},
    {"count_past_end_stops_at_end", 14, 10, "45"},
    {"start_at_end_is_empty", 16, 1, ""},
    {"zero_count_is_empty", 3, 0, ""},
    {"whole_text", 0, 16, "6298970123456745"},
};

class AnsiStringSubString : public ::testing::TestWithParam<SubStringRow> {};

TEST_P(AnsiStringSubString, Extracts) {
  const AnsiString text("6298970123456745");
  EXPECT_EQ(text.SubString(GetParam().start0, GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(AnsiString, AnsiStringSubString, ::testing::ValuesIn(kSubStrings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnsiString, SubStringRejectsPositionsOutsideTheText) {
  const AnsiString text("abc");
  EXPECT_THROW(text.SubString(-1, 1), ERangeError);
  // Position 4 lies beyond the end of a three-character text, and asking for zero characters does
  // not excuse it.
  EXPECT_THROW(text.SubString(4, 0), ERangeError);
  EXPECT_THROW(text.SubString(0, -1), ERangeError);
}

TEST(AnsiString, ConcatenatesTextsAndBytes) {
  AnsiString text("12");
  text += '3';
  text += AnsiString("45");
  EXPECT_EQ(text, "12345");
  EXPECT_EQ(text + '6', "123456");
  // A char on the left needs its own operator, as a member of the class could not serve it.
  EXPECT_EQ('0' + text, "012345");
  EXPECT_EQ(text + "\xE7", AnsiString("12345\xE7"));
  EXPECT_EQ(AnsiString("a") + AnsiString("b"), "ab");
  EXPECT_EQ(text, "12345") << "operator+ must not change its left operand";
}

TEST(AnsiString, ComparesBytesAsUnsigned) {
  EXPECT_TRUE(AnsiString("S") == "S");
  EXPECT_TRUE("S" == AnsiString("S"));
  EXPECT_TRUE(AnsiString("S") != "s");
  EXPECT_TRUE(AnsiString("S") != "S ");
  EXPECT_LT(AnsiString("a"), AnsiString("b"));
  EXPECT_LT(AnsiString("ab"), AnsiString("abc"));
  // 0xC7 sorts after every ASCII byte, as it would on the till.
  EXPECT_LT(AnsiString("z"), AnsiString("\xC7"));
}

TEST(AnsiString, HashesByContent) {
  std::unordered_set<AnsiString> names{AnsiString("sbtEnter"), AnsiString("sbt7")};
  // The key is joined from two parts, so it is found only if hash and equality depend on the bytes
  // and not on the buffer.
  EXPECT_EQ(names.count(AnsiString("sbt") + "7"), 1u);
  EXPECT_EQ(names.count(AnsiString("SBT7")), 0u);
}

TEST(AnsiString, PrintsEscapedBytes) {
  std::ostringstream os;
  os << AnsiString("a\"\\\xE7\n");
  // Quote and backslash gain a backslash, and bytes outside printable ASCII become \x with two
  // uppercase hex digits, so the newline prints as \x0A.
  EXPECT_EQ(os.str(), "\"a\\\"\\\\\\xE7\\x0A\"");
}

}  // namespace
