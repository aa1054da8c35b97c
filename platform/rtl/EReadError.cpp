/*
 * Passes the message to Exception and names the class for stream errors.
 */
#include "rtl/EReadError.h"

EReadError::EReadError(const AnsiString& message) : Exception(message) {}

EReadError::~EReadError() = default;

const char* EReadError::ClassName() const noexcept {
  return "EReadError";
}
