/*
 * Checks the conversion between Windows-1252 bytes and Unicode, both for single characters and for
 * whole AnsiString values, as well as letter case. Round trips over the 256 bytes show that the
 * two directions agree with each other, and Qt's decoder and explicit tables tie them to outside
 * references. Two conversions from Unicode are compared: FromUnicode replaces what the code page
 * lacks with a question mark, while TryFromUnicode refuses the text and leaves its target alone.
 */
#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"
#include "rtl/Windows1252.h"

#include <QChar>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// The first byte is NUL, so the text is built as a std::string, which carries its length; a plain
// C string would end before the first character.
AnsiString AllBytes() {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b) bytes += char(b);
  return AnsiString(std::move(bytes));
}

TEST(Windows1252, EveryByteRoundTripsThroughUnicodeAndUtf8) {
  const AnsiString all = AllBytes();
  const QString unicode = all.ToUnicode();
  // Each byte maps to exactly one UTF-16 unit, which also lets other tests index the result by
  // byte value.
  ASSERT_EQ(unicode.size(), 256);
  EXPECT_EQ(AnsiString::FromUnicode(unicode), all);
  AnsiString strict;
  ASSERT_TRUE(AnsiString::TryFromUnicode(unicode, strict));
  EXPECT_EQ(strict, all);
  EXPECT_EQ(AnsiString::FromUtf8(all.ToUtf8()), all);
  // Qt decodes the UTF-8 here, so an error made identically in ToUtf8 and FromUtf8 cannot cancel
  // itself out.
  EXPECT_EQ(QString::fromStdString(all.ToUtf8()), unicode);
}

// Outside 0x80 to 0x9F the code page matches Latin-1, where the byte value is the code point.
TEST(Windows1252, BytesOutsideTheHighBlockAreTheirOwnCodePoints) {
  for (int b = 0; b < 256; ++b) {
    if (b >= 0x80 && b <= 0x9F) continue;
    EXPECT_EQ(int(Windows1252::ToUnicode((unsigned char)b)), b) << "byte " << b;
  }
}

// Qt's own decoder (built on ICU here) as an independent check of all 256 bytes.
TEST(Windows1252, AgreesWithQtDecoderOnEveryByte) {
  QStringDecoder decoder("windows-1252");
  // Which legacy encodings Qt offers depends on how it was built, so a missing decoder skips the
  // test and does not fail it.
  if (!decoder.isValid()) GTEST_SKIP() << "this Qt has no windows-1252 decoder";
  const AnsiString all = AllBytes();
  // The length is passed explicitly because the data begins with a NUL.
  const QString reference = decoder(QByteArrayView(all.c_str(), all.Length()));
  ASSERT_EQ(reference.size(), 256);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(int(all.ToUnicode()[b].unicode()), int(reference[b].unicode())) << "byte " << b;
}

// A single char16_t is enough, as the code page maps to no character outside the Basic
// Multilingual Plane.
struct HighByte {
  const char* name;
  unsigned char byte;
  char16_t codePoint;
};

// Undefined bytes map to the control with the same number, so 0x81 becomes U+0081 and no byte is
// lost in a round trip. The last rows leave the high block to cover ordinary Latin-1 positions.
const HighByte kHighBlock[] = {
    {"euro_sign", 0x80, u'\u20AC'},
    {"low_single_quote", 0x82, u'\u201A'},
    {"f_with_hook", 0x83, u'\u0192'},
    {"low_double_quote", 0x84, u'\u201E'},
    {"ellipsis", 0x85, u'\u2026'},
    {"dagger", 0x86, u'\u2020'},
    {"double_dagger", 0x87, u'\u2021'},
    {"circumflex_modifier", 0x88, u'\u02C6'},
    {"per_mille", 0x89, u'\u2030'},
    {"S_caron", 0x8A, u'\u0160'},
    {"single_left_angle_quote", 0x8B, u'\u2039'},
    {"OE_ligature", 0x8C, u'\u0152'},
    {"Z_caron", 0x8E, u'\u017D'},
    {"left_single_quote", 0x91, u'\u2018'},
    {"right_single_quote", 0x92, u'\u2019'},
    {"left_double_quote", 0x93, u'\u201C'},
    {"right_double_quote", 0x94, u'\u201D'},
    {"bullet", 0x95, u'\u2022'},
    {"en_dash", 0x96, u'\u2013'},
    {"em_dash", 0x97, u'\u2014'},
    {"small_tilde", 0x98, u'\u02DC'},
    {"trade_mark", 0x99, u'\u2122'},
    {"s_caron", 0x9A, u'\u0161'},
    {"single_right_angle_quote", 0x9B, u'\u203A'},
    {"oe_ligature", 0x9C, u'\u0153'},
    {"z_caron", 0x9E, u'\u017E'},
    {"Y_diaeresis", 0x9F, u'\u0178'},
    // The five bytes the code page leaves undefined: their own C1 control.
    {"undefined_0x81", 0x81, u'\u0081'},
    {"undefined_0x8D", 0x8D, u'\u008D'},
    {"undefined_0x8F", 0x8F, u'\u008F'},
    {"undefined_0x90", 0x90, u'\u0090'},
    {"undefined_0x9D", 0x9D, u'\u009D'},
    // Portuguese letters the till shows every day.
    {"C_cedilla", 0xC7, u'\u00C7'},
    {"c_cedilla", 0xE7, u'\u00E7'},
    {"a_tilde", 0xE3, u'\u00E3'},
    {"non_breaking_space", 0xA0, u'\u00A0'},
    {"y_diaeresis", 0xFF, u'\u00FF'},
};

class Windows1252Mapping : public ::testing::TestWithParam<HighByte> {};

TEST_P(Windows1252Mapping, MapsBothWays) {
  const HighByte& row = GetParam();
  EXPECT_EQ(int(Windows1252::ToUnicode(row.byte)), int(row.codePoint));
  // FromUnicode reports success in its return value and delivers the byte through the reference.
  // Where char is signed, 0x80 is stored as -128, so the byte is cast back to unsigned before it
  // is compared.
  char byte = 0;
  ASSERT_TRUE(Windows1252::FromUnicode(row.codePoint, byte));
  EXPECT_EQ((unsigned char)byte, row.byte);
  EXPECT_EQ(AnsiString::FromUnicode(QString(QChar(row.codePoint))), AnsiString(std::string(1, char(row.byte))));
}

INSTANTIATE_TEST_SUITE_P(CodePage, Windows1252Mapping, ::testing::ValuesIn(kHighBlock),
                         [](const auto& info) { return std::string(info.param.name); });

// Starting b just above a visits each pair once, 496 comparisons for 32 bytes.
TEST(Windows1252, AllThirtyTwoHighBytesAreDistinct) {
  // 27 defined + 5 undefined; a duplicate in the table would break the round trip.
  for (int a = 0x80; a <= 0x9F; ++a)
    for (int b = a + 1; b <= 0x9F; ++b)
      EXPECT_NE(Windows1252::ToUnicode((unsigned char)a), Windows1252::ToUnicode((unsigned char)b));
}

struct Unmapped {
  const char* name;
  QString text;
  const char* expected;  // what FromUnicode gives
};

// A replacement stands for one character, not one UTF-16 unit: the surrogate pair takes two units
// and gives a single question mark. A high surrogate without its partner gives one as well and
// must not swallow the z that follows.
const Unmapped kUnmapped[] = {
    // U+0080 is a C1 control, not the euro sign that byte 0x80 stands for.
    {"c1_control_whose_byte_is_the_euro", QString(QChar(0x0080)), "?"},
    {"c1_control_whose_byte_is_a_quote", QString(QChar(0x0082)), "?"},
    {"cjk_inside_text", QString::fromUtf8("A\u65E5B"), "A?B"},
    {"greek_mu_upper", QString(QChar(0x039C)), "?"},
    {"surrogate_pair_is_one_character", QString::fromUtf8("x\U0001F600y"), "x?y"},
    {"lone_high_surrogate", QString(QChar(0xD83D)) + QChar(u'z'), "?z"},
    {"lone_low_surrogate", QString(QChar(0xDE00)), "?"},
};

class Windows1252Unmapped : public ::testing::TestWithParam<Unmapped> {};

TEST_P(Windows1252Unmapped, BecomesQuestionMarkOrTryFails) {
  const Unmapped& row = GetParam();
  EXPECT_EQ(AnsiString::FromUnicode(row.text), AnsiString(row.expected));
  // The preset text exposes partial writes. In the row with A before the unmapped character, an
  // implementation that appended directly to out would already have changed it when the failure is
  // found.
  AnsiString out("kept");
  EXPECT_FALSE(AnsiString::TryFromUnicode(row.text, out));
  EXPECT_EQ(out, "kept") << "a failed conversion must leave the target as it was";
}

INSTANTIATE_TEST_SUITE_P(CodePage, Windows1252Unmapped, ::testing::ValuesIn(kUnmapped),
                         [](const auto& info) { return std::string(info.param.name); });

// Both sides are std::string so that a row can contain a NUL; that row passes its length
// explicitly.
struct Utf8Row {
  const char* name;
  std::string utf8;
  std::string bytes;
};

// A well-formed but unmapped character gives one question mark, while malformed input gives one
// per byte. E6 97 A5 is a valid three-byte character and yields one; ED A0 80 encodes a surrogate,
// which UTF-8 forbids, and yields three. The sequence C2 81 decodes to U+0081 and so reaches the
// undefined byte 0x81. The stray continuation literal is split because a hex escape would
// otherwise take the letter b as another digit.
const Utf8Row kUtf8[] = {
    {"portuguese_word", "Ação", "A\xE7\xE3o"},
    {"euro_three_byte_sequence", "\xE2\x82\xAC", "\x80"},
    {"undefined_byte_via_c1_control", "\xC2\x81", "\x81"},
    {"unmapped_character", "\xE6\x97\xA5", "?"},
    {"four_byte_character_outside_bmp", "\xF0\x9F\x98\x80", "?"},
    {"stray_continuation_byte",
     "a\x80"
     "b",
     "a?b"},
    {"truncated_sequence_at_end", "a\xE2\x82", "a??"},
    {"overlong_slash", "\xC0\xAF", "??"},
    {"encoded_surrogate", "\xED\xA0\x80", "???"},
    {"past_unicode_range", "\xF4\x90\x80\x80", "????"},
    {"embedded_nul_kept", std::string("a\0b", 3), std::string("a\0b", 3)},
};

class Windows1252Utf8 : public ::testing::TestWithParam<Utf8Row> {};

TEST_P(Windows1252Utf8, FromUtf8) {
  EXPECT_EQ(AnsiString::FromUtf8(GetParam().utf8), AnsiString(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(CodePage, Windows1252Utf8, ::testing::ValuesIn(kUtf8),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt's case mapping of the character, kept only where the code page has the result.
char ReferenceCase(unsigned char b, bool upper) {
  const QChar ch(Windows1252::ToUnicode(b));
  char out;
  // The variable out is read only after FromUnicode succeeded. Byte 0xFF uppercases to U+0178 and
  // gives 0x9F. Byte 0xB5, the micro sign, uppercases to the Greek letter U+039C, which the code
  // page lacks, so the byte stays as it is.
  return Windows1252::FromUnicode((upper ? ch.toUpper() : ch.toLower()).unicode(), out) ? out : char(b);
}

// The loop includes digits, punctuation and undefined bytes, which have no case and must come back
// unchanged.
TEST(Windows1252, LetterCaseAgreesWithUnicodeForEveryByte) {
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(Windows1252::ToUpper(char(b)), ReferenceCase((unsigned char)b, true)) << "byte " << b;
    EXPECT_EQ(Windows1252::ToLower(char(b)), ReferenceCase((unsigned char)b, false)) << "byte " << b;
  }
}

}  // namespace
