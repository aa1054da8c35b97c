#pragma once

// The platform's errors, the silent abort, and the text helpers that go with them.

#include "rtl/AnsiString.h"
#include "rtl/EAbort.h"
#include "rtl/EConvertError.h"
#include "rtl/ERangeError.h"
#include "rtl/EReadError.h"
#include "rtl/EVariantBadIndexError.h"
#include "rtl/EVariantError.h"
#include "rtl/EVariantOverflowError.h"
#include "rtl/EVariantTypeCastError.h"
#include "rtl/Exception.h"
#include "rtl/RtlExport.h"

#include <cstdint>

// Throws EAbort.
[[noreturn]] RTL_API void Abort();

RTL_API AnsiString IntToStr(int32_t value);
RTL_API AnsiString IntToStr(int64_t value);

// Integer from text: optional blanks (space, tab) around, optional sign, ASCII
// decimal digits only. Anything else, the empty text included, raises
// EConvertError; a number outside the 32-bit range raises EConvertError too.
// The message never repeats the text, which may be what a customer typed.
RTL_API int32_t StrToInt(const AnsiString& text);
// The same rule; false (and "value" untouched) where StrToInt would raise.
RTL_API bool TryStrToInt(const AnsiString& text, int32_t& value);
RTL_API int32_t StrToIntDef(const AnsiString& text, int32_t fallback);

// Without the bytes 0x00-0x20 at either end.
RTL_API AnsiString Trim(const AnsiString& text);
// Letter case of ASCII letters only.
RTL_API AnsiString UpperCase(const AnsiString& text);
RTL_API AnsiString LowerCase(const AnsiString& text);
// Letter case of every Windows-1252 letter (ç -> Ç, ÿ -> Ÿ, ...).
RTL_API AnsiString AnsiUpperCase(const AnsiString& text);
RTL_API AnsiString AnsiLowerCase(const AnsiString& text);
// Equal regardless of the case of ASCII letters (component names and the like).
RTL_API bool SameText(const AnsiString& a, const AnsiString& b);
