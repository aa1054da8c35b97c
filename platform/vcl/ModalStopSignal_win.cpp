#include "ModalStopSignal_p.h"

#include <QWinEventNotifier>

#include <atomic>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {
// A manual-reset event: SetEvent is safe from any thread, the thread Windows
// starts for a console control handler (Ctrl+C, closing the console) included.
std::atomic<HANDLE> stopEvent{nullptr};
}  // namespace

bool OpenStopSignal() {
  if (!stopEvent.load()) stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return stopEvent.load() != nullptr;
}

void RaiseStopSignal() noexcept {
  if (HANDLE event = stopEvent.load()) SetEvent(event);
}

void DrainStopSignal() {
  if (HANDLE event = stopEvent.load()) ResetEvent(event);
}

std::unique_ptr<QObject> WatchStopSignal(std::function<void()> raised) {
  auto notifier = std::make_unique<QWinEventNotifier>(stopEvent.load());
  QObject::connect(notifier.get(), &QWinEventNotifier::activated, std::move(raised));
  return notifier;
}
