/*
 * Reads and replaces hex blocks in form text and checks that exactly the named object's own
 * property is touched. Most tests share one nested fixture, and the replacements work on copies,
 * so it stays the same throughout. Missing targets and malformed blocks must raise EReadError from
 * reading and replacing alike.
 */
#include "DfmBinaryProperty.h"

#include <gtest/gtest.h>

#include "dfm/DfmText.h"
#include "rtl/EReadError.h"

namespace {

// Two keys with pictures, and a panel with a child that has a block of the same name, so a search
// that ignores nesting or object boundaries finds the wrong block. In the canonical form, as the
// form source is kept.
const QByteArray Form =
    "object frm: TForm\n"
    "  Caption = 'x'\n"
    "  object pnl: TPanel\n"
    "    Glyph.Data = {\n"
    "      0102030A0B}\n"
    "    object btnInner: TBtn\n"
    "      Glyph.Data = {\n"
    "        CAFE}\n"
    "    end\n"
    "  end\n"
    "  object btnA: TBtn\n"
    "    Left = 1\n"
    "    Glyph.Data = {\n"
    "      00112233}\n"
    "    GlyphDisabled.Data = {\n"
    "      44556677}\n"
    "  end\n"
    "  object btnAB: TBtn\n"
    "    Glyph.Data = {\n"
    "      8899}\n"
    "  end\n"
    "end\n";

}  // namespace

// The replacement tests compare text byte for byte with canonical output, so the fixture must
// itself survive parsing and writing unchanged.
TEST(DfmBinaryProperty, TheFixtureIsCanonical) {
  const std::string text(Form.constData(), std::size_t(Form.size()));
  EXPECT_EQ(dfm::WriteText(dfm::ParseText(text)), text);
}

// Covers a name that is the beginning of another (btnA and btnAB), two blocks in one object, and a
// child's block as well as its parent's.
TEST(DfmBinaryProperty, ReadsTheNamedObjectsOwnBlock) {
  EXPECT_EQ(DfmBinaryProperty::read(Form, "btnA", "Glyph.Data").toHex(), "00112233");
  EXPECT_EQ(DfmBinaryProperty::read(Form, "btnA", "GlyphDisabled.Data").toHex(), "44556677");
  EXPECT_EQ(DfmBinaryProperty::read(Form, "btnAB", "Glyph.Data").toHex(), "8899");
  EXPECT_EQ(DfmBinaryProperty::read(Form, "btnInner", "Glyph.Data").toHex(), "cafe");
  EXPECT_EQ(DfmBinaryProperty::read(Form, "pnl", "Glyph.Data").toHex(), "0102030a0b");
}

TEST(DfmBinaryProperty, ReadsHexInEitherCaseAcrossLines) {
  // White space may stand between pairs of digits, and the closing brace may follow the last pair
  // directly.
  EXPECT_EQ(
      DfmBinaryProperty::read("object a: T\n  Glyph.Data = {0102 03\n    0a0B}\nend\n", "a", "Glyph.Data").toHex(),
      "0102030a0b");
}

TEST(DfmBinaryProperty, ReplaceWritesTheCanonicalBlockAndNothingElse) {
  QByteArray data;
  // Forty bytes, A0 to C7, need two lines: 32 bytes on the first and the remaining 8 on the
  // second.
  for (int i = 0; i < 40; ++i) data.append(char(0xA0 + i));
  const QByteArray out = DfmBinaryProperty::replace(Form, "btnA", "Glyph.Data", data);

  // The searched text includes the digits 00112233, which occur once in the fixture, so only
  // btnA's block changes in the expected result.
  QByteArray expected = Form;
  expected.replace("    Glyph.Data = {\n      00112233}\n",
                   "    Glyph.Data = {\n"
                   "      A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\n"
                   "      C0C1C2C3C4C5C6C7}\n");
  EXPECT_EQ(out, expected);
  EXPECT_EQ(DfmBinaryProperty::read(out, "btnA", "Glyph.Data"), data);
}

TEST(DfmBinaryProperty, ReplaceOfAFullLineEndsWithTheBraceOnThatLine) {
  // Exactly 32 bytes fill one line with 64 digits, the boundary at which a writer could add an
  // empty line before the brace.
  const QByteArray data(32, '\x11');
  const QByteArray out = DfmBinaryProperty::replace(Form, "btnAB", "Glyph.Data", data);
  EXPECT_TRUE(out.contains("  object btnAB: TBtn\n    Glyph.Data = {\n      " + QByteArray(64, '1') + "}\n  end\n"));
}

TEST(DfmBinaryProperty, ReplaceOfAParentSkipsItsChildrensBlocks) {
  // The length is given so that the array holds the single byte FF. The child's block must follow
  // unchanged, still in its place.
  const QByteArray out = DfmBinaryProperty::replace(Form, "pnl", "Glyph.Data", QByteArray("\xFF", 1));
  EXPECT_TRUE(
      out.contains("    Glyph.Data = {\n      FF}\n    object btnInner: TBtn\n      Glyph.Data = {\n        CAFE}\n"))
      << out.constData();
}

TEST(DfmBinaryProperty, MalformedOrMissingBlocksAreErrors) {
  // Each row breaks one rule. The split pair, 0 011, has an even number of digits, so counting
  // them is not enough to reject it.
  struct Row {
    const char* why;
    QByteArray text;
    const char* object;
    const char* property;
  } rows[] = {
      {"no such object", Form, "btnB", "Glyph.Data"},
      {"object name is only a prefix", Form, "btn", "Glyph.Data"},
      {"object lacks the property", Form, "frm", "Glyph.Data"},
      {"property of another object", Form, "btnAB", "GlyphDisabled.Data"},
      {"property is not binary data", Form, "btnA", "Left"},
      {"unterminated block", "object a: T\n  Glyph.Data = {\n    0011\nend\n", "a", "Glyph.Data"},
      {"odd number of digits", "object a: T\n  Glyph.Data = {\n    001}\nend\n", "a", "Glyph.Data"},
      {"not a hex digit", "object a: T\n  Glyph.Data = {\n    00G1}\nend\n", "a", "Glyph.Data"},
      {"pair split by white space", "object a: T\n  Glyph.Data = {\n    0 011}\nend\n", "a", "Glyph.Data"},
      {"object never ends", "object a: T\n  Left = 1\n", "a", "Glyph.Data"},
  };
  for (const Row& row : rows) {
    EXPECT_THROW(DfmBinaryProperty::read(row.text, row.object, row.property), EReadError) << row.why;
    // Replacing must fail on the same input as reading, even though the old content is about to be
    // discarded.
    EXPECT_THROW(DfmBinaryProperty::replace(row.text, row.object, row.property, "\x01"), EReadError) << row.why;
  }
}

TEST(DfmBinaryProperty, ErrorNamesObjectAndProperty) {
  try {
    DfmBinaryProperty::read(Form, "btnB", "Glyph.Data");
    // Reached only if nothing was thrown; an exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("btnB.Glyph.Data"), std::string::npos) << e.what();
  }
}
