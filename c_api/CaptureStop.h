#pragma once

#include <memory>

namespace MoxC {

// Asks the running capture to end: async-signal-safe (an atomic flag and the
// stop signal, StopSignal.h); nothing when no capture runs.
void RequestStop() noexcept;

// Whether a capture runs, on the owner thread or any other.
bool CaptureRunning() noexcept;

// Whether the running capture was asked to end.
bool StopRequested() noexcept;

// One capture, from the owner thread: while it lives, a stop request ends
// whatever the capture shows (the form as a cancel, each dialog that opened
// during it as its Esc would) until its call returns. A request from before
// it never reaches it. A call made while a capture runs (from inside one of
// its callbacks) gets an inert one: that call is refused as busy.
class TStoppableCapture {
 public:
  TStoppableCapture();
  ~TStoppableCapture();
  TStoppableCapture(const TStoppableCapture&) = delete;
  TStoppableCapture& operator=(const TStoppableCapture&) = delete;

  // Starts watching for requests; needs the capture's Qt application.
  void Watch();
  bool Stopped() const noexcept;

 private:
  struct Watcher;
  bool outermost_;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace MoxC
