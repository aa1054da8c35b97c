/*
 * Holds the binary form writer to streams spelt out byte by byte, then reads its output back. The
 * first three tests fix the layout around the values: signature, names, prefix bytes and the zeros
 * that end lists. The kValues table feeds both the parameterised encoding test and the read-back
 * loop at the end, so a new row is covered in both directions. Value rows are wrapped in a
 * one-property object, and only that value's bytes are compared.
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
using dfmtest::Stream;
using dfmtest::ValueBytes;

// The class is stored before the name, the reverse of the text's "A: TB". A zero where a property
// name's length would stand ends the properties, and a zero where a child would start ends the
// children. That is why C, which has neither, ends in two zeros and A's own closing zero follows
// them.
TEST(WriteBinary, SmallObjectGivesTheHandComputedBytes) {
  const DfmObject form = dfm::ParseText(
      "object A: TB\n"
      "  X = 1\n"
      "  S = 'hi'\n"
      "  object C: TD\n"
      "  end\n"
      "end\n");
  // clang-format off
    const std::vector<uint8_t> expected = Stream({
        "TPF0",
        2, "TB", 1, "A",             // class, name
        1, "X", 0x02, 1,             // X = Int8 1
        1, "S", 0x06, 2, "hi",       // S = String 'hi'
        0,                           // end of A's properties
        2, "TD", 1, "C", 0, 0,       // child C: no properties, no children
        0,                           // end of A's children
    });
  // clang-format on
  EXPECT_EQ(dfm::WriteBinary(form), expected);
}

// The low bits of the prefix are the flags: 1 inherited, 2 position, 4 inline. Inline with a
// position is therefore 0xF0 + 4 + 2 = 0xF6. The position is a tagged integer in the smallest kind
// that holds it: 2 takes one byte after 0x02, while 300 (0x012C) takes two after 0x03, low byte
// first. G has no position, so its class name follows 0xF4 directly.
TEST(WriteBinary, FlagsGoInAPrefixByteWithTheChildPositionAfterIt) {
  const DfmObject form = dfm::ParseText(
      "inherited A: TB\n"
      "  inherited C: TD [2]\n"
      "  end\n"
      "  inline E: TF [300]\n"
      "  end\n"
      "  inline G: TH\n"
      "  end\n"
      "end\n");
  // clang-format off
    const std::vector<uint8_t> expected = Stream({
        "TPF0",
        0xF1, 2, "TB", 1, "A", 0,
        0xF3, 0x02, 2, 2, "TD", 1, "C", 0, 0,           // inherited + position Int8 2
        0xF6, 0x03, 0x2C, 0x01, 2, "TF", 1, "E", 0, 0,  // inline + position Int16 300
        0xF4, 2, "TH", 1, "G", 0, 0,
        0,
    });
  // clang-format on
  EXPECT_EQ(dfm::WriteBinary(form), expected);
}

// A 240-byte class name has the length byte 0xF0, which a reader would take for a prefix with no
// flags. The writer puts a real 0xF0 prefix before it, so bytes 4 and 5, right after the
// signature, are both 0xF0. Without the extra byte the name's first letter would be read as its
// length.
TEST(WriteBinary, ClassNameThatWouldLookLikeAPrefixGetsAnEmptyPrefix) {
  DfmObject object;
  object.className = "T" + std::string(239, 'x');  // length byte 0xF0
  const std::vector<uint8_t> stream = dfm::WriteBinary(object);
  // Stops the test here on a short stream, since the next two lines index into it.
  ASSERT_GE(stream.size(), 6u);
  EXPECT_EQ(stream[4], 0xF0);
  EXPECT_EQ(stream[5], 0xF0);
  EXPECT_EQ(dfm::ReadBinary(stream), object);
}

// One row of the table. The bytes start with the kind byte and leave out the object around the
// value.
struct ValueCase {
  const char* name;
  DfmValue value;
  std::vector<uint8_t> bytes;
  // False where the value's kind is not the one the stream stores (a
  // mis-sized integer kind, a short LString): it reads back in the stored kind.
  bool sameKindBack = true;
};

// An empty fixture that only binds the row type to the parameterised test.
class ValueEncoding : public ::testing::TestWithParam<ValueCase> {};

// Numbers follow the kind byte low byte first, in two's complement: -129 is 0xFF7F and is stored
// as 03 7F FF. Currency 12.5 is held as 125000, which is 0x1E848, and gives 48 E8 01 and five
// zeros.
TEST_P(ValueEncoding, StoresTheValueInItsStreamForm) {
  EXPECT_EQ(ValueBytes(GetParam().value), GetParam().bytes);
}

namespace {

// Sets the kind and the integer directly, past the Make functions, so that the writer can meet a
// kind that does not fit its value. Int8 holding 1000 must come out as 03 E8 03, not cut to one
// byte. With LString the text stays empty.
DfmValue Typed(dfm::ValueType type, int64_t value) {
  DfmValue v;
  v.type = type;
  v.integer = value;
  return v;
}

// An item without an order starts straight at its 0x01 byte. With order 300 the tagged integer 03
// 2C 01 stands before that byte.
DfmCollectionItem Item(std::optional<int32_t> order, int width) {
  return DfmCollectionItem{order, {{"Width", DfmValue::MakeInteger(width)}}};
}

// clang-format off
const ValueCase kValues[] = {
    {"ZeroIsInt8", DfmValue::MakeInteger(0), Stream({0x02, 0})},
    {"Int8Top", DfmValue::MakeInteger(127), Stream({0x02, 0x7F})},
    {"Int8Bottom", DfmValue::MakeInteger(-128), Stream({0x02, 0x80})},
    {"OneAboveInt8IsInt16", DfmValue::MakeInteger(128), Stream({0x03, 0x80, 0})},
    {"OneBelowInt8IsInt16", DfmValue::MakeInteger(-129), Stream({0x03, 0x7F, 0xFF})},
    {"Int16Top", DfmValue::MakeInteger(32767), Stream({0x03, 0xFF, 0x7F})},
    {"OneAboveInt16IsInt32", DfmValue::MakeInteger(32768), Stream({0x04, 0, 0x80, 0, 0})},
    {"BgrColourIsInt32", DfmValue::MakeInteger(2907084), Stream({0x04, 0xCC, 0x5B, 0x2C, 0})},
    {"Int32Bottom", DfmValue::MakeInteger(INT32_MIN), Stream({0x04, 0, 0, 0, 0x80})},
    {"OneAboveInt32IsInt64", DfmValue::MakeInteger(int64_t(INT32_MAX) + 1), Stream({0x13, 0, 0, 0, 0x80, 0, 0, 0, 0})},
    {"Int8KindHoldingALargeValueWidens", Typed(dfm::ValueType::Int8, 1000), Stream({0x03, 0xE8, 0x03}), false},
    {"Int32KindHoldingASmallValueNarrows", Typed(dfm::ValueType::Int32, -1), Stream({0x02, 0xFF}), false},
    {"Int64KindKeepsEightBytes", DfmValue::MakeInt64(5), Stream({0x13, 5, 0, 0, 0, 0, 0, 0, 0})},
    {"Int64Bottom", DfmValue::MakeInt64(INT64_MIN), Stream({0x13, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    {"EmptyString", DfmValue::MakeString(""), Stream({0x06, 0})},
    {"StringOf255BytesIsString", DfmValue::MakeString(std::string(255, 'a')), Stream({0x06, 0xFF, std::string(255, 'a').c_str()})},
    {"StringOf256BytesIsLString", DfmValue::MakeString(std::string(256, 'a')), Stream({0x0C, 0, 1, 0, 0, std::string(256, 'a').c_str()})},
    {"LStringKindHoldingAShortTextIsString", Typed(dfm::ValueType::LString, 0), Stream({0x06, 0}), false},
    {"WStringUnitsLittleEndian", DfmValue::MakeWString(u"a\u20ac"), Stream({0x12, 2, 0, 0, 0, 'a', 0, 0xAC, 0x20})},
    {"Utf8StringKeepsItsBytes", DfmValue::MakeUtf8String("\xC3\xA7"), Stream({0x14, 2, 0, 0, 0, 0xC3, 0xA7})},
    {"Ident", DfmValue::MakeIdent("alClient"), Stream({0x07, 8, "alClient"})},
    {"False", DfmValue::MakeBool(false), Stream({0x08})},
    {"True", DfmValue::MakeBool(true), Stream({0x09})},
    {"Nil", DfmValue::MakeNil(), Stream({0x0D})},
    {"BinaryWithFourByteCount", DfmValue::MakeBinary(std::string("BM\0", 3)), Stream({0x0A, 3, 0, 0, 0, "BM", 0})},
    {"SetEndsWithAnEmptyName", DfmValue::MakeSet({"fsBold", "fsItalic"}), Stream({0x0B, 6, "fsBold", 8, "fsItalic", 0})},
    {"EmptySet", DfmValue::MakeSet({}), Stream({0x0B, 0})},
    {"ListOfMixedValues", DfmValue::MakeList({DfmValue::MakeString("a"), DfmValue::MakeInteger(1)}),
     Stream({0x01, 0x06, 1, "a", 0x02, 1, 0})},
    {"NestedList", DfmValue::MakeList({DfmValue::MakeList({})}), Stream({0x01, 0x01, 0, 0})},
    {"CollectionItemsWithAndWithoutOrder", DfmValue::MakeCollection({Item(std::nullopt, 10), Item(300, 1)}),
     Stream({0x0E, 0x01, 5, "Width", 0x02, 10, 0, 0x03, 0x2C, 0x01, 0x01, 5, "Width", 0x02, 1, 0, 0})},
    {"SingleFourBytes", DfmValue::MakeSingle(1.5f), Stream({0x0F, 0, 0, 0xC0, 0x3F})},
    {"DoubleEightBytes", DfmValue::MakeDouble(1.5), Stream({0x15, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
    {"DateEightBytes", DfmValue::MakeDate(2.0), Stream({0x11, 0, 0, 0, 0, 0, 0, 0, 0x40})},
    {"ExtendedOne", DfmValue::MakeExtended(1.0L), Stream({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
    {"ExtendedMinusTwo", DfmValue::MakeExtended(-2.0L), Stream({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
    {"ExtendedSmallestDenormal", DfmValue::MakeExtended(std::numeric_limits<long double>::denorm_min()),
     Stream({0x05, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"CurrencyScaledBy10000", DfmValue::MakeCurrency(125000), Stream({0x10, 0x48, 0xE8, 0x01, 0, 0, 0, 0, 0})},
};
// clang-format on

}  // namespace

// The row's name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WriteBinary, ValueEncoding, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteBinary, WhatItWritesReadsBackToTheSameValue) {
  for (const ValueCase& row : kValues) {
    // The loop is a single test, so the trace is what tells which row failed.
    SCOPED_TRACE(row.name);
    const DfmObject object = dfmtest::WithProperty(row.value);
    const DfmObject back = dfm::ReadBinary(dfm::WriteBinary(object));
    ASSERT_EQ(back.properties.size(), 1u);
    // Encoding the result again also covers the rows that change kind: Int8 holding 1000 comes
    // back as another kind but still gives 03 E8 03.
    EXPECT_EQ(ValueBytes(back.properties[0].value), row.bytes);
    if (row.sameKindBack) {
      EXPECT_EQ(back, object);
    }
  }
}
