/*
 * Names each exception class through a virtual call, without needing RTTI.
 */
#include "vcl/VclErrors.h"

const char* EInvalidOperation::ClassName() const noexcept {
  return "EInvalidOperation";
}
const char* EResNotFound::ClassName() const noexcept {
  return "EResNotFound";
}
