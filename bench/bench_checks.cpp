// The two check cores over the comparison's 100 000 inputs each (half of
// them valid), the table of kinds with the host's real tests as the form
// calls it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchInputs.h"
#include "host/CmnChecks.h"
#include "validation/IdentifierKinds.h"

namespace {
void BM_RuvoCardCore(benchmark::State& state) {
  static const std::vector<std::string> inputs = bench::CardInputs();
  for (auto _ : state) {
    int valid = 0;
    for (const std::string& s : inputs) valid += validation::IsRuvoCardNumber(s);
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * inputs.size()));
}
BENCHMARK(BM_RuvoCardCore)->Unit(benchmark::kMicrosecond);

// The form holds its entry text as the host's AnsiString and hands it on as such.
std::vector<AnsiString> AsEntryTexts(const std::vector<std::string>& inputs) {
  return std::vector<AnsiString>(inputs.begin(), inputs.end());
}

void CpfOrCnpjOver(benchmark::State& state, const std::vector<AnsiString>& inputs) {
  for (auto _ : state) {
    int valid = 0;
    for (const AnsiString& s : inputs)
      valid += validation::CheckIdentifier(s, {CPFOk, CGCOk}) == validation::Rejection::None;
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * inputs.size()));
}

void BM_CpfOrCnpjCore(benchmark::State& state) {
  static const std::vector<AnsiString> inputs = AsEntryTexts(bench::CpfCnpjInputs());
  CpfOrCnpjOver(state, inputs);
}
BENCHMARK(BM_CpfOrCnpjCore)->Unit(benchmark::kMicrosecond);

// CNPJs with letters, which only the host's CGCOk is asked about.
void BM_LetteredCnpjCore(benchmark::State& state) {
  static const std::vector<AnsiString> inputs = AsEntryTexts(bench::LetteredCnpjInputs());
  CpfOrCnpjOver(state, inputs);
}
BENCHMARK(BM_LetteredCnpjCore)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
