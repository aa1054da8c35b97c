/*
 * Exercises the value type on its own, with no stream or form text involved. It covers which kinds
 * answer as integers or as text, how text becomes Windows-1252 bytes, which integer kind a number
 * gets and how kinds are named. Refused conversions must throw EReadError, and the tests look for
 * Portuguese words in its message, so rewording those messages can break them.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmValue.h"
#include "rtl/EReadError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using dfm::DfmValue;
using dfm::ValueType;
using ::testing::HasSubstr;

namespace {

// Sets the kind without a Make function, so an integer can sit in a kind that must refuse to give
// it out, such as 5 in a String.
DfmValue OfType(ValueType type, int64_t integer = 0) {
  DfmValue v;
  v.type = type;
  v.integer = integer;
  return v;
}

}  // namespace

// The same payload is tried under each kind, which shows that the answer depends on the kind and
// not on the number held.
TEST(DfmValue, OnlyTheFourIntegerKindsAnswerAsIntegers) {
  for (ValueType type : {ValueType::Int8, ValueType::Int16, ValueType::Int32, ValueType::Int64}) {
    SCOPED_TRACE(dfm::TypeName(type));
    EXPECT_TRUE(OfType(type, -7).IsInteger());
    EXPECT_EQ(OfType(type, -7).AsInteger(), -7);
  }
  // Currency keeps a scaled integer too, but it is not an integer value.
  for (ValueType type : {ValueType::Currency, ValueType::Extended, ValueType::String, ValueType::Ident, ValueType::True,
                         ValueType::Nil}) {
    SCOPED_TRACE(dfm::TypeName(type));
    EXPECT_FALSE(OfType(type, 5).IsInteger());
    try {
      OfType(type, 5).AsInteger();
      // Reached only when the call above did not throw. ADD_FAILURE records the error and lets the
      // loop go on to the remaining kinds.
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("inteiro"));
      // The message has to name the offending kind, not just say that an integer was wanted.
      EXPECT_THAT(e.what(), HasSubstr(dfm::TypeName(type)));
    }
  }
}

TEST(DfmValue, EightBitStringsComeOutAsTheirExactBytes) {
  // 0x80 is the euro sign, 0x81 a byte the code page leaves undefined: both pass untouched.
  const std::string bytes = "Exemplo\xE7\xE3o \x80\x81\x00!";
  const std::string withNul(bytes.data(), bytes.size());
  EXPECT_EQ(DfmValue::MakeString(withNul).AsAnsiString().bytes(), withNul);
  // 300 bytes are more than a one-byte length can count, so MakeString turns to LString. The next
  // line shows that the accessor treats both kinds alike.
  EXPECT_EQ(DfmValue::MakeString(std::string(300, '\xE7')).type, ValueType::LString);
  EXPECT_EQ(DfmValue::MakeString(std::string(300, '\xE7')).AsAnsiString().bytes(), std::string(300, '\xE7'));
}

// A wide or UTF-8 value and the single-byte text expected from it.
struct UnicodeCase {
  const char* name;
  DfmValue value;
  std::string windows1252;
};

class UnicodeStrings : public ::testing::TestWithParam<UnicodeCase> {};

// Each character becomes one byte, whatever its size in the source. The UTF-8 bytes C3 A7 E2 82 AC
// are two characters, a c with cedilla and the euro sign, and come out as E7 80.
TEST_P(UnicodeStrings, ConvertToWindows1252) {
  EXPECT_TRUE(GetParam().value.IsString());
  EXPECT_EQ(GetParam().value.AsAnsiString().bytes(), GetParam().windows1252);
}

INSTANTIATE_TEST_SUITE_P(DfmValue, UnicodeStrings,
                         ::testing::Values(UnicodeCase{"WStringLatinLettersKeepTheirCodes",
                                                       DfmValue::MakeWString(u"pre\u00e7o"), "pre\xE7o"},
                                           UnicodeCase{"WStringEuroSignBecomesByte80",
                                                       DfmValue::MakeWString(u"\u20ac 5"), "\x80 5"},
                                           UnicodeCase{"WStringEmptyIsEmpty", DfmValue::MakeWString(u""), ""},
                                           UnicodeCase{"Utf8TwoAndThreeByteSequences",
                                                       DfmValue::MakeUtf8String("\xC3\xA7\xE2\x82\xAC"), "\xE7\x80"},
                                           UnicodeCase{"Utf8AsciiUnchanged", DfmValue::MakeUtf8String("CPF"), "CPF"}),
                         [](const auto& info) { return std::string(info.param.name); });

// There are two reasons to refuse, told apart by the expected word: text with a character the code
// page lacks names Windows-1252, and a value that is not text at all gives "texto". An ident
// belongs to the second group although it is made of letters.
TEST(DfmValue, AsAnsiStringRefusesWhatHasNoWindows1252Byte) {
  struct Row {
    const char* name;
    DfmValue value;
    const char* words;
  } rows[] = {
      {"a CJK character", DfmValue::MakeWString(u"a\u4e2d"), "Windows-1252"},
      {"a lone surrogate", DfmValue::MakeWString(std::u16string(1, char16_t(0xD800))), "Windows-1252"},
      {"a character outside the BMP", DfmValue::MakeUtf8String("\xF0\x9F\x98\x80"), "Windows-1252"},
      {"an ident", DfmValue::MakeIdent("clBlack"), "texto"},
      {"binary data", DfmValue::MakeBinary("BM"), "texto"},
      {"an integer", DfmValue::MakeInteger(1), "texto"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      row.value.AsAnsiString();
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(row.words));
    }
  }
}

// The rows sit on both sides of each limit: 127 is still Int8 and 128 is Int16, -128 is Int8 and
// -129 is Int16. The negative side reaches one further, so a test on the absolute value would put
// -128 in the wrong kind.
TEST(DfmValue, MakeIntegerPicksTheSmallestKindThatHoldsTheValue) {
  struct Row {
    int64_t value;
    ValueType type;
  } rows[] = {
      {0, ValueType::Int8},
      {127, ValueType::Int8},
      {-128, ValueType::Int8},
      {128, ValueType::Int16},
      {-129, ValueType::Int16},
      {32767, ValueType::Int16},
      {32768, ValueType::Int32},
      {-32769, ValueType::Int32},
      {INT32_MAX, ValueType::Int32},
      {INT32_MIN, ValueType::Int32},
      {int64_t(INT32_MAX) + 1, ValueType::Int64},
      {int64_t(INT32_MIN) - 1, ValueType::Int64},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(DfmValue::MakeInteger(row.value).type, row.type);
  }
}

// A set drops duplicates, so it reaches one entry per code only if all the names differ. The count
// is the last code plus one because codes start at 0.
TEST(DfmValue, EveryStreamCodeHasItsOwnName) {
  std::set<std::string> names;
  for (unsigned code = 0; code <= dfm::kLastValueType; ++code) names.insert(dfm::TypeName(ValueType(code)));
  EXPECT_EQ(names.size(), std::size_t(dfm::kLastValueType) + 1);
  EXPECT_EQ(names.count("unknown"), 0u);
  EXPECT_STREQ(dfm::TypeName(ValueType::Double), "Double");
  // 0x16 lies past the last code. A new kind with that code needs another number here.
  EXPECT_STREQ(dfm::TypeName(ValueType(0x16)), "unknown");
}
