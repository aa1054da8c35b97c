/*
 * Derives from EVariantError, so a handler for that base also catches bad array indexes.
 */
#include "rtl/EVariantBadIndexError.h"

EVariantBadIndexError::EVariantBadIndexError(const AnsiString& message) : EVariantError(message) {}

EVariantBadIndexError::~EVariantBadIndexError() = default;

const char* EVariantBadIndexError::ClassName() const noexcept {
  return "EVariantBadIndexError";
}
