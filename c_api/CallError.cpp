#include "CallError.h"

#include <cstring>
#include <exception>
#include <new>

#include "HostCallbacks.h"
#include "capture/CaptureErrors.h"
#include "rtl/SysUtils.h"
#include "rtl/Utf8.h"

namespace MoxC {

namespace {
// Copies text into a buffer of `size` bytes with its NUL, cut before the
// first character that does not fit whole.
void CopyCut(char* out, std::size_t size, const std::string& text) noexcept {
  if (size == 0) return;
  std::size_t end = 0;
  while (end < text.size()) {
    char32_t cp;
    std::size_t len = Utf8::DecodeOne(text, end, cp);
    if (len == 0) len = 1;  // our own texts are valid; never loop on a bad byte
    if (end + len > size - 1) break;
    end += len;
  }
  std::memcpy(out, text.data(), end);
  std::memset(out + end, 0, size - end);
}
}  // namespace

void Refuse(int32_t code, std::string message) {
  throw CallError{code, "Exception", std::move(message)};
}

void Report(MoxError* error, int32_t code, const std::string& className, const std::string& message) noexcept {
  if (!error) return;
  error->code = code;
  CopyCut(error->class_name, sizeof error->class_name, className);
  CopyCut(error->message, sizeof error->message, message);
}

CallError CurrentError() noexcept {
  try {
    try {
      throw;
    } catch (const CallError& e) {
      return e;
    } catch (const Cli_Mox04526::ECaptureStopped& e) {
      return {MOX_E_STOPPED, e.ClassName(), e.what()};
    } catch (const Cli_Mox04526::ECaptureWrongThread& e) {
      return {MOX_E_THREAD, e.ClassName(), e.what()};
    } catch (const Cli_Mox04526::ECaptureNoApplication& e) {
      return {MOX_E_NO_APPLICATION, e.ClassName(), e.what()};
    } catch (const Cli_Mox04526::ECaptureBusy& e) {
      return {MOX_E_BUSY, e.ClassName(), e.what()};
    } catch (const Cli_Mox04526::ECaptureTooFewValues& e) {
      return {MOX_E_TOO_FEW_VALUES, e.ClassName(), e.what()};
    } catch (const EHostServiceError& e) {
      return {MOX_E_HOST, e.ClassName(), e.what()};
    } catch (const EVariantError& e) {
      // The variant errors of the module are the conversions of the till's values.
      return {MOX_E_CONVERSION, e.ClassName(), e.what()};
    } catch (const Exception& e) {
      return {MOX_E_FAILED, e.ClassName(), e.what()};
    } catch (const std::bad_alloc&) {
      return {MOX_E_FAILED, "EOutOfMemory", "Memória insuficiente"};
    } catch (const std::exception& e) {
      return {MOX_E_FAILED, "Exception", e.what()};
    } catch (...) {
      return {MOX_E_FAILED, "Exception", "Erro desconhecido"};
    }
  } catch (...) {
    // Building the report itself ran out of memory.
    return {MOX_E_FAILED, std::string(), std::string()};
  }
}

namespace {
// Every code of the header, named by the header's own identifier: the one
// list mox_error_name reads (tests/c_api/HeaderConstantsTest.cpp checks it
// against the header, and the bindings against the header).
#define MOX_NAMED(code) \
  { code, #code }
constexpr struct {
  int32_t code;
  const char* name;
} kCodeNames[] = {
    MOX_NAMED(MOX_OK),
    MOX_NAMED(MOX_E_ARGUMENT),
    MOX_NAMED(MOX_E_RESULT_BUFFER),
    MOX_NAMED(MOX_E_TOO_FEW_VALUES),
    MOX_NAMED(MOX_E_CONVERSION),
    MOX_NAMED(MOX_E_THREAD),
    MOX_NAMED(MOX_E_BUSY),
    MOX_NAMED(MOX_E_NO_APPLICATION),
    MOX_NAMED(MOX_E_HOST),
    MOX_NAMED(MOX_E_MODULE),
    MOX_NAMED(MOX_E_FAILED),
    MOX_NAMED(MOX_E_PROCESS),
    MOX_NAMED(MOX_E_STOPPED),
};
#undef MOX_NAMED
}  // namespace

const char* ErrorName(int32_t code) noexcept {
  for (const auto& c : kCodeNames)
    if (c.code == code) return c.name;
  return "";
}

}  // namespace MoxC
