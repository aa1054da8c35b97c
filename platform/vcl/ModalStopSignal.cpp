/*
 * Carries a stop request from another thread or a signal handler to Qt's event loop through one
 * process-wide eventfd. It has to be opened before it is watched, and it stays open for later
 * scopes.
 */
#include "ModalStopSignal_p.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <atomic>
#include <cstdint>

namespace {
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads it");
std::atomic<int> stopFd{-1};
}  // namespace

bool OpenStopSignal() {
  if (stopFd.load() < 0) stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return stopFd.load() >= 0;
}

void RaiseStopSignal() noexcept {
  const int fd = stopFd.load();
  if (fd < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(fd, &one, sizeof one);
}

void DrainStopSignal() {
  uint64_t count;
  // One read returns the whole count and zeroes it, so the next fails at once, as the descriptor
  // is non-blocking.
  while (read(stopFd, &count, sizeof count) > 0) {
  }
}

std::unique_ptr<QObject> WatchStopSignal(std::function<void()> raised) {
  auto notifier = std::make_unique<QSocketNotifier>(stopFd.load(), QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, std::move(raised));
  return notifier;
}
