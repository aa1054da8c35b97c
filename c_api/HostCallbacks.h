#pragma once

#include <cstddef>

#include "c_api/mox_capture.h"
#include "rtl/Exception.h"

namespace MoxC {

// An error a till's callback reported, or a service it did not register:
// it reaches the till as MOX_E_HOST, and a handler of the form shows it as
// any error of a C++ till's own service.
class EHostServiceError : public Exception {
 public:
  using Exception::Exception;
};

// Puts the till's callbacks behind the host kit's procedure variables and
// checks; null unsets them all.
void RegisterHost(const MoxHost* host);

// The size of the buffer the PIN-pad read writes its text into, set for
// each capture from the till's result buffer.
void SetPinpadTextSize(std::size_t size);

// Refuses the PIN-pad path when a procedure it calls is unset, with the
// error that procedure raises (MOX_E_HOST).
void CheckPinpadServices();

}  // namespace MoxC
