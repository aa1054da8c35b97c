/*
 * Sends forms through text and binary in both directions and demands that nothing changes. The
 * sample form and the capture form come from files, and their text must come back character for
 * character. EveryKind builds a tree of edge values for what those files don't hold. Streams and
 * texts are compared as well as trees, which also fixes the exact spelling the writers choose.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"

#include <gtest/gtest.h>

#include <limits>

using dfm::DfmCollectionItem;
using dfm::DfmObject;
using dfm::DfmValue;

namespace {

// Returns a reference into the object, so the object must outlive it. A dotted name such as
// "Font.Style" is one whole name here, not a path. A missing name throws, and the message says
// which.
const DfmValue& Property(const DfmObject& object, const std::string& name) {
  for (const dfm::DfmProperty& p : object.properties)
    if (p.name == name) return p.value;
  throw std::runtime_error("no property " + name);
}

// One value of every kind and their edges, none of them spelt in any fixture.
DfmObject EveryKind() {
  using LD = std::numeric_limits<long double>;
  DfmObject root;
  root.className = "TEvery";
  root.name = "every";
  auto add = [&](const char* name, DfmValue value) { root.properties.push_back({name, std::move(value)}); };
  add("Int8", DfmValue::MakeInteger(-128));
  add("Int16", DfmValue::MakeInteger(-32768));
  add("Int32", DfmValue::MakeInteger(INT32_MAX));
  add("Int64", DfmValue::MakeInteger(INT64_MIN));
  // Would fit in Int8, so both forms must carry the kind along with the number.
  add("SmallInt64", DfmValue::MakeInt64(-1));
  add("Extended", DfmValue::MakeExtended(LD::max()));
  // Three times the smallest step there is, so the text needs enough digits to find the same bits
  // again.
  add("ExtendedDenormal", DfmValue::MakeExtended(LD::denorm_min() * 3));
  add("ExtendedNegativeZero", DfmValue::MakeExtended(-0.0L));
  add("Single", DfmValue::MakeSingle(-std::numeric_limits<float>::denorm_min()));
  add("Double", DfmValue::MakeDouble(std::numeric_limits<double>::min()));
  add("Date", DfmValue::MakeDate(-1.5));
  add("Currency", DfmValue::MakeCurrency(INT64_MAX));
  // The length is passed because the text starts with a zero byte, which would otherwise end it at
  // once. The rest are a control code, an apostrophe and bytes above ASCII.
  add("String", DfmValue::MakeString(std::string("\0\x01'\x7F\x80\xFF", 6)));
  // Too long for a 16-bit count, and made of the one character that a quoted run can hold only
  // when doubled.
  add("LString", DfmValue::MakeString(std::string(70000, '\'')));
  // U+0080 must not be confused with byte 0x80, the euro sign. The lone surrogate is added as a
  // separate string because a literal can't spell one.
  add("WString", DfmValue::MakeWString(u"\u00e7\u0080\U0001F600" + std::u16string(1, char16_t(0xD800))));
  // Plain letters would parse back as a String, so the text has to mark this one as wide.
  add("WideOnlyAscii", DfmValue::MakeWString(u"abc"));
  // The highest code point, U+10FFFF, then U+0080, the lowest that takes two bytes.
  add("Utf8", DfmValue::MakeUtf8String("\xF4\x8F\xBF\xBF\xC2\x80"));
  add("EmptyUtf8", DfmValue::MakeUtf8String(""));
  add("Ident", DfmValue::MakeIdent("_a.b_2"));
  add("False", DfmValue::MakeBool(false));
  add("True", DfmValue::MakeBool(true));
  add("Nil", DfmValue::MakeNil());
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += char(b);
  add("Binary", DfmValue::MakeBinary(allBytes));
  add("Set", DfmValue::MakeSet({"a", "B_1"}));
  add("List", DfmValue::MakeList({DfmValue::MakeList({DfmValue::MakeString(std::string(129, 'q'))}),
                                  DfmValue::MakeCollection({DfmCollectionItem{INT32_MIN, {}}})}));
  add("Collection", DfmValue::MakeCollection({DfmCollectionItem{std::nullopt, {{"A.B", DfmValue::MakeList({})}}},
                                              DfmCollectionItem{INT32_MAX, {{"C", DfmValue::MakeBinary("")}}}}));
  DfmObject child;
  child.className = "TChild";
  child.flags = DfmObject::kInline | DfmObject::kChildPos;
  child.childPos = INT32_MIN;
  // The root is level 1 and this child level 2, so a chain of kMaxNesting - 2 objects ends exactly
  // at the limit. One more would be refused on reading.
  child.children.push_back(dfmtest::NestedObjects(dfm::kMaxNesting - 2));  // the deepest allowed
  root.children.push_back(child);
  return root;
}

}  // namespace

TEST(RoundTrip, SampleFormTextIsCanonical) {
  const std::string text = dfmtest::Fixture("Sample.dfm");
  EXPECT_EQ(dfm::WriteText(dfm::ParseText(text)), text);
}

// Starts from the stream instead of the text, so a detail that the text form dropped would show as
// a changed byte.
TEST(RoundTrip, SampleFormBinarySurvivesTextByteForByte) {
  const std::vector<uint8_t> stream = dfm::WriteBinary(dfm::ParseText(dfmtest::Fixture("Sample.dfm")));
  EXPECT_EQ(dfm::WriteBinary(dfm::ParseText(dfm::WriteText(dfm::ReadBinary(stream)))), stream);
}

TEST(RoundTrip, SampleFormHoldsWhatItsSourceSays) {
  // Goes through the binary form first, so the checks below cover the parser, the writer and the
  // reader together.
  const DfmObject form = dfm::ReadBinary(dfm::WriteBinary(dfm::ParseText(dfmtest::Fixture("Sample.dfm"))));
  EXPECT_EQ(form.className, "TfrmSample");
  EXPECT_EQ(Property(form, "Caption").AsAnsiString(), "Exemplo\xE7\xE3o");
  EXPECT_EQ(Property(form, "Hint").AsAnsiString(), "It's\r\ntwo lines");
  // The literal is split because a hex escape runs on over following digits and would swallow the
  // 5.
  EXPECT_EQ(Property(form, "Euro").AsAnsiString(),
            "pre\xE7o \x80"
            "5");
  EXPECT_EQ(Property(form, "Font.Style").set, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_EQ(Property(form, "OnKeyDown"), DfmValue::MakeIdent("FormKeyDown"));
  EXPECT_EQ(Property(form, "Serial").type, dfm::ValueType::Int64);
  EXPECT_EQ(Property(form, "Counter"), DfmValue::MakeInt64(7));
  // Currency is kept in ten-thousandths, so this is 12.5.
  EXPECT_EQ(Property(form, "Price").integer, 125000);
  EXPECT_EQ(Property(form, "LongCaption").AsAnsiString().Length(), 64 + 18);

  ASSERT_EQ(form.children.size(), 5u);
  EXPECT_EQ(form.children[1].flags, DfmObject::kInherited | DfmObject::kChildPos);
  EXPECT_EQ(form.children[2].flags, DfmObject::kInline);
  EXPECT_EQ(form.children[3].name, "");
  const std::string glyph = Property(form.children[1].children.at(0), "Glyph.Data").bytes;
  ASSERT_GE(glyph.size(), 6u);
  EXPECT_EQ(glyph.substr(4, 2), "BM");  // a 4-byte size, then the .BMP file
  // The first byte is the low byte of the size, so it equals the whole size only while the image
  // stays under 256 bytes.
  EXPECT_EQ(uint8_t(glyph[0]), glyph.size() - 4);

  const DfmValue& messages = Property(form.children[4], "Messages.Strings");
  ASSERT_EQ(messages.list.size(), 3u);
  EXPECT_EQ(messages.list[0].AsAnsiString(), "CPFCNPJ_INV|N\xFAmero de CPF/CNPJ inv\xE1lido.");
  EXPECT_EQ(Property(form.children[4], "Columns").collection.at(1).order, 3);
}

TEST(RoundTrip, CaptureFormSourceIsCanonicalAndItsStreamSurvivesText) {
  // The package embeds this form's stream; dumping the stream must give back the source.
  const std::string text = dfmtest::SourceFile("form/TfrmDadosRuvo.dfm");
  const DfmObject form = dfm::ParseText(text);
  EXPECT_EQ(form.name, "frmDadosRuvo");
  // Counts direct children only. Adding or removing one in the form's source means changing this
  // number.
  EXPECT_EQ(form.children.size(), 57u);
  const std::vector<uint8_t> stream = dfm::WriteBinary(form);
  EXPECT_EQ(dfm::WriteText(dfm::ReadBinary(stream)), text);
  EXPECT_EQ(dfm::WriteBinary(dfm::ParseText(dfm::WriteText(dfm::ReadBinary(stream)))), stream);
}

// Checks each form against the tree separately, then both in a chain, so a failure tells which
// side lost something.
TEST(RoundTrip, EveryKindSurvivesBothFormsUnchanged) {
  const DfmObject tree = EveryKind();
  const std::vector<uint8_t> stream = dfm::WriteBinary(tree);
  EXPECT_EQ(dfm::ReadBinary(stream), tree);
  const std::string text = dfm::WriteText(tree);
  EXPECT_EQ(dfm::ParseText(text), tree);
  EXPECT_EQ(dfm::WriteText(dfm::ParseText(text)), text);
  EXPECT_EQ(dfm::WriteBinary(dfm::ParseText(dfm::WriteText(dfm::ReadBinary(stream)))), stream);
}
