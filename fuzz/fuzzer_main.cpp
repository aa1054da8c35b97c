// libFuzzer entry for the target named by MOX_FUZZ_TARGET (see
// CMakeLists.txt); a broken property aborts with its message, which libFuzzer
// reports as a crash and saves the input.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"
#include "PropertyViolation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    fuzz::MOX_FUZZ_TARGET(data, size);
  } catch (const fuzz::PropertyViolation& e) {
    std::fprintf(stderr, "property violated: %s\n", e.what());
    std::abort();
  }
  return 0;
}
