/*
 * Derives from EVariantError, yet stays distinct so that callers can tell failed conversion from
 * overflow.
 */
#include "rtl/EVariantTypeCastError.h"

EVariantTypeCastError::EVariantTypeCastError(const AnsiString& message) : EVariantError(message) {}

EVariantTypeCastError::~EVariantTypeCastError() = default;

const char* EVariantTypeCastError::ClassName() const noexcept {
  return "EVariantTypeCastError";
}
