/*
 * Passes the message to Exception and names the class for bad positions.
 */
#include "rtl/ERangeError.h"

ERangeError::ERangeError(const AnsiString& message) : Exception(message) {}

ERangeError::~ERangeError() = default;

const char* ERangeError::ClassName() const noexcept {
  return "ERangeError";
}
