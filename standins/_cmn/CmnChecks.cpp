#include "host/CmnChecks.h"

#include "standins/CheckDigits.h"

bool EmptyString(const AnsiString& Text) {
  return Text.IsEmpty();
}

bool CPFOk(const AnsiString& Text) {
  return standins::IsCpfByCheckDigits(Text.bytes());
}

bool CGCOk(const AnsiString& Text) {
  return standins::IsCnpjByCheckDigits(Text.bytes());
}
