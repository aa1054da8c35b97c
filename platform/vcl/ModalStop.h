#pragma once

#include <memory>

#include "vcl/VclExport.h"

class QObject;

// A stop a host asks for from outside the modal windows it waits on: from
// any thread, or from a signal handler. While a stop scope is open, a
// request ends what shows modally (a form inside ShowModal as a cancel,
// each dialog that opened during the scope as its Esc would), again until
// the scope closes, so what the code shows next ends too.

// Asks the open scope to stop: async-signal-safe (an atomic flag and a
// raise of the stop signal: an eventfd, an event on Windows); nothing when
// no scope is open.
VCL_API void RequestModalStop() noexcept;

// Whether a stop scope is open, on any thread.
VCL_API bool ModalStopScopeOpen() noexcept;

// Whether the open scope was asked to stop.
VCL_API bool ModalStopRequested() noexcept;

// One stoppable stretch of a host's call, on the application's thread. A
// request from before it never reaches it. One opened inside another is
// inert: the outermost decides.
class VCL_API TModalStopScope {
 public:
  TModalStopScope();
  ~TModalStopScope();
  TModalStopScope(const TModalStopScope&) = delete;
  TModalStopScope& operator=(const TModalStopScope&) = delete;

  // Starts ending what shows once asked; needs a QApplication.
  void Watch();
  // Whether this scope (the outermost) was asked to stop.
  bool Stopped() const noexcept;

 private:
  bool outermost_;
  std::unique_ptr<QObject> watcher_;
};
