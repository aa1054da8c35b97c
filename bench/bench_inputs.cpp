// Writes the comparison's inputs, one text per line, for the peers to read.
//   bench_inputs DIR   (writes DIR/card.txt, cpf.txt, cnpj.txt, cpfcnpj.txt and cnpj-lettered.txt)
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchInputs.h"

namespace {
bool Write(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& s : lines) out << s << '\n';
  return bool(out);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_inputs DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (!Write(dir + "/card.txt", bench::CardInputs()) || !Write(dir + "/cpf.txt", bench::CpfInputs()) ||
      !Write(dir + "/cnpj.txt", bench::CnpjInputs()) || !Write(dir + "/cpfcnpj.txt", bench::CpfCnpjInputs()) ||
      !Write(dir + "/cnpj-lettered.txt", bench::LetteredCnpjInputs())) {
    std::fprintf(stderr, "bench_inputs: cannot write to %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
