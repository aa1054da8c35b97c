/*
 * Supplies a fixed default message, so an abort can be thrown without text.
 */
#include "rtl/EAbort.h"

EAbort::EAbort() : Exception(AnsiString("Operation aborted")) {}

EAbort::EAbort(const AnsiString& message) : Exception(message) {}

EAbort::~EAbort() = default;

const char* EAbort::ClassName() const noexcept {
  return "EAbort";
}
