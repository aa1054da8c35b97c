/*
 * Checks that trees which cannot be represented are refused by the binary writer and the text
 * writer alike, with the same EConvertError message. Each table row pairs a function that builds a
 * faulty tree with two fragments the message must contain: the place of the fault and its nature.
 * Small helpers build trees with a single defect, so a refusal can be traced to that defect. A
 * last test takes values just inside the limits and expects them to be written.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"
#include "rtl/EConvertError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using dfm::DfmObject;
using dfm::DfmValue;
using ::testing::HasSubstr;

namespace {

struct Refusal {
  const char* name;
  // A function rather than a finished tree, so each tree is built inside its own test and not
  // while the table is being initialised.
  std::function<DfmObject()> tree;
  // Where the message points, and what it says is wrong.
  const char* where;
  // Only a fragment of the message, matched as a substring. Rewording a message in the writers
  // breaks the rows that quote it.
  const char* words;
};

DfmObject With(DfmValue value) {
  return dfmtest::WithProperty(value);
}

// Sets the type and leaves the other fields at their defaults. This gives combinations to refuse,
// such as a type number outside the known ones, or an Extended whose bytes were not filled in.
DfmValue Raw(dfm::ValueType type) {
  DfmValue v;
  v.type = type;
  return v;
}

// Gives full control over the header fields, and leaves properties and children empty so that a
// refusal can come only from the class name, the object name or the flags.
DfmObject Renamed(std::string className, std::string name, uint8_t flags = 0) {
  DfmObject object;
  object.className = std::move(className);
  object.name = std::move(name);
  object.flags = flags;
  return object;
}

// The innermost empty list counts as the first level, so the loop starts at 1: three levels give a
// list in a list in a list. Anything below two returns the single empty list.
DfmValue NestedLists(int levels) {
  DfmValue v = DfmValue::MakeList({});
  for (int i = 1; i < levels; ++i) v = DfmValue::MakeList({v});
  return v;
}

const Refusal kRefusals[] = {
    {"NullValue", [] { return With(Raw(dfm::ValueType::Null)); }, "objeto O, propriedade P", "Null"},
    {"UnknownValueType", [] { return With(Raw(dfm::ValueType(0x16))); }, "propriedade P", "desconhecido"},
    {"IdentSpeltLikeTrue", [] { return With(DfmValue::MakeIdent("true")); }, "propriedade P",
     "seria lido como o valor"},
    {"IdentSpeltLikeNil", [] { return With(DfmValue::MakeIdent("NIL")); }, "propriedade P", "seria lido como o valor"},
    {"IdentNamedEnd", [] { return With(DfmValue::MakeIdent("End")); }, "propriedade P", "palavra da estrutura"},
    {"IdentWithABlank", [] { return With(DfmValue::MakeIdent("a b")); }, "propriedade P", "identificador inválido"},
    {"EmptyIdent", [] { return With(DfmValue::MakeIdent("")); }, "propriedade P", "identificador inválido"},
    {"SetElementWithADot", [] { return With(DfmValue::MakeSet({"fs.Bold"})); }, "propriedade P",
     "elemento de conjunto"},
    {"NanDouble", [] { return With(DfmValue::MakeDouble(std::nan(""))); }, "propriedade P", "Double não finito"},
    {"InfiniteDate", [] { return With(DfmValue::MakeDate(HUGE_VAL)); }, "propriedade P", "Date não finito"},
    {"SingleOutOfRange",
     [] {
       DfmValue v = DfmValue::MakeSingle(0);
       // Overwrites the number after construction, because 1e300 is far above the largest float
       // and could not be passed through a float parameter.
       v.real = 1e300;
       return With(v);
     },
     "propriedade P", "Single"},
    {"InfiniteExtended", [] { return With(DfmValue::MakeExtended(HUGE_VALL)); }, "propriedade P",
     "Extended não finito"},
    {"UnnormalExtendedBytes",
     [] {
       DfmValue v = DfmValue::MakeExtended(0.5L);
       // Replaces the bytes alone and leaves the numeric field at 0.5, so the refusal has to come
       // from looking at the encoding and not at the number.
       v.extendedBytes = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
       return With(v);
     },
     "propriedade P", "forma normal"},
    {"ExtendedValueWithoutItsBytes",
     [] {
       // The reverse case: the numeric fields are set to 1.5 but the bytes keep their defaults, so
       // the two disagree.
       DfmValue v = Raw(dfm::ValueType::Extended);
       v.extended = 1.5L;
       v.real = 1.5;
       return With(v);
     },
     "propriedade P", "bytes e valor diferentes"},
    {"InvalidUtf8", [] { return With(DfmValue::MakeUtf8String("a\xC3")); }, "propriedade P",
     "UTF-8 inválido no byte 1"},
    {"InListItem",
     [] {
       // The bad element is the second one, and the message calls it P[1], so list positions in
       // messages count from zero.
       return With(DfmValue::MakeList({DfmValue::MakeInteger(1), DfmValue::MakeIdent("1x")}));
     },
     "propriedade P[1]", "identificador inválido"},
    {"InCollectionItem",
     [] {
       // An empty, valid item comes first, which makes the faulty one item 1 and shows that the
       // message also names the property inside it.
       return With(
           DfmValue::MakeCollection({{}, dfm::DfmCollectionItem{std::nullopt, {{"W", DfmValue::MakeIdent("False")}}}}));
     },
     "propriedade P, item 1, propriedade W", "seria lido"},
    {"PropertyNameWithDoubleDot",
     [] {
       DfmObject o = Renamed("T", "O");
       o.properties.push_back({"Font..Name", DfmValue::MakeInteger(1)});
       return o;
     },
     "objeto O", "nome de propriedade inválido 'Font..Name'"},
    {"PropertyNamedObject",
     [] {
       DfmObject o = Renamed("T", "O");
       // The capital letter matters: structure words are refused as property names whatever their
       // case.
       o.properties.push_back({"Object", DfmValue::MakeInteger(1)});
       return o;
     },
     "objeto O", "nome de propriedade inválido"},
    {"EmptyClassName", [] { return Renamed("", "O"); }, "objeto O", "nome de classe inválido"},
    {"ClassNameOf256Bytes", [] { return Renamed("T" + std::string(255, 'x'), "O"); }, "objeto O", "nome de classe"},
    {"ObjectNameStartingWithADigit", [] { return Renamed("T", "1st"); }, "objeto 1st", "nome de objeto inválido"},
    {"InheritedAndInlineTogether", [] { return Renamed("T", "O", DfmObject::kInherited | DfmObject::kInline); },
     "objeto O", "inherited e inline"},
    {"UnknownFlag", [] { return Renamed("T", "O", 8); }, "objeto O", "sinalizadores desconhecidos 8"},
    {"FaultInAChildNamesThePath",
     [] {
       DfmObject root = Renamed("TForm", "frm");
       // Left without a name on purpose. The path in the message then falls back to the class in
       // parentheses, giving frm.(TPanel).O.
       DfmObject panel = Renamed("TPanel", "");
       panel.children.push_back(With(DfmValue::MakeIdent("nil")));
       root.children.push_back(panel);
       return root;
     },
     "objeto frm.(TPanel).O, propriedade P", "seria lido"},
    {"ObjectsTooDeep", [] { return dfmtest::NestedObjects(dfm::kMaxNesting + 1); }, "L65", "aninhamento"},
    {"ListsTooDeep", [] { return With(NestedLists(dfm::kMaxNesting)); }, "propriedade P", "aninhamento"},
};

}  // namespace

class UnwritableTree : public ::testing::TestWithParam<Refusal> {};

// Runs the binary writer first and keeps its message as the reference for the text writer. Any
// other exception type leaves the test body and is reported as a failure.
TEST_P(UnwritableTree, IsRefusedByBothWritersWithTheSameMessage) {
  const DfmObject tree = GetParam().tree();
  std::string binaryMessage;
  try {
    dfm::WriteBinary(tree);
    // Records the failure without returning, so the text writer is still tried.
    ADD_FAILURE() << "WriteBinary accepted it";
  } catch (const EConvertError& e) {
    binaryMessage = e.what();
    EXPECT_THAT(binaryMessage, HasSubstr(GetParam().where));
    EXPECT_THAT(binaryMessage, HasSubstr(GetParam().words));
  }
  try {
    dfm::WriteText(tree);
    ADD_FAILURE() << "WriteText accepted it";
  } catch (const EConvertError& e) {
    // Compares contents, since one side is a std::string. If the binary writer accepted the tree,
    // the reference is empty and this check fails too.
    EXPECT_EQ(e.what(), binaryMessage);
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, UnwritableTree, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Writers, AcceptTheLimitsThemselves) {
  // One level short of each refusal above.
  EXPECT_NO_THROW(dfm::WriteBinary(dfmtest::NestedObjects(dfm::kMaxNesting)));
  // The enclosing object uses up one level, so the deepest list allowed is one less than the
  // limit, whereas nested objects may reach it.
  EXPECT_NO_THROW(dfm::WriteText(With(NestedLists(dfm::kMaxNesting - 1))));
  // The "T" plus 254 letters is 255 bytes, the longest class name accepted; the table refuses 256.
  EXPECT_NO_THROW(dfm::WriteText(Renamed("T" + std::string(254, 'x'), "O")));
  // Begins with a reserved word but is not one, so the check must compare the whole identifier.
  EXPECT_NO_THROW(dfm::WriteText(With(DfmValue::MakeIdent("Trueish"))));
  EXPECT_NO_THROW(dfm::WriteText(With(DfmValue::MakeSingle(std::numeric_limits<float>::max()))));
}
