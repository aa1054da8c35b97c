// The till's C values as the list the C++ entry reads: each kind, at an
// index the module reads, becomes its variant.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CValues.h"

namespace {
std::string Printed(const Variant& value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

TEST(CValues, EachKindBecomesItsVariant) {
  struct Row {
    const char* name;
    MoxValue value;
    const char* variant;
  };
  const Row rows[] = {
      {"empty", {MOX_EMPTY, 0, 0, 0.0, nullptr}, "Empty"},
      {"null", {MOX_NULL, 0, 0, 0.0, nullptr}, "Null"},
      {"integer", {MOX_INTEGER, 0, -42, 0.0, nullptr}, "Int64(-42)"},
      {"real", {MOX_REAL, 0, 0, 2.5, nullptr}, "Double(2.5)"},
      {"false", {MOX_BOOLEAN, 0, 0, 0.0, nullptr}, "Boolean(False)"},
      {"true as 1", {MOX_BOOLEAN, 1, 0, 0.0, nullptr}, "Boolean(True)"},
      // Any non-zero is true: a till's own true may be -1 or 2.
      {"true as 2", {MOX_BOOLEAN, 2, 0, 0.0, nullptr}, "Boolean(True)"},
      {"true as -1", {MOX_BOOLEAN, -1, 0, 0.0, nullptr}, "Boolean(True)"},
      {"text, UTF-8 to Windows-1252",
       {MOX_TEXT, 0, 0, 0.0, "Identifica\xC3\xA7\xC3\xA3o"},
       "String(\"Identifica\\xE7\\xE3o\")"},
  };
  for (const Row& row : rows) {
    std::vector<MoxValue> values(17, MoxValue{MOX_EMPTY, 0, 0, 0.0, nullptr});
    values[0] = row.value;
    EXPECT_EQ(Printed(MoxC::ToVariants(values.data(), values.size())[0]), row.variant) << row.name;
  }
}
}  // namespace
