/*
 * Derives from EVariantError, yet stays distinct so that callers can tell overflow from failed
 * conversion.
 */
#include "rtl/EVariantOverflowError.h"

EVariantOverflowError::EVariantOverflowError(const AnsiString& message) : EVariantError(message) {}

EVariantOverflowError::~EVariantOverflowError() = default;

const char* EVariantOverflowError::ClassName() const noexcept {
  return "EVariantOverflowError";
}
