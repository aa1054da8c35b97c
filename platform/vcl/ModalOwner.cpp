#include "vcl/ModalOwner.h"

#include <memory>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "vcl/VclErrors.h"
#include "windowing/WindowSystem.h"

namespace {
// The named window as Qt knows it; Qt never destroys a foreign window it
// wraps, so dropping this object leaves the till's window alone. It goes
// with the application that made it, before Qt's window system does.
std::unique_ptr<QWindow>& NamedOwner() {
  static std::unique_ptr<QWindow> owner;
  return owner;
}
void DropNamedOwner();
WId& NamedOwnerId() {
  static WId id = 0;
  return id;
}
std::string& NamedOwnerHandle() {
  static std::string handle;
  return handle;
}

// Gives its window the focus at the window's first expose, then goes.
class TFocusOnExpose : public QObject {
 public:
  explicit TFocusOnExpose(QWidget* window) : QObject(window->windowHandle()), window_(window) {
    window->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && watched == parent() && static_cast<QWindow*>(parent())->isExposed()) {
      TakeInputFocus(window_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
};

bool Usable(const QWidget* w, const QWidget* except) {
  return w && w != except && w->isWindow() && w->isVisible() && w->windowHandle() &&
         !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip || w->windowType() == Qt::SplashScreen);
}
}  // namespace

namespace {
void DropNamedOwner() {
  NamedOwner().reset();
  NamedOwnerId() = 0;
  NamedOwnerHandle().clear();
}
}  // namespace

void SetModalOwnerWindow(WId window) {
  if (window == 0) return DropNamedOwner();
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EInvalidOperation(AnsiString::FromUtf8("Não há aplicação para receber a janela do caixa"));
  Windowing::WindowSystem& system = Windowing::Current();
  if (!system.TakesWindowIds())
    throw EInvalidOperation(AnsiString::FromUtf8(
        "Nesta plataforma (" + QGuiApplication::platformName().toStdString() +
        ") a janela do caixa não pode ser indicada pelo número" +
        (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
             ? std::string("; indique-a pelo identificador que o xdg-foreign exportou")
             : std::string("; o formulário fica acima das outras janelas"))));
  if (!system.WindowExists(window))
    throw EInvalidOperation(AnsiString::FromUtf8("A janela " + std::to_string(window) + " não existe no servidor X"));
  std::unique_ptr<QWindow> owner(QWindow::fromWinId(window));
  if (!owner) throw EInvalidOperation(AnsiString::FromUtf8("A janela do caixa não pôde ser usada"));
  if (!NamedOwner()) qAddPostRoutine(DropNamedOwner);
  NamedOwner() = std::move(owner);
  NamedOwnerId() = window;
  NamedOwnerHandle().clear();
}

void SetModalOwnerHandle(const std::string& handle) {
  if (handle.empty()) return DropNamedOwner();
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EInvalidOperation(AnsiString::FromUtf8("Não há aplicação para receber a janela do caixa"));
  switch (Windowing::Current().CheckForeignHandle(handle)) {
    case Windowing::TForeignHandle::Known: break;
    case Windowing::TForeignHandle::Unknown:
      throw EInvalidOperation(AnsiString::FromUtf8("O compositor não conhece a janela exportada \"" + handle + "\""));
    case Windowing::TForeignHandle::NoImporter:
      throw EInvalidOperation(AnsiString::FromUtf8(
          "O compositor não oferece o xdg-foreign (zxdg_importer_v1 ou v2): a janela do caixa não pode ser indicada"));
    case Windowing::TForeignHandle::NotTaken:
      throw EInvalidOperation(AnsiString::FromUtf8(
          "Nesta plataforma (" + QGuiApplication::platformName().toStdString() +
          ") a janela do caixa não pode ser indicada por um identificador do Wayland"));
  }
  DropNamedOwner();
  NamedOwnerHandle() = handle;
}

std::string ModalOwnerHandle() {
  return NamedOwnerHandle();
}

WId ModalOwnerWindow() {
  return NamedOwnerId();
}

QWindow* ModalOwnerFor(const QWidget* window) {
  if (QWidget* modal = QApplication::activeModalWidget(); Usable(modal, window)) return modal->windowHandle();
  if (QWidget* active = QApplication::activeWindow(); Usable(active, window)) return active->windowHandle();
  // A window the till closed since it named it owns nothing.
  if (NamedOwner() && Windowing::Current().WindowExists(NamedOwnerId())) return NamedOwner().get();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Usable(w, window) && w->windowType() == Qt::Window) return w->windowHandle();
  return nullptr;
}

QWindow* AttachToModalOwner(QWidget* window) {
  QWindow* owner = ModalOwnerFor(window);
  window->winId();  // makes the window's handle
  if (QWindow* handle = window->windowHandle()) handle->setTransientParent(owner);
  return owner;
}

void TakeInputFocus(QWidget* window) {
  if (!window || !window->isVisible()) return;
  window->activateWindow();
  if (QWindow* handle = window->windowHandle()) Windowing::Current().SetFocus(handle->winId());
}

void TakeInputFocusOnceShown(QWidget* window) {
  window->winId();
  if (window->windowHandle()) new TFocusOnExpose(window);
}
