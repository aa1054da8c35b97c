// The C header's constants are the one source a till reads: its value
// positions are the table of capture/HostValues.h, mox_error_name names its
// codes, and every binding under examples/ declares each constant with the
// header's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "c_api/mox_capture.h"
#include "capture/HostValues.h"

namespace {
using Constants = std::map<std::string, long>;

std::string Read(const std::string& path) {
  std::ifstream in(std::string(MOX_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// NAME = number, as C enums, Pascal, Python, Java and C# all write it;
// names are the header's, with or without its MOX_ prefix.
Constants Declared(const std::string& text, const std::map<std::string, std::string>& renamed = {}) {
  static const std::regex declaration(R"(\b([A-Z][A-Z0-9_]*)\s*=\s*(-?[0-9]+)\b)");
  Constants found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[1];
    if (auto r = renamed.find(name); r != renamed.end()) name = r->second;
    if (name.rfind("MOX_", 0) != 0) name = "MOX_" + name;
    found.emplace(name, std::stol((*it)[2]));
  }
  return found;
}

Constants HeaderConstants() {
  Constants constants = Declared(Read("c_api/mox_capture.h"));
  EXPECT_GT(constants.size(), 30u) << "the header's constants were not found";
  return constants;
}

// busyValue1 -> MOX_VALUE_BUSY_VALUE1
std::string ConstantOf(std::string_view name) {
  std::string constant = "MOX_VALUE_";
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') constant += '_';
    constant += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return constant;
}

TEST(CHeader, NamesEveryValueTheModuleReadsAtItsPosition) {
  const Constants header = HeaderConstants();
  int named = 0;
  for (const Cli_Mox04526::THostValue& value : Cli_Mox04526::kHostValues) {
    if (value.kind == Cli_Mox04526::THostValueKind::Unread) continue;
    ++named;
    const auto it = header.find(ConstantOf(value.name));
    ASSERT_NE(it, header.end()) << ConstantOf(value.name) << " is missing";
    EXPECT_EQ(it->second, value.index) << it->first;
  }
  ASSERT_TRUE(header.count("MOX_VALUE_COUNT"));
  EXPECT_EQ(header.at("MOX_VALUE_COUNT"), Cli_Mox04526::kHostValueCount);
  int positions = 0;
  for (const auto& [name, value] : header) positions += name.rfind("MOX_VALUE_", 0) == 0 && name != "MOX_VALUE_COUNT";
  EXPECT_EQ(positions, named) << "a position the module does not read";
}

// MOX_VERSION_MAJOR 6, as the header's #defines spell the version.
Constants HeaderVersion() {
  static const std::regex part(R"(#define (MOX_VERSION_(MAJOR|MINOR|PATCH|TWEAK)) ([0-9]+))");
  const std::string text = Read("c_api/mox_capture.h");
  Constants version;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it)
    version.emplace((*it)[1], std::stol((*it)[3]));
  EXPECT_EQ(version.size(), 4u);
  return version;
}

// mox_error_name reads one list of the codes: it must name each code of the
// header by the header's identifier, and nothing else.
TEST(CHeader, MoxErrorNameNamesEveryCodeOfTheHeaderAndNoOther) {
  long highest = 0;
  for (const auto& [name, value] : HeaderConstants()) {
    if (name != "MOX_OK" && name.rfind("MOX_E_", 0) != 0) continue;
    EXPECT_STREQ(mox_error_name(static_cast<int32_t>(value)), name.c_str());
    highest = std::max(highest, value);
  }
  EXPECT_STREQ(mox_error_name(static_cast<int32_t>(highest + 1)), "");
  EXPECT_STREQ(mox_error_name(-1), "");
}

TEST(CHeader, EveryBindingDeclaresEachConstantWithTheHeadersValue) {
  const Constants header = HeaderConstants();
  const struct {
    const char* file;
    std::map<std::string, std::string> renamed;  // where a language's own name is taken
  } bindings[] = {
      {"examples/pascal/mox_capture.pas", {}},
      {"examples/python/mox_capture.py", {{"NULL_KIND", "MOX_NULL"}}},
      {"examples/java/MoxCapture.java", {}},
      {"examples/csharp/MoxCapture.cs", {}},
  };
  const Constants version = HeaderVersion();
  for (const auto& binding : bindings) {
    const Constants declared = Declared(Read(binding.file), binding.renamed);
    // A binding that spells the version it was written from spells the header's.
    for (const auto& [name, value] : version)
      if (const auto it = declared.find(name); it != declared.end()) {
        EXPECT_EQ(it->second, value) << binding.file << ": " << name;
      }
    for (const auto& [name, value] : header) {
      if (name.rfind("MOX_VERSION_", 0) == 0) continue;  // the library's, asked at run time
      const auto it = declared.find(name);
      if (it == declared.end())
        ADD_FAILURE() << binding.file << " lacks " << name;
      else
        EXPECT_EQ(it->second, value) << binding.file << ": " << name;
    }
  }
}
}  // namespace
