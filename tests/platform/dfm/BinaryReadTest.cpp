#include "DfmTestSupport.h"

#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"
#include "rtl/EReadError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using dfm::DfmObject;
using dfmtest::Stream;
using ::testing::HasSubstr;

namespace {

// Every row below starts from this object: offsets 4-7 hold the class and the
// name, the property name is at 8-9 and its value type code at offset 10.
#define HEAD "TPF0", 1, "T", 1, "O", 1, "P"

// One broken stream and what its error must say; name becomes the test's suffix, so it must be
// unique and a valid identifier. The offset is where the faulty item starts, not where the data
// ran out. In ClassNameLengthPastTheEnd the length 5 at offset 4 has only two bytes after it, and
// 4 is reported. In Utf8OverlongForm the type is at 10, the count at 11 to 14 and the letter at
// 15, so the bad sequence is at 16.
struct Malformed {
  const char* name;
  std::vector<uint8_t> stream;
  const char* words;
  std::size_t offset;
  // Set for faults inside a property's value, where the reader already knows the name. Leaving it
  // false only skips that check; it does not demand that the message name no property.
  bool namesProperty = false;
};

// clang-format off
const Malformed kMalformed[] = {
    {"EmptyStream", {}, "truncado", 0},
    {"SignatureCutShort", Stream({"TPF"}), "truncado", 0},
    {"WrongSignature", Stream({"TPF1", 1, "T", 1, "O", 0, 0}), "assinatura", 0},
    {"NothingAfterTheSignature", Stream({"TPF0"}), "truncado", 4},
    {"ClassNameLengthPastTheEnd", Stream({"TPF0", 5, "TB"}), "ultrapassa o fim", 4},
    {"EndsInsideThePropertyList", Stream({"TPF0", 1, "T", 1, "O"}), "truncado", 8},
    {"ChildrenNeverEnd", Stream({"TPF0", 1, "T", 1, "O", 0}), "filho", 9},
    {"ChildObjectCutShort", Stream({"TPF0", 1, "T", 1, "O", 0, 1, "U"}), "truncado", 11},
    {"TrailingBytesAfterTheRoot", Stream({"TPF0", 1, "T", 1, "O", 0, 0, 0}), "sobrando", 10},
    {"UnknownPrefixFlag", Stream({"TPF0", 0xF8, 1, "T", 1, "O", 0, 0}), "prefixo", 4},
    {"ChildPositionCutShort", Stream({"TPF0", 0xF2}), "truncado", 5},
    {"ChildPositionNotAnInteger", Stream({"TPF0", 0xF2, 0x06, 1, "x", 1, "T", 1, "O", 0, 0}), "posição do filho", 5},
    {"ValueTypeMissing", Stream({HEAD}), "truncado", 10, true},
    {"UnknownValueType16", Stream({HEAD, 0x16, 0, 0}), "desconhecido 0x16", 10, true},
    {"UnknownValueTypeFF", Stream({HEAD, 0xFF, 0, 0}), "desconhecido 0xFF", 10, true},
    {"NullWhereAValueBelongs", Stream({HEAD, 0x00, 0, 0}), "valor ausente", 10, true},
    {"Int16CutShort", Stream({HEAD, 0x03, 0x01}), "Int16", 11, true},
    {"Int64CutShort", Stream({HEAD, 0x13, 1, 2, 3, 4}), "truncado", 11, true},
    {"ExtendedCutShort", Stream({HEAD, 0x05, 1, 2, 3}), "truncado", 11, true},
    {"DoubleCutShort", Stream({HEAD, 0x15, 1, 2, 3, 4, 5, 6, 7}), "truncado", 11, true},
    {"StringLengthPastTheEnd", Stream({HEAD, 0x06, 5, "ab"}), "ultrapassa o fim", 11, true},
    {"LStringLengthPastTheEnd", Stream({HEAD, 0x0C, 10, 0, 0, 0, "abc"}), "ultrapassa o fim", 11, true},
    {"ForgedBinaryCountOf4GiB", Stream({HEAD, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, "x"}), "ultrapassa o fim", 11, true},
    {"BinaryCountCutShort", Stream({HEAD, 0x0A, 1, 0}), "truncado", 11, true},
    {"WStringCountIsOfUnitsNotBytes", Stream({HEAD, 0x12, 2, 0, 0, 0, 'a', 0, 'b'}), "ultrapassa o fim", 11, true},
    {"WStringCountAboveInt32", Stream({HEAD, 0x12, 0, 0, 0, 0x80}), "ultrapassa o fim", 11, true},
    {"Utf8BadContinuationByte", Stream({HEAD, 0x14, 2, 0, 0, 0, 0xC3, 0x28, 0, 0}), "UTF-8", 15, true},
    {"Utf8OverlongForm", Stream({HEAD, 0x14, 3, 0, 0, 0, 'a', 0xC0, 0x80, 0, 0}), "UTF-8", 16, true},
    {"Utf8EncodedSurrogate", Stream({HEAD, 0x14, 3, 0, 0, 0, 0xED, 0xA0, 0x80, 0, 0}), "UTF-8", 15, true},
    {"ListNeverEnds", Stream({HEAD, 0x01, 0x02, 1}), "lista", 13, true},
    {"ListItemOfUnknownType", Stream({HEAD, 0x01, 0x17, 0}), "desconhecido 0x17", 11, true},
    {"SetNeverEnds", Stream({HEAD, 0x0B, 1, "a"}), "truncado", 13, true},
    {"CollectionItemWithoutMarker", Stream({HEAD, 0x0E, 0x06, 0}), "item de coleção", 11, true},
    {"CollectionOrderWithoutMarker", Stream({HEAD, 0x0E, 0x02, 5, 0x00, 0}), "marca 0x01", 13, true},
    {"CollectionNeverEnds", Stream({HEAD, 0x0E, 0x01, 0}), "coleção", 13, true},
};
// clang-format on

#undef HEAD

}  // namespace

class MalformedStream : public ::testing::TestWithParam<Malformed> {};

namespace {
// The stream read object by object, the root and its children put back into one tree.
DfmObject ReadByChild(std::span<const uint8_t> stream) {
  DfmObject tree;
  dfm::ReadBinaryByChild(
      stream, [&](DfmObject& root) { tree = root; }, [&](DfmObject& child) { tree.children.push_back(child); });
  return tree;
}
}  // namespace

// Both ways of reading refuse a stream alike.
TEST_P(MalformedStream, IsRejectedWithTheFaultAndItsOffset) {
  const Malformed& row = GetParam();
  for (auto read :
       {+[](std::span<const uint8_t> s) { dfm::ReadBinary(s); }, +[](std::span<const uint8_t> s) { ReadByChild(s); }}) {
    try {
      read(row.stream);
      ADD_FAILURE() << "accepted";
    } catch (const EReadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(row.words));
      EXPECT_THAT(e.what(), HasSubstr("deslocamento " + std::to_string(row.offset) + ":"));
      if (row.namesProperty) {
        EXPECT_THAT(e.what(), HasSubstr("(propriedade P)"));
      }
    }
  }
}

TEST(ReadBinaryByChild, HandsOnTheTreeReadBinaryReadsOneChildAtATime) {
  const std::vector<uint8_t> whole = dfm::WriteBinary(dfm::ParseText(dfmtest::Fixture("Sample.dfm")));
  const DfmObject tree = dfm::ReadBinary(whole);
  ASSERT_FALSE(tree.children.empty());
  EXPECT_EQ(ReadByChild(whole), tree);
  std::size_t handed = 0;
  dfm::ReadBinaryByChild(
      whole, [&](DfmObject& root) { EXPECT_TRUE(root.children.empty()); },
      [&](DfmObject& child) { EXPECT_EQ(child, tree.children[handed++]); });
  EXPECT_EQ(handed, tree.children.size());
}

INSTANTIATE_TEST_SUITE_P(ReadBinary, MalformedStream, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadBinary, EveryTruncationOfAValidStreamIsRejected) {
  // A stream with one value of every kind: cut anywhere, it must fail cleanly.
  const std::vector<uint8_t> whole = dfm::WriteBinary(dfm::ParseText(dfmtest::Fixture("Sample.dfm")));
  // The bound leaves out the full length, which is the one prefix that is valid.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
    EXPECT_THROW(dfm::ReadBinary(cut), EReadError) << "cut at " << length;
  }
}

TEST(ReadBinary, ObjectsNestUpToTheLimitAndNoDeeper) {
  const DfmObject deepest = dfmtest::NestedObjects(dfm::kMaxNesting);
  std::vector<uint8_t> stream = dfm::WriteBinary(deepest);
  EXPECT_EQ(dfm::ReadBinary(stream), deepest);

  // One more level: wrap the same bytes in another object by hand.
  std::vector<uint8_t> deeper = Stream({"TPF0", 6, "TLevel", 2, "L0", 0});
  // The inner object's bytes go in without their 4-byte signature, since that appears only at the
  // start of a stream. The wrapper above has already closed its empty property list, so the inner
  // object becomes its first child, and the zero pushed next ends the list of children.
  deeper.insert(deeper.end(), stream.begin() + 4, stream.end());
  deeper.push_back(0);
  try {
    dfm::ReadBinary(deeper);
    FAIL() << "accepted";
  } catch (const EReadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("aninhamento"));
  }
}

TEST(ReadBinary, HostileNestingOfListsAndCollectionsStopsAtTheLimit) {
  // 100000 nested lists or collections would exhaust the stack of a naive reader.
  for (uint8_t opener : {uint8_t(0x01), uint8_t(0x0E)}) {
    // Cast to int so that the trace prints a number and not a control character.
    SCOPED_TRACE(int(opener));
    std::vector<uint8_t> stream = Stream({"TPF0", 1, "T", 1, "O", 1, "P"});
    // A list needs only its opener, because the next opener is its first item. Nothing is ever
    // closed, so a reader without a limit that survived the depth would report a truncated stream;
    // asking for "aninhamento" below shows that the limit itself stopped it.
    for (int i = 0; i < 100000; ++i) {
      stream.push_back(opener);
      if (opener == 0x0E)  // an item of a collection, holding a property P whose value nests further
        stream.insert(stream.end(), {0x01, 1, 'P'});
    }
    try {
      dfm::ReadBinary(stream);
      FAIL() << "accepted";
    } catch (const EReadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("aninhamento"));
    }
  }
}

TEST(ReadBinary, AcceptsEncodingsItsWriterNeverMakes) {
  // Another writer may widen integers, use LString for short text or write an empty prefix.
  // clang-format off
    const std::vector<uint8_t> stream = Stream({
        "TPF0", 0xF0, 1, "T", 1, "O",
        1, "A", 0x04, 1, 0, 0, 0,             // Int32 holding 1
        1, "B", 0x0C, 3, 0, 0, 0, "abc",      // LString of 3 bytes
        1, "C", 0x0E, 0x04, 7, 0, 0, 0, 0x01, 0, 0,  // collection item with an Int32 order
        0, 0,
    });
  // clang-format on
  const DfmObject object = dfm::ReadBinary(stream);
  // The prefix byte 0xF0 carries no flag bits, so the object reads the same as one without a
  // prefix.
  EXPECT_EQ(object.flags, 0);
  ASSERT_EQ(object.properties.size(), 3u);
  EXPECT_EQ(object.properties[0].value.AsInteger(), 1);
  EXPECT_EQ(object.properties[1].value.AsAnsiString(), "abc");
  ASSERT_EQ(object.properties[2].value.collection.size(), 1u);
  // The order was stored as an Int32 in front of the item's 0x01 marker.
  EXPECT_EQ(object.properties[2].value.collection[0].order, 7);

  EXPECT_EQ(dfm::WriteText(object),
            "object O: T\n"
            "  A = 1\n"
            "  B = 'abc'\n"
            "  C = <\n"
            "    item [7]\n"
            "    end>\n"
            "end\n");
  // Writing it back gives the short forms: the empty prefix is gone, both Int32 values shrink to
  // type 0x02 with one byte, and the LString becomes type 0x06 with a one-byte length. The bytes
  // therefore differ from the input although the object is the same.
  EXPECT_EQ(dfm::WriteBinary(object), Stream({"TPF0", 1,     "T", 1,   "O",  1,    "A", 0x02, 1, 1, "B", 0x06,
                                              3,      "abc", 1,   "C", 0x0E, 0x02, 7,   0x01, 0, 0, 0,   0}));
}

TEST(ReadBinary, KeepsExtendedBytesThatTheTextCannotSay) {
  // An unnormal (exponent set, integer bit clear): readable, but no writer makes it.
  const std::vector<uint8_t> stream =
      Stream({"TPF0", 1, "T", 1, "O", 1, "P", 0x05, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F, 0, 0});
  const DfmObject object = dfm::ReadBinary(stream);
  const dfm::DfmValue& v = object.properties.at(0).value;
  EXPECT_EQ(v.type, dfm::ValueType::Extended);
  // The type code is at offset 10, so the ten bytes of the value are at 11 to 20.
  EXPECT_EQ(std::vector<uint8_t>(v.extendedBytes.begin(), v.extendedBytes.end()),
            std::vector<uint8_t>(stream.begin() + 11, stream.begin() + 21));
  // The exponent 0x3FFF stands for 2^0 and the mantissa 0x4000000000000000 for one half, which
  // gives 0.5. A normal 0.5 has exponent 0x3FFE and the integer bit set, so the original bytes
  // could not be rebuilt from the number alone; that is why they are kept beside it.
  EXPECT_EQ(v.extended, 0.5L);
  EXPECT_EQ(v.real, 0.5);
}
