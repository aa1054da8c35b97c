#include "CaptureStop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <vector>

#include "vcl/TForm.h"

namespace MoxC {

namespace {
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler reads them");
std::atomic<int> stopFd{-1};
std::atomic<bool> capturing{false};
std::atomic<bool> stopped{false};

void Drain() {
  uint64_t count;
  while (read(stopFd, &count, sizeof count) > 0) {
  }
}

// How often what the capture shows is ended again once it was asked to
// stop: a dialog the module opens next (the PIN-pad question's answer, a
// status) or the form it hands over to.
constexpr int kEndAgainMilliseconds = 20;
}  // namespace

void RequestStop() noexcept {
  if (!capturing.load()) return;
  stopped.store(true);
  const int fd = stopFd.load();
  if (fd < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(fd, &one, sizeof one);
}

bool CaptureRunning() noexcept {
  return capturing.load();
}

bool StopRequested() noexcept {
  return capturing.load() && stopped.load();
}

struct TStoppableCapture::Watcher {
  std::vector<QPointer<QWidget>> before;  // what showed before the capture: the till's
  QSocketNotifier notifier{stopFd.load(), QSocketNotifier::Read};
  QTimer again;

  Watcher() {
    for (QWidget* w : QApplication::topLevelWidgets()) before.emplace_back(w);
    QObject::connect(&notifier, &QSocketNotifier::activated, [this] {
      Drain();
      EndWhatShows();
      again.start(kEndAgainMilliseconds);
    });
    QObject::connect(&again, &QTimer::timeout, [this] { EndWhatShows(); });
  }

  bool Till(QWidget* w) const {
    for (const QPointer<QWidget>& p : before)
      if (p == w) return true;
    return false;
  }

  // The module's form outlives each capture, so it may be older than this
  // one; only a form inside ShowModal is ended, a form's own way. A dialog
  // is ended only when it opened during the capture.
  void EndWhatShows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* form = qobject_cast<TForm*>(w)) {
        if (form->Modal()) form->Close();
      } else if (auto* dialog = qobject_cast<QDialog*>(w); dialog && !Till(w)) {
        dialog->reject();
      }
    }
  }
};

TStoppableCapture::TStoppableCapture() : outermost_(!capturing.load()) {
  if (!outermost_) return;
  if (stopFd.load() < 0) stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stopFd.load() >= 0) Drain();
  stopped = false;
  capturing = true;
}

TStoppableCapture::~TStoppableCapture() {
  if (!outermost_) return;
  watcher_.reset();
  capturing = false;
  stopped = false;
}

void TStoppableCapture::Watch() {
  if (outermost_ && !watcher_ && stopFd.load() >= 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
    watcher_ = std::make_unique<Watcher>();
}

bool TStoppableCapture::Stopped() const noexcept {
  return outermost_ && stopped.load();
}

}  // namespace MoxC
