// Each fuzz target over its seeds and its kept regressions: every file must
// pass through without a property violation or an exception other than the
// layer's own (which the targets take as the expected answer to bad input).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "dfm/DfmBinary.h"
#include "dfm/DfmText.h"

namespace {
namespace fs = std::filesystem;

struct Target {
  const char* name;  // the folder under fuzz/corpus and fuzz/regressions
  void (*run)(const std::uint8_t*, std::size_t);
};

const Target Targets[] = {
    {"dfm_reader", fuzz::DfmReader},   {"dfm_text", fuzz::DfmTextConverter}, {"variant", fuzz::VariantConversions},
    {"check_cores", fuzz::CheckCores}, {"capture_form", fuzz::CaptureForm},
};

std::vector<fs::path> Inputs(const std::string& target) {
  std::vector<fs::path> files;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(MOX_FUZZ_DIR) / kind / target;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row per kept input, named after its target, its folder and its file.
struct InputRow {
  const Target* target;
  fs::path file;
};

std::vector<InputRow> InputRows() {
  std::vector<InputRow> rows;
  for (const Target& target : Targets)
    for (const fs::path& file : Inputs(target.name)) rows.push_back({&target, file});
  return rows;
}

std::string RowName(const InputRow& row) {
  std::string name = std::string(row.target->name) + "_" + row.file.parent_path().parent_path().filename().string() +
                     "_" + row.file.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class FuzzReplay : public ::testing::TestWithParam<InputRow> {};

TEST_P(FuzzReplay, KeptInputPasses) {
  const std::vector<std::uint8_t> bytes = Bytes(GetParam().file);
  try {
    GetParam().target->run(bytes.data(), bytes.size());
  } catch (const fuzz::PropertyViolation& e) {
    FAIL() << "property violated: " << e.what();
  } catch (const std::exception& e) {
    FAIL() << "escaped: " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzReplay, ::testing::ValuesIn(InputRows()),
                         [](const auto& info) { return RowName(info.param); });

// Every target starts from seeds of its own.
TEST(FuzzSeeds, EveryTargetHasSeeds) {
  for (const Target& target : Targets) EXPECT_FALSE(Inputs(target.name).empty()) << "no seeds for " << target.name;
}

// A seed the parser refuses teaches the fuzzer nothing about what lies past
// the first check; the form seeds must be valid forms.
TEST(FuzzSeeds, FormSeedsAreValidForms) {
  for (const fs::path& file : Inputs("dfm_text")) {
    SCOPED_TRACE(file.string());
    if (file.parent_path().parent_path().filename() != "corpus") continue;
    const std::vector<std::uint8_t> text = Bytes(file);
    EXPECT_NO_THROW(dfm::ParseText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())));
  }
  for (const fs::path& file : Inputs("dfm_reader")) {
    SCOPED_TRACE(file.string());
    if (file.parent_path().parent_path().filename() != "corpus") continue;
    EXPECT_NO_THROW(dfm::ReadBinary(Bytes(file)));
  }
}

}  // namespace
