/*
 * Puts the text parser through single values, object headers, line ends, malformed input and
 * nesting. Two tables carry most of the cases, one test per row. A value row is wrapped in a small
 * object by ParseValue and compared with a value built in code. A malformed row gives the line,
 * the column and a piece of the Portuguese message that the EReadError must contain, so moving the
 * reported position breaks these tests as surely as accepting the input.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmText.h"
#include "rtl/EReadError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using dfm::DfmCollectionItem;
using dfm::DfmObject;
using dfm::DfmValue;
using ::testing::HasSubstr;

namespace {

// Puts the text after "P = " in an otherwise empty object, so it may run over several lines. The
// size check catches text that spills into a second property. When no property came out, an empty
// value is returned so that the caller's comparison still runs without indexing into nothing.
DfmValue ParseValue(const std::string& value) {
  const DfmObject object = dfm::ParseText("object O: T\n  P = " + value + "\nend\n");
  EXPECT_EQ(object.properties.size(), 1u);
  return object.properties.empty() ? DfmValue() : object.properties[0].value;
}

// The expected reals are written with L or f literals, so they are rounded once, at the precision
// of their kind. Going through double would give a different 0.1 for Extended.
struct ValueRow {
  const char* name;
  std::string text;
  DfmValue value;
};

// clang-format off
const ValueRow kValues[] = {
    {"DecimalInteger", "725", DfmValue::MakeInteger(725)},
    {"NegativeFontHeight", "-24", DfmValue::MakeInteger(-24)},
    {"HexColour", "$00CC5B2C", DfmValue::MakeInteger(0xCC5B2C)},
    {"HexOfEightDigitsIsA32BitPattern", "$FFFFFFFF", DfmValue::MakeInteger(-1)},
    {"HexOfNineDigitsIsInt64", "$000000001", DfmValue::MakeInt64(1)},
    {"HexOfSixteenDigitsIsInt64", "$FFFFFFFFFFFFFFFE", DfmValue::MakeInt64(-2)},
    {"DecimalBeyond32BitsIsInt64", "-5000000000", DfmValue::MakeInteger(-5000000000)},
    {"DecimalInt64Bottom", "-9223372036854775808", DfmValue::MakeInteger(INT64_MIN)},
    {"PointMakesExtended", "0.1", DfmValue::MakeExtended(0.1L)},
    {"ExponentMakesExtended", "1e+20", DfmValue::MakeExtended(1e20L)},
    {"NegativeExponent", "-2.5E-3", DfmValue::MakeExtended(-2.5e-3L)},
    {"ExtendedDenormal", "4e-4951", DfmValue::MakeExtended(std::numeric_limits<long double>::denorm_min())},
    {"SuffixSMakesSingle", "0.1s", DfmValue::MakeSingle(0.1f)},
    {"SuffixInUpperCase", "1.5S", DfmValue::MakeSingle(1.5f)},
    {"SuffixROnAnIntegerMakesDouble", "3r", DfmValue::MakeDouble(3.0)},
    {"SuffixDMakesDate", "45000.25d", DfmValue::MakeDate(45000.25)},
    {"SuffixCMakesExactCurrency", "12.5c", DfmValue::MakeCurrency(125000)},
    {"CurrencySmallestStep", "-0.0001c", DfmValue::MakeCurrency(-1)},
    {"CurrencyTrailingZerosBeyondFourDecimals", "1.500000c", DfmValue::MakeCurrency(15000)},
    {"CurrencyBottom", "-922337203685477.5808c", DfmValue::MakeCurrency(INT64_MIN)},
    {"QuotedRun", "'Exemplo'", DfmValue::MakeString("Exemplo")},
    {"EmptyString", "''", DfmValue::MakeString("")},
    {"DoubledQuote", "'It''s'", DfmValue::MakeString("It's")},
    {"CodesBetweenRuns", "'Exemplo'#231#227'o'", DfmValue::MakeString("Exemplo\xE7\xE3o")},
    {"CodeZero", "#0", DfmValue::MakeString(std::string(1, '\0'))},
    {"Code128IsTheByteNotU0080", "#128", DfmValue::MakeString("\x80")},
    {"Windows1252BytesInARunStayBytes", "'pre\xE7o \x80'", DfmValue::MakeString("pre\xE7o \x80")},
    {"PlusJoinsAcrossLines", "'ab' +\n    'cd' + #33", DfmValue::MakeString("abcd!")},
    {"LongTextIsLString", "'" + std::string(200, 'x') + "' + '" + std::string(100, 'y') + "'",
     DfmValue::MakeString(std::string(200, 'x') + std::string(100, 'y'))},
    {"CodeAbove255MakesWString", "'pre'#231'o '#8364", DfmValue::MakeWString(u"pre\u00e7o \u20ac")},
    {"QuotedBytesInAWStringAreWindows1252", "#8364'\x80\xE7'", DfmValue::MakeWString(u"\u20ac\u20ac\u00e7")},
    {"SuffixWMakesWString", "'plain'w", DfmValue::MakeWString(u"plain")},
    {"CodeBeyondTheBmpIsASurrogatePair", "#128512", DfmValue::MakeWString(u"\U0001F600")},
    {"SuffixUMakesUtf8", "'A'#231#8364#128512u", DfmValue::MakeUtf8String("A\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80")},
    {"SuffixOnALaterPieceCounts", "'a' +\n 'b'w", DfmValue::MakeWString(u"ab")},
    {"Ident", "alClient", DfmValue::MakeIdent("alClient")},
    {"DottedIdent", "frmOther.Edit1", DfmValue::MakeIdent("frmOther.Edit1")},
    {"TrueInAnyCase", "TRUE", DfmValue::MakeBool(true)},
    {"False", "False", DfmValue::MakeBool(false)},
    {"NilInAnyCase", "Nil", DfmValue::MakeNil()},
    {"Set", "[fsBold, fsItalic]", DfmValue::MakeSet({"fsBold", "fsItalic"})},
    {"EmptySet", "[]", DfmValue::MakeSet({})},
    {"ListOfMixedItems", "(\n 'a'\n 1\n (\n  ))", DfmValue::MakeList({DfmValue::MakeString("a"), DfmValue::MakeInteger(1), DfmValue::MakeList({})})},
    {"BinaryPairsAcrossLinesInEitherCase", "{0a0B\n   cd \t EF}", DfmValue::MakeBinary("\x0A\x0B\xCD\xEF")},
    {"EmptyBinary", "{ }", DfmValue::MakeBinary("")},
    {"CollectionWithOrder", "<\n item\n  Width = 10\n end\n item [3]\n end>",
     DfmValue::MakeCollection({DfmCollectionItem{std::nullopt, {{"Width", DfmValue::MakeInteger(10)}}},
                               DfmCollectionItem{3, {}}})},
    {"EmptyCollection", "<>", DfmValue::MakeCollection({})},
};
// clang-format on

}  // namespace

// Numbers choose their kind by spelling. Up to eight hex digits are a 32-bit pattern, so $FFFFFFFF
// is -1; nine or more make Int64 even for a small number, as in $000000001. A point or an exponent
// makes Extended, and a suffix overrides that: s Single, r Double, d Date, c Currency. Currency is
// scaled exactly, 12.5c giving 125000, and digits past the fourth decimal are accepted only when
// they are zeros: 1.500000c gives 15000.
class TextValue : public ::testing::TestWithParam<ValueRow> {};

// Codes up to 255 are bytes, so #128 is byte 0x80. One code above 255 makes the entire string
// wide, and its quoted bytes are then decoded as Windows-1252: after #8364, a quoted 0x80 becomes
// another euro sign. A w or u suffix also counts for the entire string, even on a later piece
// joined with '+'. This means the kind is known only once the last piece has been read.
TEST_P(TextValue, ParsesToItsValue) {
  EXPECT_EQ(ParseValue(GetParam().text), GetParam().value);
}

// Row names end up in test names, so a duplicate or a space in one is an error in GoogleTest.
INSTANTIATE_TEST_SUITE_P(ParseText, TextValue, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Keywords are matched in any case, as OBJECT and End show. A header with a single word gives the
// class and leaves the name empty. The position in brackets may be negative and sets kChildPos
// beside the flag from the keyword.
TEST(ParseText, ObjectHeadersGiveNameClassFlagsAndPosition) {
  const DfmObject form = dfm::ParseText(
      "OBJECT frm: TForm\n"
      "  Font.Name = 'Arial'\n"
      "  object TTimer\n"
      "  End\n"
      "  inherited Panel1: TPanel [2]\n"
      "    inline Frame1: TFrame1 [-1]\n"
      "    end\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(form.className, "TForm");
  EXPECT_EQ(form.name, "frm");
  // A plain "object" without brackets sets no flag at all.
  EXPECT_EQ(form.flags, 0);
  ASSERT_EQ(form.properties.size(), 1u);
  EXPECT_EQ(form.properties[0].name, "Font.Name");
  // ASSERT, because the lines below index into the children.
  ASSERT_EQ(form.children.size(), 2u);
  EXPECT_EQ(form.children[0].className, "TTimer");
  EXPECT_EQ(form.children[0].name, "");
  const DfmObject& panel = form.children[1];
  EXPECT_EQ(panel.flags, DfmObject::kInherited | DfmObject::kChildPos);
  EXPECT_EQ(panel.childPos, 2);
  ASSERT_EQ(panel.children.size(), 1u);
  EXPECT_EQ(panel.children[0].flags, DfmObject::kInline | DfmObject::kChildPos);
  EXPECT_EQ(panel.children[0].childPos, -1);
}

TEST(ParseText, CrLfLineEndsAndTabsReadLikeLfAndSpaces) {
  const std::string lf = dfmtest::Fixture("Sample.dfm");
  std::string crlf;
  // Turns each space into a tab, even inside quoted strings, so the two trees differ in their
  // texts. That leaves the number of children as the thing to compare.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : c == ' ' ? std::string("\t") : std::string(1, c);
  // Tabs inside quoted runs would change the strings; the fixture's runs hold spaces.
  EXPECT_EQ(dfm::ParseText(crlf).children.size(), dfm::ParseText(lf).children.size());
  std::string crlfOnly;
  for (char c : lf) crlfOnly += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // With only the line ends changed the trees must be equal. A quoted run can't cross a line end,
  // so no string picks up the added carriage return.
  EXPECT_EQ(dfm::ParseText(crlfOnly), dfm::ParseText(lf));
}

namespace {

// Lines and columns count from 1. The words are a fragment of the message, enough to tell which
// rule refused the text.
struct MalformedText {
  const char* name;
  std::string text;
  int line;
  int column;
  const char* words;
};

// clang-format off
const MalformedText kMalformed[] = {
    {"EmptyText", "", 1, 1, "esperado 'object', 'inherited' ou 'inline', encontrado o fim do texto"},
    {"NotAnObject", "form A: T\nend\n", 1, 1, "esperado 'object'"},
    {"MissingClassAfterColon", "object A: [1]\nend\n", 1, 11, "o nome da classe após ':', encontrado '['"},
    {"KeywordAsClassName", "object A:\nend\n", 2, 1, "o nome da classe após ':', encontrado 'end'"},
    {"MissingEquals", "object A: T\n  Left 10\nend\n", 2, 8, "esperado '=' após o nome da propriedade"},
    {"MissingValue", "object A: T\n  Left =\nend\n", 3, 1, "esperado um valor, encontrado 'end'"},
    {"MissingEndAtEndOfText", "object A: T\n  Left = 1\n", 3, 1, "'end', encontrado o fim do texto"},
    {"PropertyAfterChild", "object A: T\n  object B: T\n  end\n  Left = 1\nend\n", 4, 3, "as propriedades vêm antes"},
    {"TextAfterTheRootEnd", "object A: T\nend\nobject B: T\nend\n", 3, 1, "após o 'end' do objeto raiz"},
    {"UnterminatedString", "object A: T\n  Caption = 'abc\nend\n", 2, 13, "apóstrofo"},
    {"HashWithoutDigits", "object A: T\n  Caption = 'a'#\nend\n", 2, 17, "código decimal"},
    {"CodeAboveUnicode", "object A: T\n  Caption = #1114112\nend\n", 2, 13, "acima de 1114111"},
    {"PlusWithoutString", "object A: T\n  Caption = 'a' +\n    1\nend\n", 3, 5, "um texto após '+'"},
    {"ConflictingStringSuffixes", "object A: T\n  Caption = 'a'w + 'b'u\nend\n", 2, 20, "tipos diferentes"},
    {"SurrogateInUtf8", "object A: T\n  Caption = 'a'#55296u\nend\n", 2, 16, "substituto"},
    {"UnknownStringSuffix", "object A: T\n  Caption = 'a'x\nend\n", 2, 16, "após um texto"},
    {"IntegerBeyond64Bits", "object A: T\n  Tag = 9223372036854775808\nend\n", 2, 9, "fora dos limites de 64 bits"},
    {"HexOfSeventeenDigits", "object A: T\n  Tag = $10000000000000000\nend\n", 2, 9, "16 algarismos"},
    {"DollarWithoutDigits", "object A: T\n  Tag = $\nend\n", 2, 10, "hexadecimais"},
    {"MinusWithoutDigits", "object A: T\n  Tag = -x\nend\n", 2, 10, "algarismo após '-'"},
    {"ExponentWithoutDigits", "object A: T\n  Ratio = 1.5e+\nend\n", 2, 16, "expoente"},
    {"UnknownNumberSuffix", "object A: T\n  Tag = 12x\nend\n", 2, 11, "após um número"},
    {"ExtendedOverflow", "object A: T\n  Ratio = 1e5000\nend\n", 2, 11, "limites de Extended"},
    {"ExtendedUnderflowToZero", "object A: T\n  Ratio = 1e-5000\nend\n", 2, 11, "limites de Extended"},
    {"SingleOverflow", "object A: T\n  Ratio = 1e39s\nend\n", 2, 11, "limites de Single"},
    {"CurrencyWithFiveDecimals", "object A: T\n  Price = 1.00001c\nend\n", 2, 11, "4 casas decimais"},
    {"CurrencyWithExponent", "object A: T\n  Price = 1e3c\nend\n", 2, 11, "sem expoente"},
    {"CurrencyOverflow", "object A: T\n  Price = 922337203685477.5808c\nend\n", 2, 11, "limites de Currency"},
    {"NonAsciiByteOutsideStrings", "object A: T\n  Caption = \xE7\nend\n", 2, 13, "código 231"},
    {"NameEndingInADot", "object A: T\n  Font. = 1\nend\n", 2, 8, "nome após '.'"},
    {"NameLongerThan255Bytes", "object A: T\n  " + std::string(256, 'N') + " = 1\nend\n", 2, 3, "255 bytes"},
    {"DottedClassName", "object A: T.U\nend\n", 1, 11, "o nome da classe"},
    {"ChildPositionNotAnInteger", "object A: T [x]\nend\n", 1, 14, "um inteiro para a posição do filho"},
    {"ChildPositionBeyond32Bits", "object A: T [5000000000]\nend\n", 1, 14, "32 bits"},
    {"ChildPositionUnclosed", "object A: T [1\nend\n", 2, 1, "']'"},
    {"SetWithoutComma", "object A: T\n  Style = [a b]\nend\n", 2, 14, "',' ou ']'"},
    {"SetOfDottedNames", "object A: T\n  Style = [a.b]\nend\n", 2, 12, "elemento do conjunto"},
    {"UnclosedList", "object A: T\n  Items = (\n    'a'\n", 4, 1, "')' no fim da lista"},
    {"OddHexDigit", "object A: T\n  Data = {\n    ABC}\nend\n", 3, 8, "segundo algarismo"},
    {"NonHexInBinary", "object A: T\n  Data = {AG}\nend\n", 2, 12, "esperado o segundo"},
    {"BinaryNotClosed", "object A: T\n  Data = {\n    AB\n", 2, 10, "sem o '}'"},
    {"CollectionWithoutItem", "object A: T\n  Cols = <\n    Width = 1\n  >\nend\n", 3, 5, "'item' ou '>'"},
    {"CollectionItemWithoutEnd", "object A: T\n  Cols = <\n    item\n    >\nend\n", 4, 5, "'end' no item"},
};
// clang-format on

}  // namespace

// The position depends on the fault. A number out of range is reported at its first character,
// column 9 in "  Tag = 9223372036854775808", but a bad suffix at the suffix itself, column 11 in "
// Tag = 12x". A missing token is reported where the next one starts, often on the following line,
// and a string left open at its opening apostrophe.
class MalformedFormText : public ::testing::TestWithParam<MalformedText> {};

// Several rows are the near side of a value accepted in the other table. 9223372036854775808 is
// refused while the same digits with a minus are valid, so the sign has to be known before the
// range is checked. 1e-5000 is refused because it would round to zero, while 4e-4951 still rounds
// to the smallest denormal. Dotted names are fine for properties and idents, but not for a class
// or a set element.
TEST_P(MalformedFormText, IsRejectedWithItsLineAndColumn) {
  const MalformedText& row = GetParam();
  try {
    dfm::ParseText(row.text);
    // Runs only if the parser took the text. It ends the test, and another exception type would
    // pass the catch below and fail it as well.
    FAIL() << "accepted";
  } catch (const EReadError& e) {
    // The colon closes the number, so an expected column 1 can't match a reported column 13.
    EXPECT_THAT(e.what(),
                HasSubstr("linha " + std::to_string(row.line) + ", coluna " + std::to_string(row.column) + ":"));
    EXPECT_THAT(e.what(), HasSubstr(row.words));
  }
}

INSTANTIATE_TEST_SUITE_P(ParseText, MalformedFormText, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries the limit from both sides: exactly kMaxNesting objects must give the full tree, and one
// more must be refused. Accepting the first matters as much as refusing the second, because
// EveryKind in the round-trip tests builds a tree of just that depth.
TEST(ParseText, NestingStopsAtTheLimit) {
  EXPECT_EQ(dfm::ParseText(dfmtest::NestedObjectsText(dfm::kMaxNesting)), dfmtest::NestedObjects(dfm::kMaxNesting));
  EXPECT_THROW(dfm::ParseText(dfmtest::NestedObjectsText(dfm::kMaxNesting + 1)), EReadError);

  // Lists a hundred thousand deep must not exhaust the stack.
  const std::string hostile = "object A: T\n  P = " + std::string(100000, '(') + std::string(100000, ')') + "\nend\n";
  // The brackets are balanced, so depth is the only fault in this text. The parser has to refuse
  // it on the way in, at the first level too many; finding out after descending through all the
  // lists would be too late.
  try {
    dfm::ParseText(hostile);
    FAIL() << "accepted";
  } catch (const EReadError& e) {
    // Lists count toward the same limit as objects. The '(' at level n stands at column n + 5, so
    // level 65 is at column 70. That number fits a limit of 64 and has to change together with
    // kMaxNesting.
    EXPECT_THAT(e.what(), HasSubstr("aninhamento"));
    // The root is level 1 and the first '(' (column 7) level 2, so the 64th is one too deep.
    EXPECT_THAT(e.what(), HasSubstr("linha 2, coluna 70:"));
  }
}
