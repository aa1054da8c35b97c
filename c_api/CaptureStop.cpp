#include "CaptureStop.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <vector>

#include "StopSignal.h"
#include "vcl/TForm.h"

namespace MoxC {

namespace {
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler reads them");
std::atomic<bool> capturing{false};
std::atomic<bool> stopped{false};
std::atomic<bool> signalOpen{false};

// How often what the capture shows is ended again once it was asked to
// stop: a dialog the module opens next (the PIN-pad question's answer, a
// status) or the form it hands over to.
constexpr int kEndAgainMilliseconds = 20;
}  // namespace

void RequestStop() noexcept {
  if (!capturing.load()) return;
  stopped.store(true);
  RaiseStopSignal();
}

bool CaptureRunning() noexcept {
  return capturing.load();
}

bool StopRequested() noexcept {
  return capturing.load() && stopped.load();
}

struct TStoppableCapture::Watcher {
  std::vector<QPointer<QWidget>> before;  // what showed before the capture: the till's
  std::unique_ptr<QObject> notifier;
  QTimer again;

  Watcher() {
    for (QWidget* w : QApplication::topLevelWidgets()) before.emplace_back(w);
    notifier = WatchStopSignal([this] {
      DrainStopSignal();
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
  if (OpenStopSignal()) {
    signalOpen = true;
    DrainStopSignal();
  }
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
  if (outermost_ && !watcher_ && signalOpen.load() && qobject_cast<QApplication*>(QCoreApplication::instance()))
    watcher_ = std::make_unique<Watcher>();
}

bool TStoppableCapture::Stopped() const noexcept {
  return outermost_ && stopped.load();
}

}  // namespace MoxC
