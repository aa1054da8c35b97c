// Each fuzz target over its seeds and its kept regressions: every file must
// pass through without a property violation or an exception other than the
// layer's own (which the targets take as the expected answer to bad input).
#include <gtest/gtest.h>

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

struct TargetRow {
  const char* name;  // the folder under fuzz/corpus and fuzz/regressions
  void (*run)(const std::uint8_t*, std::size_t);
};

std::vector<fs::path> Inputs(const std::string& target) {
  std::vector<fs::path> files;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(MOX_FUZZ_DIR) / kind / target;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  }
  return files;
}

std::vector<std::uint8_t> Bytes(const fs::path& file);

class FuzzReplay : public ::testing::TestWithParam<TargetRow> {};

TEST_P(FuzzReplay, EveryKeptInputPasses) {
  const std::vector<fs::path> files = Inputs(GetParam().name);
  ASSERT_FALSE(files.empty()) << "no seeds for " << GetParam().name;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::vector<std::uint8_t> bytes = Bytes(file);
    try {
      GetParam().run(bytes.data(), bytes.size());
    } catch (const fuzz::PropertyViolation& e) {
      ADD_FAILURE() << "property violated: " << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "escaped: " << e.what();
    }
  }
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(TargetRow{"dfm_reader", fuzz::DfmReader},
                                           TargetRow{"dfm_text", fuzz::DfmTextConverter},
                                           TargetRow{"variant", fuzz::VariantConversions},
                                           TargetRow{"check_cores", fuzz::CheckCores}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
