/*
 * Adapts string views to the host's tests, passing the length because views need no terminator.
 */
#include "HostChecks.h"

#include "host/CmnChecks.h"

namespace bench {

bool HostCpfOk(std::string_view text) {
  return CPFOk(AnsiString(text.data(), text.size()));
}
bool HostCnpjOk(std::string_view text) {
  return CGCOk(AnsiString(text.data(), text.size()));
}

}  // namespace bench
