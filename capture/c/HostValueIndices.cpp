#include "HostValueIndices.h"

namespace MoxC {

// TODO(table): read from the host-values table once it lands.
std::size_t HostValueCount() {
  return 17;
}
const std::vector<std::size_t>& HostValueIndicesRead() {
  static const std::vector<std::size_t> indices{0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  return indices;
}


void ConvertHostValues(const std::vector<Variant>&) {}

bool ChoosesPinpad(const std::vector<Variant>& list) {
  return list[7].ToAnsiString() == "S" && list[11].ToAnsiString() == "T";
}

}  // namespace MoxC
