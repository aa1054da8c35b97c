// Our side of bench/compare_validators: reads one input per line, writes one
// verdict per line (1 or 0) and prints the seconds of each pass over the
// texts in memory, timed as the peers time theirs.
//   check_rate card|rule|ceiling INPUTS VERDICTS PASSES
// card: the loyalty card rule. rule: the table of kinds with the host's
// CPFOk and CGCOk, called as the form calls it. ceiling: the same table
// with no host calls, the check-digit rules called directly.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/CmnChecks.h"
#include "standins/CheckDigits.h"
#include "validation/IdentifierKinds.h"

namespace {
// Kept out of line so that bench/instructions can count this loop alone.
template <typename Text, typename Check>
[[gnu::noinline]] std::vector<double> PassSeconds(const std::vector<Text>& inputs, std::vector<char>& verdicts,
                                                  int passes, Check check) {
  std::vector<double> seconds;
  for (int pass = 0; pass < passes; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < inputs.size(); ++i) verdicts[i] = check(inputs[i]);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return seconds;
}

// The host's tests, and the check-digit rules they stand on called directly.
constexpr validation::THostChecks kHost{CPFOk, CGCOk};
constexpr validation::THostChecks kCheckDigits{
    [](const AnsiString& s) { return standins::IsCpfByCheckDigits(s.bytes()); },
    [](const AnsiString& s) { return standins::IsCnpjByCheckDigits(s.bytes()); }};
}  // namespace

int main(int argc, char** argv) {
  const std::string_view checker = argc == 5 ? argv[1] : "";
  const int passes = argc == 5 ? std::atoi(argv[4]) : 0;
  if ((checker != "card" && checker != "rule" && checker != "ceiling") || passes < 1) {
    std::fprintf(stderr, "usage: check_rate card|rule|ceiling INPUTS VERDICTS PASSES\n");
    return 2;
  }
  std::ifstream in(argv[2]);
  std::vector<std::string> inputs;
  for (std::string line; std::getline(in, line);) inputs.push_back(line);
  if (inputs.empty()) {
    std::fprintf(stderr, "check_rate: no inputs in %s\n", argv[2]);
    return 1;
  }
  std::vector<char> verdicts(inputs.size());
  std::vector<double> seconds;
  if (checker == "card") {
    seconds =
        PassSeconds(inputs, verdicts, passes, [](const std::string& s) { return validation::IsRuvoCardNumber(s); });
  } else {
    // The form holds its entry text as the host's AnsiString and hands it on as such.
    const std::vector<AnsiString> texts(inputs.begin(), inputs.end());
    const validation::THostChecks& host = checker == "rule" ? kHost : kCheckDigits;
    seconds = PassSeconds(texts, verdicts, passes, [&host](const AnsiString& s) {
      return validation::CheckIdentifier(s, host) == validation::Rejection::None;
    });
  }
  std::ofstream out(argv[3]);
  for (char v : verdicts) out << (v ? "1\n" : "0\n");
  for (double s : seconds) std::printf("%.9f\n", s);
  return out ? 0 : 1;
}
