#include "vcl/ModalStop.h"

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

namespace {
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler reads them");
std::atomic<int> stopFd{-1};
std::atomic<bool> scopeOpen{false};
std::atomic<bool> stopped{false};

void Drain() {
  uint64_t count;
  while (read(stopFd, &count, sizeof count) > 0) {
  }
}

// How often what shows is ended again once a stop was asked for: a dialog
// the host's code opens next, or the form it hands over to.
constexpr int kEndAgainMilliseconds = 20;
}  // namespace

void RequestModalStop() noexcept {
  if (!scopeOpen.load()) return;
  stopped.store(true);
  const int fd = stopFd.load();
  if (fd < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(fd, &one, sizeof one);
}

bool ModalStopScopeOpen() noexcept {
  return scopeOpen.load();
}

bool ModalStopRequested() noexcept {
  return scopeOpen.load() && stopped.load();
}

namespace {
// Ends what shows each time a stop is asked for, and again while it lives.
class TStopWatcher : public QObject {
 public:
  std::vector<QPointer<QWidget>> before;  // what showed before the scope: the host's
  QSocketNotifier notifier{stopFd.load(), QSocketNotifier::Read};
  QTimer again;

  TStopWatcher() {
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

  // A form may outlive each scope, so it may be older than this one; only
  // a form inside ShowModal is ended, a form's own way. A dialog is ended
  // only when it opened during the scope.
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
}  // namespace

TModalStopScope::TModalStopScope() : outermost_(!scopeOpen.load()) {
  if (!outermost_) return;
  if (stopFd.load() < 0) stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stopFd.load() >= 0) Drain();
  stopped = false;
  scopeOpen = true;
}

TModalStopScope::~TModalStopScope() {
  if (!outermost_) return;
  watcher_.reset();
  scopeOpen = false;
  stopped = false;
}

void TModalStopScope::Watch() {
  if (outermost_ && !watcher_ && stopFd.load() >= 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
    watcher_ = std::make_unique<TStopWatcher>();
}

bool TModalStopScope::Stopped() const noexcept {
  return outermost_ && stopped.load();
}
