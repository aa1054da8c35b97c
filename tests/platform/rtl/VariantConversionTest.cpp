/*
 * Checks how a Variant converts to text and to a 32-bit integer, and how it compares with an
 * integer. Each group has a row struct, a function that returns the rows, and a parameterized test
 * that runs once per row. Rows that must succeed and rows that must raise are kept in separate
 * tables, because the error tests also check the exception and its message. Conversion and
 * comparison differ on range: a number too large for int32 raises on conversion but merely
 * compares unequal.
 */
#include "rtl/SysUtils.h"
#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

// One row per kind and target: the rules written down at the top of Variant.h.

enum class Target { Text, Int32 };

// The target decides which expectation is read: text for Text, number for Int32. The other field
// only holds a filler value.
struct Conversion {
  std::string name;
  Variant value;
  Target target;
  AnsiString text;
  int32_t number;
};

// The suffix keeps test names unique, since a row such as Smallint_min exists for both targets.
Conversion ToText(std::string name, Variant value, AnsiString text) {
  return {name + "_to_text", std::move(value), Target::Text, std::move(text), 0};
}

Conversion ToInt(std::string name, Variant value, int32_t number) {
  return {name + "_to_int32", std::move(value), Target::Int32, AnsiString(), number};
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the row when
// a test fails.
void PrintTo(const Conversion& row, std::ostream* os) {
  *os << row.name << ": " << row.value;
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Arrays occur only in the error tables, as they neither convert nor compare.
Variant Array3() {
  return VarArrayCreate(0, 2, varVariant);
}

// Currency rows give a count of ten-thousandths, so 125000 reads 12.5 and -5 reads -0.0005. Date
// rows give days from 1899-12-30, and the fraction counts forward from midnight even on negative
// days: -1.25 is day -1, 1899-12-29, plus a quarter of a day, 06:00:00. A time of midnight is left
// out. The value 0.999999999 is less than a millisecond short of midnight, so rounding must carry
// into the date and give 1899-12-31.
std::vector<Conversion> Conversions() {
  // A Single must be formatted at its own precision, because 0.1f widened to double would print as
  // 0.10000000149011612. The integer rows accept a value only when it is whole and in range, with
  // the int32 limits themselves included. Text may have blanks around it, a sign and leading
  // zeros. The Currency limit is multiplied in 64 bits, since INT32_MIN times 10000 does not fit
  // in 32.
  return {
      ToText("Empty_is_empty_text", Variant(), ""),
      ToText("Smallint_min", Variant::FromSmallint(INT16_MIN), "-32768"),
      ToText("Integer_negative", Variant(-42), "-42"),
      ToText("Integer_min", Variant(INT32_MIN), "-2147483648"),
      ToText("Byte_max", Variant::FromByte(255), "255"),
      ToText("Int64_min", Variant::FromInt64(INT64_MIN), "-9223372036854775808"),
      ToText("Boolean_true", Variant(true), "True"),
      ToText("Boolean_false", Variant(false), "False"),
      ToText("Single_shortest_not_widened", Variant::FromSingle(0.1f), "0.1"),
      ToText("Single_whole", Variant::FromSingle(16777216.0f), "16777216"),
      ToText("Double_fraction_uses_dot", Variant(2.5), "2.5"),
      ToText("Double_shortest_round_trip", Variant(0.1), "0.1"),
      ToText("Double_seventeen_digits", Variant(1.0 / 3.0), "0.3333333333333333"),
      ToText("Double_whole", Variant(100.0), "100"),
      ToText("Double_large_uses_exponent", Variant(1e20), "1e+20"),
      ToText("Double_tiny_uses_exponent", Variant(1e-7), "1e-07"),
      ToText("Double_negative_zero", Variant(-0.0), "-0"),
      ToText("Double_nan", Variant(kNan), "NAN"),
      ToText("Double_infinity", Variant(kInf), "INF"),
      ToText("Double_negative_infinity", Variant(-kInf), "-INF"),
      ToText("Currency_zero", Variant::Currency(0), "0"),
      ToText("Currency_trailing_zeros_trimmed", Variant::Currency(125000), "12.5"),
      ToText("Currency_smallest_unit", Variant::Currency(1), "0.0001"),
      ToText("Currency_negative_fraction", Variant::Currency(-5), "-0.0005"),
      ToText("Currency_whole_negative", Variant::Currency(-10000), "-1"),
      ToText("Currency_min", Variant::Currency(INT64_MIN), "-922337203685477.5808"),
      ToText("Date_zero_is_1899_12_30", Variant::Date(0), "1899-12-30"),
      ToText("Date_midnight_has_no_time", Variant::Date(45658), "2025-01-01"),
      ToText("Date_with_time", Variant::Date(45658.75), "2025-01-01 18:00:00"),
      ToText("Date_leap_day", Variant::Date(36585), "2000-02-29"),
      ToText("Date_negative_fraction_is_time_of_day", Variant::Date(-1.25), "1899-12-29 06:00:00"),
      ToText("Date_rounds_up_to_next_day", Variant::Date(0.999999999), "1899-12-31"),
      ToText("Date_first_day_of_year_1", Variant::Date(-693593), "0001-01-01"),
      ToText("Date_last_day_of_year_9999", Variant::Date(2958465), "9999-12-31"),
      ToText("String_is_itself", Variant(AnsiString("A\xE7\xE3o")), "A\xE7\xE3o"),
      ToText("String_empty", Variant(""), ""),
      ToText("OleStr_to_code_page", Variant::OleStr(QString::fromUtf8("Ação €")), "A\xE7\xE3o \x80"),

      ToInt("Empty_is_zero", Variant(), 0),
      ToInt("Smallint_min", Variant::FromSmallint(INT16_MIN), INT16_MIN),
      ToInt("Integer_max", Variant(INT32_MAX), INT32_MAX),
      ToInt("Byte_max", Variant::FromByte(255), 255),
      ToInt("Int64_at_int32_min", Variant::FromInt64(INT32_MIN), INT32_MIN),
      ToInt("Boolean_true_is_minus_one", Variant(true), -1),
      ToInt("Boolean_false_is_zero", Variant(false), 0),
      ToInt("Single_whole", Variant::FromSingle(3.0f), 3),
      ToInt("Double_whole_at_int32_min", Variant(-2147483648.0), INT32_MIN),
      ToInt("Double_whole_at_int32_max", Variant(2147483647.0), INT32_MAX),
      ToInt("Double_negative_zero", Variant(-0.0), 0),
      ToInt("Currency_whole", Variant::Currency(50000), 5),
      ToInt("Currency_at_int32_min", Variant::Currency(int64_t(INT32_MIN) * 10000), INT32_MIN),
      ToInt("String_digits", Variant("629897"), 629897),
      ToInt("String_blanks_and_sign", Variant(" \t-17 "), -17),
      ToInt("String_plus_sign", Variant("+8"), 8),
      ToInt("String_int32_min", Variant("-2147483648"), INT32_MIN),
      ToInt("String_leading_zeros", Variant("0000000000000042"), 42),
      ToInt("OleStr_digits", Variant::OleStr(" 12 "), 12),
  };
}

class VariantConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(VariantConversion, Converts) {
  const Conversion& row = GetParam();
  if (row.target == Target::Text)
    EXPECT_EQ(row.value.ToAnsiString(), row.text);
  else
    EXPECT_EQ(row.value.ToInt32(), row.number);
}

// The last argument takes the test name from the row, so row names must be unique within a table
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variant, VariantConversion, ::testing::ValuesIn(Conversions()),
                         [](const auto& info) { return info.param.name; });

// Overflow means a whole number outside int32. TypeCast covers values that have no acceptable form
// in the target, whatever their size.
enum class Failure { TypeCast, Overflow };

struct ConversionError {
  std::string name;
  Variant value;
  Target target;
  Failure failure;
  const char* kind;  // the value's kind as the message names it
};

void PrintTo(const ConversionError& row, std::ostream* os) {
  *os << row.name << ": " << row.value;
}

// Failures to produce text are always expected as TypeCast, including dates outside years 1 to
// 9999, so the caller passes no failure kind.
ConversionError TextFails(std::string name, Variant value, const char* kind) {
  return {name + "_to_text", std::move(value), Target::Text, Failure::TypeCast, kind};
}

ConversionError IntFails(std::string name, Variant value, Failure failure, const char* kind) {
  return {name + "_to_int32", std::move(value), Target::Int32, failure, kind};
}

// The date rows lie one step outside the limits that convert: day -693593 is the first of year 1,
// so -693594 fails. Day 2958465.999999999 is still in year 9999 as a number, but rounding to the
// second carries it into year 10000, so the range has to hold after rounding too. A whole-number
// Date still refuses to become an integer.
std::vector<ConversionError> ConversionErrors() {
  const Failure cast = Failure::TypeCast;
  const Failure overflow = Failure::Overflow;
  // A fraction outranks the range: the smallest Currency is -922337203685477.5808, far below
  // int32, yet it is a TypeCast because it is not whole. Text follows the same order. Thirty
  // digits overflow, but 21 digits followed by a letter are a TypeCast, so a parser must read to
  // the end before it reports overflow. NaN and infinity are TypeCast as well. Digits from other
  // scripts are refused even though Unicode classes them as decimal digits.
  return {
      TextFails("Null", Variant::Null(), "Null"),
      TextFails("Array", Array3(), "Array"),
      TextFails("OleStr_with_character_outside_code_page", Variant::OleStr(QString::fromUtf8("CPF \u65E5")), "OleStr"),
      TextFails("OleStr_with_c1_control_that_is_no_byte", Variant::OleStr(QString(QChar(0x80))), "OleStr"),
      TextFails("Date_nan", Variant::Date(kNan), "Date"),
      TextFails("Date_before_year_1", Variant::Date(-693594), "Date"),
      TextFails("Date_after_year_9999", Variant::Date(2958466), "Date"),
      TextFails("Date_rounding_into_year_10000", Variant::Date(2958465.999999999), "Date"),
      TextFails("Date_infinite", Variant::Date(kInf), "Date"),

      IntFails("Null", Variant::Null(), cast, "Null"),
      IntFails("Array", Array3(), cast, "Array"),
      IntFails("Date", Variant::Date(45658), cast, "Date"),
      IntFails("Int64_above_int32", Variant::FromInt64(int64_t(INT32_MAX) + 1), overflow, "Int64"),
      IntFails("Int64_below_int32", Variant::FromInt64(int64_t(INT32_MIN) - 1), overflow, "Int64"),
      IntFails("Double_fraction_not_rounded", Variant(2.5), cast, "Double"),
      IntFails("Double_tiny_fraction", Variant(1e-300), cast, "Double"),
      IntFails("Double_nan", Variant(kNan), cast, "Double"),
      IntFails("Double_infinity", Variant(kInf), cast, "Double"),
      IntFails("Double_just_above_int32", Variant(2147483648.0), overflow, "Double"),
      IntFails("Double_just_below_int32", Variant(-2147483649.0), overflow, "Double"),
      IntFails("Single_fraction", Variant::FromSingle(0.5f), cast, "Single"),
      IntFails("Single_above_int32", Variant::FromSingle(1e10f), overflow, "Single"),
      IntFails("Currency_fraction", Variant::Currency(12345), cast, "Currency"),
      IntFails("Currency_above_int32", Variant::Currency((int64_t(INT32_MAX) + 1) * 10000), overflow, "Currency"),
      IntFails("Currency_min", Variant::Currency(INT64_MIN), cast, "Currency"),
      IntFails("String_empty", Variant(""), cast, "String"),
      IntFails("String_blanks_only", Variant("  "), cast, "String"),
      IntFails("String_letters", Variant("abc"), cast, "String"),
      IntFails("String_fraction", Variant("1.5"), cast, "String"),
      IntFails("String_hexadecimal", Variant("0x10"), cast, "String"),
      IntFails("String_inner_blank", Variant("1 2"), cast, "String"),
      IntFails("String_sign_only", Variant("+"), cast, "String"),
      IntFails("String_boolean_word", Variant("True"), cast, "String"),
      IntFails("String_above_int32", Variant("2147483648"), overflow, "String"),
      IntFails("String_below_int32", Variant("-2147483649"), overflow, "String"),
      IntFails("String_many_digits", Variant("123456789012345678901234567890"), overflow, "String"),
      IntFails("String_many_digits_then_letter", Variant("123456789012345678901x"), cast, "String"),
      IntFails("OleStr_fullwidth_digits", Variant::OleStr(QString::fromUtf8("\uFF11\uFF12")), cast, "OleStr"),
      IntFails("OleStr_arabic_indic_digit", Variant::OleStr(QString::fromUtf8("\u0661")), cast, "OleStr"),
      IntFails("OleStr_above_int32", Variant::OleStr("99999999999"), overflow, "OleStr"),
  };
}

class VariantConversionError : public ::testing::TestWithParam<ConversionError> {};

TEST_P(VariantConversionError, RaisesAndNamesBothKinds) {
  const ConversionError& row = GetParam();
  // The Portuguese literals are UTF-8 in the source while messages use the code page, so they are
  // converted before the comparison. An overflow on Int64, for example, gives "Estouro ao
  // converter variante do tipo (Int64) para o tipo (Integer)".
  const AnsiString expected =
      AnsiString::FromUtf8(row.failure == Failure::Overflow ? "Estouro ao converter " : "Não foi possível converter ") +
      "variante do tipo (" + row.kind + ") para o tipo (" + (row.target == Target::Text ? "String" : "Integer") + ")";
  try {
    if (row.target == Target::Text)
      row.value.ToAnsiString();
    else
      row.value.ToInt32();
    // Reached only when the conversion returned normally; without it a missing exception would let
    // the test pass.
    FAIL() << "no error";
  } catch (const EVariantError& e) {
    // The handler catches the common base so that either error arrives here, and the class name
    // then tells which of the two was raised.
    if (row.failure == Failure::Overflow)
      EXPECT_STREQ(e.ClassName(), "EVariantOverflowError");
    else
      EXPECT_STREQ(e.ClassName(), "EVariantTypeCastError");
    EXPECT_EQ(e.Message(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Variant, VariantConversionError, ::testing::ValuesIn(ConversionErrors()),
                         [](const auto& info) { return info.param.name; });

// The table test builds its expected text through FromUtf8, so a fault there could affect the
// expected and the actual message alike. Here the code page bytes are spelled out instead.
TEST(VariantConversionMessage, IsPortugueseInWindows1252) {
  try {
    Variant::Null().ToInt32();
    FAIL() << "no error";
  } catch (const EVariantTypeCastError& e) {
    EXPECT_EQ(e.Message(),
              AnsiString("N\xE3o foi poss\xEDvel converter variante do tipo (Null) para o tipo (Integer)"));
    // The same message in its other encoding: what() gives UTF-8, while Message() keeps one byte
    // per character.
    EXPECT_STREQ(e.what(), "Não foi possível converter variante do tipo (Null) para o tipo (Integer)");
  }
}

// The equal field is the expected result of value == other; the test derives the expectation for
// != by negating it.
struct Comparison {
  std::string name;
  Variant value;
  int32_t other;
  bool equal;
};

void PrintTo(const Comparison& row, std::ostream* os) {
  *os << row.name << ": " << row.value << " == " << row.other;
}

// Values outside int32 must give false without raising. 1 << 32 has 32 zero low bits, so cutting
// it down to 32 bits would wrongly match 0, and infinity is set against INT32_MAX to catch a
// conversion that clamps. Fractions are not rounded away: Currency 20001 is 2.0001 and differs
// from 2.
std::vector<Comparison> Comparisons() {
  return {
      {"Empty_equals_zero", Variant(), 0, true},
      {"Empty_differs_from_one", Variant(), 1, false},
      {"Integer_equal", Variant(7), 7, true},
      {"Integer_different", Variant(7), 0, false},
      {"Smallint_negative", Variant::FromSmallint(-1), -1, true},
      {"Byte_zero", Variant::FromByte(0), 0, true},
      {"Int64_beyond_int32_equals_nothing", Variant::FromInt64(int64_t(1) << 32), 0, false},
      {"Boolean_true_is_minus_one", Variant(true), -1, true},
      {"Boolean_false_is_zero", Variant(false), 0, true},
      {"Double_whole", Variant(2.0), 2, true},
      {"Double_fraction_compares_exactly", Variant(2.5), 2, false},
      {"Double_nan_equals_nothing", Variant(kNan), 0, false},
      {"Double_infinity_equals_nothing", Variant(kInf), INT32_MAX, false},
      {"Single_fraction", Variant::FromSingle(0.5f), 0, false},
      {"Currency_whole", Variant::Currency(20000), 2, true},
      {"Currency_fraction", Variant::Currency(20001), 2, false},
      {"String_zero_with_blanks", Variant(" 0 "), 0, true},
      {"String_different_number", Variant("1"), 0, false},
      {"String_beyond_int32_equals_nothing", Variant("99999999999"), 0, false},
      {"OleStr_number", Variant::OleStr("-3"), -3, true},
  };
}

class VariantEquality : public ::testing::TestWithParam<Comparison> {};

// The operators are checked with the integer on either side, since each order needs its own
// overload or a reversed candidate.
TEST_P(VariantEquality, ComparesNumerically) {
  const Comparison& row = GetParam();
  EXPECT_EQ(row.value == row.other, row.equal);
  EXPECT_EQ(row.other == row.value, row.equal);
  EXPECT_EQ(row.value != row.other, !row.equal);
}

INSTANTIATE_TEST_SUITE_P(Variant, VariantEquality, ::testing::ValuesIn(Comparisons()),
                         [](const auto& info) { return info.param.name; });

// No integer is stored because the test compares each value with 0.
struct ComparisonError {
  std::string name;
  Variant value;
  const char* kind;
};

void PrintTo(const ComparisonError& row, std::ostream* os) {
  *os << row.name << ": " << row.value;
}

// Empty equals 0, but Null raises. Text has to be written as an integer, so "0.0" raises although
// its numeric value is zero, and so does empty text. Compare "99999999999" in the table above,
// which is well formed and therefore just unequal.
std::vector<ComparisonError> ComparisonErrors() {
  return {
      {"Null", Variant::Null(), "Null"},
      {"Date", Variant::Date(1), "Date"},
      {"Array", Array3(), "Array"},
      {"String_letters", Variant("zero"), "String"},
      {"String_empty", Variant(""), "String"},
      {"OleStr_fraction", Variant::OleStr("0.0"), "OleStr"},
  };
}

class VariantEqualityError : public ::testing::TestWithParam<ComparisonError> {};

TEST_P(VariantEqualityError, RaisesTypeCastError) {
  const ComparisonError& row = GetParam();
  // The comparison result is discarded, because only the exception matters. An exception of
  // another class would pass this handler and be reported by GoogleTest as a failure.
  try {
    (void)(row.value == 0);
    FAIL() << "no error";
  } catch (const EVariantTypeCastError& e) {
    // A failed comparison carries the same wording as a failed ToInt32, with Integer as the
    // target.
    EXPECT_EQ(e.Message(), AnsiString::FromUtf8("Não foi possível converter variante do tipo (") + row.kind +
                               ") para o tipo (Integer)");
  }
}

INSTANTIATE_TEST_SUITE_P(Variant, VariantEqualityError, ::testing::ValuesIn(ComparisonErrors()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
