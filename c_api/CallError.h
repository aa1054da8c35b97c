#pragma once

#include <cstdint>
#include <string>

#include "c_api/mox_capture.h"

namespace MoxC {

// A call the interface refuses or that fails: what reaches the till as a
// code, a class name and a message (UTF-8).
struct CallError {
  int32_t code;
  std::string className;
  std::string message;
};

[[noreturn]] void Refuse(int32_t code, std::string message);

// Fills the till's error, when it gave one; texts are cut at a character
// boundary where they do not fit.
void Report(MoxError* error, int32_t code, const std::string& className, const std::string& message) noexcept;

// The code, class and message of the exception being handled; to be called
// inside a catch block only.
CallError CurrentError() noexcept;

// The name of a code as the header spells it; "" for none.
const char* ErrorName(int32_t code) noexcept;

// Runs one call of the interface: no exception ever leaves it.
template <typename F>
int32_t Guarded(MoxError* error, F&& body) noexcept {
  try {
    body();
    Report(error, MOX_OK, std::string(), std::string());
    return MOX_OK;
  } catch (...) {
    const CallError e = CurrentError();
    Report(error, e.code, e.className, e.message);
    return e.code;
  }
}

}  // namespace MoxC
