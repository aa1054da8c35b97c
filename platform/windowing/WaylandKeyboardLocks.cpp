#include "WaylandKeyboardLocks_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {
// Qt's wayland platform gives each key the compositor's modifier masks
// (held, latched and locked together) in the compositor keymap's numbering,
// where Caps Lock is the second of the eight core modifiers, as xkbcommon
// numbers every keymap it compiles.
constexpr quint32 kCapsLockMask = 1u << 1;

std::optional<bool> capsLock;

class KeyWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<const QKeyEvent*>(e);
      // A key sent by the program itself carries no masks; only the compositor's count.
      if (key->spontaneous()) capsLock = (key->nativeModifiers() & kCapsLockMask) != 0;
    }
    return QObject::eventFilter(watched, e);
  }
};

void WatchKeys() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  capsLock.reset();
  qApp->installEventFilter(new KeyWatcher(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(WatchKeys)
}  // namespace

std::optional<bool> WaylandCapsLock() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("wayland")) return std::nullopt;
  return capsLock;
}
