#include "rtl/SysUtils.h"
#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Host code builds its parameter list from plain literals; each must land on
// the kind a Windows host would give it.
struct Construction {
  std::string name;
  Variant value;
  TVarType type;
};

// Only the name is printed, so a failure report does not depend on formatting the Variant under
// test.
void PrintTo(const Construction& row, std::ostream* os) {
  *os << row.name;
}

std::vector<Construction> Constructions() {
  return {
      {"default_is_empty", Variant(), varEmpty},
      {"int_literal_is_integer", Variant(5), varInteger},
      {"char_promotes_to_integer", Variant('S'), varInteger},
      {"short_is_smallint", Variant(short(5)), varSmallint},
      {"unsigned_char_is_byte", Variant((unsigned char)5), varByte},
      // A long is 64 bits on Linux, 32 on Windows (an Integer there).
      {sizeof(long) == 8 ? "long_is_int64" : "long_is_integer", Variant(5L), sizeof(long) == 8 ? varInt64 : varInteger},
      {"float_is_single", Variant(1.5f), varSingle},
      {"double_is_double", Variant(1.5), varDouble},
      {"bool_is_boolean", Variant(true), varBoolean},
      {"char_pointer_is_string", Variant("S"), varString},
      {"ansistring_is_string", Variant(AnsiString("T")), varString},
      {"qstring_is_olestr", Variant(QString("T")), varOleStr},
      {"null_factory", Variant::Null(), varNull},
      {"currency_factory", Variant::Currency(1), varCurrency},
      {"date_factory", Variant::Date(1), varDate},
      {"olestr_factory", Variant::OleStr("x"), varOleStr},
      {"smallint_factory", Variant::FromSmallint(1), varSmallint},
      {"byte_factory", Variant::FromByte(1), varByte},
      {"int64_factory", Variant::FromInt64(1), varInt64},
      {"single_factory", Variant::FromSingle(1), varSingle},
  };
}

class VariantConstruction : public ::testing::TestWithParam<Construction> {};

// Empty and Null are separate states, so each predicate must be true for its own kind alone.
TEST_P(VariantConstruction, HasTheExpectedKind) {
  EXPECT_EQ(GetParam().value.VarType(), GetParam().type);
  EXPECT_EQ(GetParam().value.IsEmpty(), GetParam().type == varEmpty);
  EXPECT_EQ(GetParam().value.IsNull(), GetParam().type == varNull);
  EXPECT_FALSE(GetParam().value.IsArray());
}

INSTANTIATE_TEST_SUITE_P(Variant, VariantConstruction, ::testing::ValuesIn(Constructions()),
                         [](const auto& info) { return info.param.name; });

// The last entry is a code with no kind behind it, which must yield a printable name and not a
// null pointer.
TEST(Variant, KindNamesAreThoseTheMessagesUse) {
  const std::pair<TVarType, const char*> names[] = {
      {varEmpty, "Empty"},
      {varNull, "Null"},
      {varSmallint, "Smallint"},
      {varInteger, "Integer"},
      {varSingle, "Single"},
      {varDouble, "Double"},
      {varCurrency, "Currency"},
      {varDate, "Date"},
      {varOleStr, "OleStr"},
      {varBoolean, "Boolean"},
      {varByte, "Byte"},
      {varInt64, "Int64"},
      {varString, "String"},
      {varArray | varVariant, "Array"},
      {TVarType(0x0FFF), "Unknown"},
  };
  for (const auto& [type, name] : names) EXPECT_STREQ(Variant::KindName(type), name) << "code " << type;
}

// The first half overwrites the copy and reads the original; the second half overwrites the
// original and reads the copy. The 36 characters exceed what strings usually store inline, so
// wrongly shared heap storage would show.
TEST(Variant, TextsAreCopiedByValue) {
  Variant original(AnsiString("abcdefghijklmnopqrstuvwxyz0123456789"));
  Variant copy = original;
  copy = Variant("other");
  EXPECT_EQ(original.ToAnsiString(), "abcdefghijklmnopqrstuvwxyz0123456789");

  Variant ole = Variant::OleStr(QString::fromUtf8("Ação"));
  Variant oleCopy = ole;
  // QString shares its buffer between copies, so oleCopy must hold its own reference once ole
  // turns into an integer.
  ole = Variant(1);
  EXPECT_EQ(oleCopy.ToAnsiString(), "A\xE7\xE3o");
}

TEST(Variant, ReassigningAcrossKindsReleasesTheOldValue) {
  // Runs clean under the sanitizer build only if every kind's storage is released.
  Variant v(AnsiString(std::string(100, 'x')));
  v = Variant::OleStr(QString(100, 'y'));
  v = VarArrayCreate(0, 3, varVariant);
  // This string belongs to the array, so the next assignment has to release the element along with
  // the array around it.
  v[0] = Variant(AnsiString(std::string(100, 'z')));
  v = Variant(2.5);
  EXPECT_EQ(v.VarType(), varDouble);
  v = Variant(AnsiString(std::string(100, 'w')));
  // The move must hand over the text and leave v as Empty, not as a String without content.
  Variant w(std::move(v));
  EXPECT_TRUE(v.IsEmpty());  // NOLINT(bugprone-use-after-move): the moved-from state is specified
  EXPECT_EQ(w.ToAnsiString().Length(), 100);
}

struct Printed {
  std::string name;
  Variant value;
  std::string text;
};

// Leaves the value out, since its printed form is the very thing this suite checks.
void PrintTo(const Printed& row, std::ostream* os) {
  *os << row.name;
}

// Element 0 of the first array and element 3 of the nested one are never assigned, so they print
// as Empty.
std::vector<Printed> Printings() {
  Variant array = VarArrayCreate(0, 1, varVariant);
  array[1] = Variant(7);
  Variant nested = VarArrayCreate(0, 3, varVariant);
  // Bounds 1 to 0 make an array without elements, which prints its bounds and an empty pair of
  // braces.
  nested[0] = VarArrayCreate(1, 0, varVariant);
  nested[1] = VarArrayCreate(0, 1, varVariant);
  nested[1][0] = VarArrayCreate(-1, -1, varVariant);
  nested[1][0][-1] = Variant::Null();
  nested[1][1] = Variant(true);
  nested[2] = Variant("x");
  // String content is code page bytes, so E7 is shown as an escape, while OleStr content is
  // Unicode and is written as UTF-8. Day 1e9 lies far past year 9999, where ToAnsiString raises;
  // printing falls back to the plain number, so a stream insertion still produces output.
  return {
      {"empty", Variant(), "Empty"},
      {"null", Variant::Null(), "Null"},
      {"integer", Variant(-3), "Integer(-3)"},
      {"currency", Variant::Currency(15000), "Currency(1.5)"},
      {"boolean", Variant(false), "Boolean(False)"},
      {"string_escaped", Variant("S\xE7"), "String(\"S\\xE7\")"},
      {"olestr_as_utf8", Variant::OleStr(QString::fromUtf8("ç日")), "OleStr(\"ç日\")"},
      {"date", Variant::Date(45658.5), "Date(2025-01-01 12:00:00)"},
      {"date_out_of_range_prints_number", Variant::Date(1e9), "Date(1e+09)"},
      {"array", array, "Array[0..1]{Empty, Integer(7)}"},
      {"nested_arrays", nested,
       "Array[0..3]{Array[1..0]{}, Array[0..1]{Array[-1..-1]{Null}, Boolean(True)}, String(\"x\"), Empty}"},
  };
}

class VariantPrinting : public ::testing::TestWithParam<Printed> {};

TEST_P(VariantPrinting, ShowsKindAndValue) {
  std::ostringstream os;
  os << GetParam().value;
  EXPECT_EQ(os.str(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Variant, VariantPrinting, ::testing::ValuesIn(Printings()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
