/*
 * Converts the message to UTF-8 at construction, so what() only returns a stored pointer.
 */
#include "rtl/Exception.h"

Exception::Exception(const AnsiString& message) : message_(message), utf8_(message.ToUtf8()) {}

Exception::~Exception() = default;

const char* Exception::ClassName() const noexcept {
  return "Exception";
}
