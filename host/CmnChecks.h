#pragma once

#include "host/CmnExport.h"
#include "rtl/AnsiString.h"

// True only for the empty text: blanks are text, so " " is not empty.
CMN_API bool EmptyString(const AnsiString& Text);

// The revenue service's modulus-11 check digits; any text that does not fit
// is false, never an error. Numbers of one repeated digit pass when their
// digits check out.
// CPFOk: exactly 11 ASCII digits whose last two are the check digits of the
// others.
// CGCOk: exactly 14 characters, numeric or alphanumeric: the first twelve
// digits or upper-case letters 'A' to 'Z', each counting as its code less 48
// ('0' to '9' keep their value, 'A' = 17 ... 'Z' = 42), and the last two the
// decimal check digits of those twelve. Lower-case letters, a letter in a
// check digit and any other character are false. A host whose CGCOk knows
// digits only turns every CNPJ with letters down, and the module then never
// accepts one.
CMN_API bool CPFOk(const AnsiString& Text);
CMN_API bool CGCOk(const AnsiString& Text);
