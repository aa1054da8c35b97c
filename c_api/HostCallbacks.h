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
// checks; null unsets them all. A MoxHost of an older released size (a
// till built with an older header) has its missing fields taken as null;
// any size no released header declares is refused (MOX_E_ARGUMENT). Once a
// capture was asked to stop, busy_on and pinpad_read are no longer called.
void RegisterHost(const MoxHost* host);

// The size of the buffer the PIN-pad read writes its text into, set from
// the till's result buffer for the length of one call.
class TPinpadTextSize {
 public:
  explicit TPinpadTextSize(std::size_t size);
  ~TPinpadTextSize();
  TPinpadTextSize(const TPinpadTextSize&) = delete;
  TPinpadTextSize& operator=(const TPinpadTextSize&) = delete;

 private:
  std::size_t previous_;
};

// Refuses the PIN-pad path (MOX_E_HOST) when the till registered none of a
// callback it needs, naming the callback and the procedure it stands for.
void CheckPinpadServices();

}  // namespace MoxC
