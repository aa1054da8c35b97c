// Our side of bench/compare_validators: reads one input per line, writes one
// verdict per line (1 or 0) and reports validations per second, timed as the
// peers are timed: the median of several passes over the texts in memory.
//   check_rate card|cpfcnpj INPUTS VERDICTS
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/CmnChecks.h"
#include "validation/CpfCnpj.h"
#include "validation/RuvoCard.h"

namespace {
constexpr int kPasses = 7;

template <typename Text, typename Check>
double MedianRate(const std::vector<Text>& inputs, std::vector<char>& verdicts, Check check) {
  std::vector<double> seconds;
  for (int pass = 0; pass < kPasses; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < inputs.size(); ++i) verdicts[i] = check(inputs[i]);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return double(inputs.size()) / seconds[kPasses / 2];
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string_view(argv[1]) != "card" && std::string_view(argv[1]) != "cpfcnpj")) {
    std::fprintf(stderr, "usage: check_rate card|cpfcnpj INPUTS VERDICTS\n");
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
  double rate = 0;
  if (std::string_view(argv[1]) == "card") {
    rate = MedianRate(inputs, verdicts, [](const std::string& s) { return validation::IsRuvoCardNumber(s); });
  } else {
    // The form holds its entry text as the host's AnsiString and hands it on as such.
    const std::vector<AnsiString> texts(inputs.begin(), inputs.end());
    rate = MedianRate(texts, verdicts, [](const AnsiString& s) { return validation::IsCpfOrCnpj(s, CPFOk, CGCOk); });
  }
  std::ofstream out(argv[3]);
  for (char v : verdicts) out << (v ? "1\n" : "0\n");
  std::printf("%.0f\n", rate);
  return out ? 0 : 1;
}
