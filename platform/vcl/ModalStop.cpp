#include "vcl/ModalStop.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <vector>

#include "ModalStopSignal_p.h"
#include "vcl/TForm.h"

namespace {
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler reads them");
std::atomic<bool> scopeOpen{false};
std::atomic<bool> stopped{false};
std::atomic<bool> signalOpen{false};

// How often what shows is ended again once a stop was asked for: a dialog
// the host's code opens next, or the form it hands over to.
constexpr int kEndAgainMilliseconds = 20;
}  // namespace

void RequestModalStop() noexcept {
  if (!scopeOpen.load()) return;
  stopped.store(true);
  RaiseStopSignal();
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
  std::unique_ptr<QObject> notifier;
  QTimer again;

  TStopWatcher() {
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
  if (OpenStopSignal()) {
    signalOpen = true;
    DrainStopSignal();
  }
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
  if (outermost_ && !watcher_ && signalOpen.load() && qobject_cast<QApplication*>(QCoreApplication::instance()))
    watcher_ = std::make_unique<TStopWatcher>();
}

bool TModalStopScope::Stopped() const noexcept {
  return outermost_ && stopped.load();
}
