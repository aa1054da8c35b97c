/*
 * Checks the text writer for object trees by comparing its output byte for byte with expected
 * text, then parsing that text again. One table of values feeds two parameterised tests, so a row
 * added to it is checked both for its exact spelling and for surviving the round trip. Each row's
 * value is wrapped as the single property P of an object before it is written. Two separate tests
 * cover what the table leaves out: object headers with nested indentation, and floats at the edges
 * of their ranges.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using dfm::DfmCollectionItem;
using dfm::DfmObject;
using dfm::DfmValue;

namespace {

struct DumpRow {
  // Becomes part of the test name that GoogleTest registers, so it must be unique in the table and
  // hold only letters, digits and underscores.
  const char* name;
  DfmValue value;
  // The property's lines as they stand in "object O: T" (two spaces in).
  std::string text;
};

// Writes a whole object rather than a bare value, so each result carries the header and the
// closing "end" that Expected adds around the row's lines.
std::string Dump(const DfmValue& value) {
  return dfm::WriteText(dfmtest::WithProperty(value));
}

// Holds the frame in one place. For "  P = -24\n" it returns "object O: T\n  P = -24\nend\n", the
// complete output for that row.
std::string Expected(const std::string& lines) {
  return "object O: T\n" + lines + "end\n";
}

// Spells out long runs in expected text. A 32-byte binary line is "AB" 32 times, 64 hex digits in
// all, while 64 coded bytes are "#231" 64 times, 256 characters that still fit one piece because
// the cut counts bytes of the value.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Exactly 64 bytes, the longest string the rows expect on the property's own line. Adding "!"
// makes 65, which moves the text to the next line and cuts it after byte 64. It must stay defined
// above the table, whose rows read it while they are being initialised.
const std::string k64 = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// clang-format off
const DumpRow kDumps[] = {
    {"Integer", DfmValue::MakeInteger(-24), "  P = -24\n"},
    {"Int64BeyondInt32InDecimal", DfmValue::MakeInt64(5000000000), "  P = 5000000000\n"},
    {"SmallInt64KeepsItsWidthAsSixteenHexDigits", DfmValue::MakeInt64(7), "  P = $0000000000000007\n"},
    {"NegativeSmallInt64", DfmValue::MakeInt64(-2), "  P = $FFFFFFFFFFFFFFFE\n"},
    {"ExtendedShortestDigits", DfmValue::MakeExtended(0.1L), "  P = 0.1\n"},
    {"WholeExtendedKeepsAPoint", DfmValue::MakeExtended(1.0L), "  P = 1.0\n"},
    {"LargeExtendedInExponentForm", DfmValue::MakeExtended(1e20L), "  P = 1e+20\n"},
    {"NegativeZero", DfmValue::MakeExtended(-0.0L), "  P = -0.0\n"},
    {"SingleWithSuffix", DfmValue::MakeSingle(0.1f), "  P = 0.1s\n"},
    {"DoubleWithSuffix", DfmValue::MakeDouble(0.1 + 0.2), "  P = 0.30000000000000004r\n"},
    {"DateWithSuffix", DfmValue::MakeDate(45000.0), "  P = 45000.0d\n"},
    {"CurrencyExact", DfmValue::MakeCurrency(125000), "  P = 12.5c\n"},
    {"CurrencyWhole", DfmValue::MakeCurrency(50000), "  P = 5.0c\n"},
    {"CurrencySmallestNegative", DfmValue::MakeCurrency(-1), "  P = -0.0001c\n"},
    {"CurrencyBottom", DfmValue::MakeCurrency(INT64_MIN), "  P = -922337203685477.5808c\n"},
    {"EmptyString", DfmValue::MakeString(""), "  P = ''\n"},
    {"QuoteDoubled", DfmValue::MakeString("It's"), "  P = 'It''s'\n"},
    {"ControlAndHighBytesAsCodes", DfmValue::MakeString("a\r\n\x7F\xE7z"), "  P = 'a'#13#10#127#231'z'\n"},
    {"OnlyCodes", DfmValue::MakeString("\xE7\xE3"), "  P = #231#227\n"},
    {"SixtyFourBytesStayOnTheLine", DfmValue::MakeString(k64), "  P = '" + k64 + "'\n"},
    {"SixtyFiveBytesStartOnTheNextLine", DfmValue::MakeString(k64 + "!"), "  P =\n    '" + k64 + "' +\n    '!'\n"},
    {"CodesCountAsOneByteWhenCutting", DfmValue::MakeString(std::string(64, '\xE7') + "x"),
     "  P =\n    " + Repeat("#231", 64) + " +\n    'x'\n"},
    {"WStringWithAHighCodeNeedsNoSuffix", DfmValue::MakeWString(u"\u20ac5"), "  P = #8364'5'\n"},
    {"WStringOfLowCodesGetsSuffixW", DfmValue::MakeWString(u"pre\u00e7o"), "  P = 'pre'#231'o'w\n"},
    {"EmptyWString", DfmValue::MakeWString(u""), "  P = ''w\n"},
    {"WStringLoneSurrogateAsItsUnit", DfmValue::MakeWString(std::u16string(1, char16_t(0xDC00))), "  P = #56320\n"},
    {"Utf8StringAsCodePointsWithSuffixU", DfmValue::MakeUtf8String("A\xC3\xA7\xF0\x9F\x98\x80"), "  P = 'A'#231#128512u\n"},
    {"Ident", DfmValue::MakeIdent("frmOther.Edit1"), "  P = frmOther.Edit1\n"},
    {"Booleans", DfmValue::MakeBool(true), "  P = True\n"},
    {"Nil", DfmValue::MakeNil(), "  P = nil\n"},
    {"Set", DfmValue::MakeSet({"fsBold", "fsItalic"}), "  P = [fsBold, fsItalic]\n"},
    {"EmptySet", DfmValue::MakeSet({}), "  P = []\n"},
    {"ListClosesOnTheLastItem", DfmValue::MakeList({DfmValue::MakeString("a"), DfmValue::MakeInteger(1)}),
     "  P = (\n    'a'\n    1)\n"},
    {"EmptyList", DfmValue::MakeList({}), "  P = ()\n"},
    {"NestedList", DfmValue::MakeList({DfmValue::MakeList({DfmValue::MakeInteger(3)})}), "  P = (\n    (\n      3))\n"},
    {"LongStringInAListContinuesIndented", DfmValue::MakeList({DfmValue::MakeString(k64 + "!")}),
     "  P = (\n    '" + k64 + "' +\n      '!')\n"},
    {"BinaryOf32BytesIsOneLine", DfmValue::MakeBinary(std::string(32, '\xAB')),
     "  P = {\n    " + Repeat("AB", 32) + "}\n"},
    {"BinaryOf33BytesTakesTwoLines", DfmValue::MakeBinary(std::string(32, '\x01') + "\xFE"),
     "  P = {\n    " + Repeat("01", 32) + "\n    FE}\n"},
    {"EmptyBinary", DfmValue::MakeBinary(""), "  P = {}\n"},
    {"Collection", DfmValue::MakeCollection({DfmCollectionItem{std::nullopt, {{"Width", DfmValue::MakeInteger(10)},
                                                                               {"Title.Caption", DfmValue::MakeString(k64 + "!")}}},
                                             DfmCollectionItem{3, {}}}),
     "  P = <\n"
     "    item\n"
     "      Width = 10\n"
     "      Title.Caption =\n"
     "        '" + k64 + "' +\n"
     "        '!'\n"
     "    end\n"
     "    item [3]\n"
     "    end>\n"},
    {"EmptyCollection", DfmValue::MakeCollection({}), "  P = <>\n"},
};
// clang-format on

}  // namespace

class CanonicalDump : public ::testing::TestWithParam<DumpRow> {};

// Compares the full text, so spacing, line breaks and suffixes all count. For instance, currency
// is held in ten-thousandths: 125000 comes out as 12.5c and -1 as -0.0001c. An Int64 of 7 takes
// sixteen hex digits, whereas 5000000000, which no 32-bit integer can hold, stays in decimal.
TEST_P(CanonicalDump, WritesTheValueInTheCanonicalStyle) {
  EXPECT_EQ(Dump(GetParam().value), Expected(GetParam().text));
}

TEST_P(CanonicalDump, ReadsBackToTheSameValue) {
  const DfmObject back = dfm::ParseText(Dump(GetParam().value));
  // Stops the test here on a wrong count, because the next line indexes the first element without
  // a bounds check.
  ASSERT_EQ(back.properties.size(), 1u);
  EXPECT_EQ(back.properties[0].value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(WriteText, CanonicalDump, ::testing::ValuesIn(kDumps),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds one tree that shows each header form: named, unnamed, inherited with a position, and
// inline. Each level of nesting adds two spaces, and "end" lines up with its own header.
TEST(WriteText, ObjectHeadersAndIndentation) {
  DfmObject root;
  root.className = "TForm1";
  root.name = "Form1";
  root.properties.push_back({"Left", DfmValue::MakeInteger(0)});
  DfmObject unnamed;
  unnamed.className = "TTimer";
  DfmObject panel;
  panel.className = "TPanel";
  panel.name = "Panel1";
  // The two flags are independent bits. The first changes the keyword to "inherited", and the
  // second goes with childPos, which appears as [2] after the class name.
  panel.flags = DfmObject::kInherited | DfmObject::kChildPos;
  panel.childPos = 2;
  DfmObject frame;
  frame.className = "TFrame1";
  frame.name = "Frame1";
  frame.flags = DfmObject::kInline;
  frame.properties.push_back({"Font.Style", DfmValue::MakeSet({"fsBold"})});
  // The frame is copied into the panel here, so its properties must be set before this line. The
  // same holds for the panel before it goes into the root.
  panel.children.push_back(frame);
  root.children = {unnamed, panel};
  EXPECT_EQ(dfm::WriteText(root),
            "object Form1: TForm1\n"
            "  Left = 0\n"
            "  object TTimer\n"
            "  end\n"
            "  inherited Panel1: TPanel [2]\n"
            "    inline Frame1: TFrame1\n"
            "      Font.Style = [fsBold]\n"
            "    end\n"
            "  end\n"
            "end\n");
}

// Shortest-digit output is only acceptable if it loses nothing, so this takes values where a digit
// too few would show: the largest and smallest magnitudes, thirds, and one plus epsilon.
TEST(WriteText, EveryFloatReadsBackToTheSameBits) {
  using LD = std::numeric_limits<long double>;
  using D = std::numeric_limits<double>;
  using F = std::numeric_limits<float>;
  // Each kind of float has its own precision and needs its own rows. The single 16777216 is 2 to
  // the 24th, where a float's whole numbers stop being consecutive.
  const DfmValue values[] = {
      DfmValue::MakeExtended(LD::max()),
      DfmValue::MakeExtended(-LD::min()),
      DfmValue::MakeExtended(LD::denorm_min()),
      DfmValue::MakeExtended(LD::denorm_min() * 12345),
      DfmValue::MakeExtended(1.0L / 3),
      DfmValue::MakeExtended(LD::epsilon() + 1),
      DfmValue::MakeDouble(D::max()),
      DfmValue::MakeDouble(D::denorm_min()),
      DfmValue::MakeDouble(1.0 / 3),
      DfmValue::MakeDate(-693593.75),
      DfmValue::MakeSingle(F::max()),
      DfmValue::MakeSingle(F::denorm_min()),
      DfmValue::MakeSingle(1.0f / 3),
      DfmValue::MakeSingle(16777216.0f),
  };
  for (const DfmValue& v : values) {
    const std::string text = Dump(v);
    // Adds the written text to a failure message, since the loop would otherwise not show which
    // value broke.
    SCOPED_TRACE(text);
    // The checked at(0) throws if the parser returned no property, which GoogleTest reports as a
    // failure.
    const DfmValue back = dfm::ParseText(text).properties.at(0).value;
    EXPECT_EQ(back, v);
    // Compares the stored bytes as well as the values, so an encoding that changes on the way
    // through text is caught.
    EXPECT_EQ(back.extendedBytes, v.extendedBytes);
  }
}
