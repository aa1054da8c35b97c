/*
 * Forwards the host's text checks to the string type and the check-digit routines, adding no rule
 * of its own.
 */
#include "host/CmnChecks.h"

#include "validation/CheckDigits.h"

bool EmptyString(const AnsiString& Text) {
  return Text.IsEmpty();
}

bool CPFOk(const AnsiString& Text) {
  return validation::IsCpfByCheckDigits(Text.bytes());
}

bool CGCOk(const AnsiString& Text) {
  return validation::IsCnpjByCheckDigits(Text.bytes());
}
