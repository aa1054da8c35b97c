#include "host/CmnChecks.h"

#include <utility>

#include "HostChecks.h"
#include "standins/CheckDigits.h"

namespace {
// At namespace scope rather than inside a function: the checks run once per
// confirmation and once per input in the benchmarks, and a function's static
// costs a guard test and a call each time.
THostCheck cpfCheck;
THostCheck cnpjCheck;

// A till's own check runs on a copy, so a check that replaces itself keeps
// running intact. Out of line, so that the standard rule's path is a test
// and a jump, with no frame for the copy.
[[gnu::noinline]] bool RunTillCheck(const THostCheck& check, const AnsiString& Text) {
  return THostCheck(check)(Text);
}
}  // namespace

void SetCPFOkCheck(THostCheck check) {
  cpfCheck = std::move(check);
}

void SetCGCOkCheck(THostCheck check) {
  cnpjCheck = std::move(check);
}

bool EmptyString(const AnsiString& Text) {
  return Text.IsEmpty();
}

bool CPFOk(const AnsiString& Text) {
  if (cpfCheck) [[unlikely]]
    return RunTillCheck(cpfCheck, Text);
  return standins::IsCpfByCheckDigits(Text.bytes());
}

bool CGCOk(const AnsiString& Text) {
  if (cnpjCheck) [[unlikely]]
    return RunTillCheck(cnpjCheck, Text);
  return standins::IsCnpjByCheckDigits(Text.bytes());
}
