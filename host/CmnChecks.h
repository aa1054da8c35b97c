#pragma once

#include "host/CmnExport.h"
#include "rtl/AnsiString.h"

// True only for the empty text: blanks are text, so " " is not empty.
CMN_API bool EmptyString(const AnsiString& Text);

// The revenue service's modulus-11 check digits. True only for exactly 11
// (CPF), respectively 14 (CNPJ), ASCII digits whose last two are the check
// digits of the others; any other text is false, never an error. Numbers of
// one repeated digit pass when their digits check out.
CMN_API bool CPFOk(const AnsiString& Text);
CMN_API bool CGCOk(const AnsiString& Text);
