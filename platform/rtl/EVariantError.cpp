/*
 * Passes the message to Exception and names the base class of variant errors.
 */
#include "rtl/EVariantError.h"

EVariantError::EVariantError(const AnsiString& message) : Exception(message) {}

EVariantError::~EVariantError() = default;

const char* EVariantError::ClassName() const noexcept {
  return "EVariantError";
}
