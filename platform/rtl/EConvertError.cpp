/*
 * Passes the message to Exception and names the class for conversion failures.
 */
#include "rtl/EConvertError.h"

EConvertError::EConvertError(const AnsiString& message) : Exception(message) {}

EConvertError::~EConvertError() = default;

const char* EConvertError::ClassName() const noexcept {
  return "EConvertError";
}
