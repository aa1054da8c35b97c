#include "host/CmnChecks.h"

#include <utility>

#include "HostChecks.h"
#include "standins/CheckDigits.h"

namespace {
THostCheck& CpfCheck() {
  static THostCheck check;
  return check;
}

THostCheck& CnpjCheck() {
  static THostCheck check;
  return check;
}
}  // namespace

void SetCPFOkCheck(THostCheck check) {
  CpfCheck() = std::move(check);
}

void SetCGCOkCheck(THostCheck check) {
  CnpjCheck() = std::move(check);
}

bool EmptyString(const AnsiString& Text) {
  return Text.IsEmpty();
}

bool CPFOk(const AnsiString& Text) {
  // A copy, so a check that replaces itself keeps running intact.
  if (THostCheck check = CpfCheck()) return check(Text);
  return standins::IsCpfByCheckDigits(Text.bytes());
}

bool CGCOk(const AnsiString& Text) {
  if (THostCheck check = CnpjCheck()) return check(Text);
  return standins::IsCnpjByCheckDigits(Text.bytes());
}
