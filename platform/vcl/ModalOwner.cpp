#include "vcl/ModalOwner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <string>

#include "vcl/VclErrors.h"
#include "windowing/WindowSystem.h"

namespace {
// The named window as Qt knows it; Qt never destroys a foreign window it
// wraps, so deleting this object leaves the till's window alone. It belongs
// to the application it was made in: deleted before that application's
// window system goes (a post routine), never by a static destructor at
// exit, when Qt is already torn down. A guarded pointer, since the
// application may go first.
QPointer<QWindow> namedOwner;
WId namedOwnerId = 0;
bool dropRegistered = false;
// A window of another program named by the handle it exported (Wayland).
std::string namedOwnerHandle;

void DropNamedOwner() {
  delete namedOwner.data();
  namedOwnerId = 0;
  dropRegistered = false;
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

void SetModalOwnerWindow(WId window) {
  if (window == 0) return DropNamedOwner();
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EInvalidOperation(AnsiString::FromUtf8("Não há aplicação para receber a janela do caixa"));
  const Windowing::WindowSystem& system = Windowing::Current();
  if (!system.TakesWindowIds())
    throw EInvalidOperation(
        AnsiString::FromUtf8("Nesta plataforma (" + QGuiApplication::platformName().toStdString() +
                             ") a janela do caixa não pode ser indicada pelo número" +
                             (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                                  ? std::string("; indique-a pelo identificador que o xdg-foreign exportou")
                                  : std::string("; o formulário fica acima das outras janelas"))));
  if (!system.WindowExists(window))
#ifdef _WIN32
    throw EInvalidOperation(AnsiString::FromUtf8("A janela " + std::to_string(window) + " não existe"));
#else
    throw EInvalidOperation(AnsiString::FromUtf8("A janela " + std::to_string(window) + " não existe no servidor X"));
#endif
  if (system.IsRoot(window))
    throw EInvalidOperation(AnsiString::FromUtf8("A janela " + std::to_string(window) +
                                                 " é a janela raiz da tela, não uma janela do caixa"));
  // The window a toolkit hands over may be an inner one or the window
  // manager's frame: the owner is the client window the manager manages.
  const WId client = system.TopLevelClient(window);
  if (client == 0)
    throw EInvalidOperation(AnsiString::FromUtf8("A janela " + std::to_string(window) + " não existe no servidor X"));
  if (!system.Viewable(client))
    throw EInvalidOperation(
        AnsiString::FromUtf8("A janela " + std::to_string(window) + " não está exibida: indique-a depois de mapeada"));
  if (namedOwner && namedOwnerId == client) return;
  QWindow* owner = QWindow::fromWinId(client);
  if (!owner) throw EInvalidOperation(AnsiString::FromUtf8("A janela do caixa não pôde ser usada"));
  delete namedOwner.data();
  namedOwner = owner;
  namedOwnerId = client;
  namedOwnerHandle.clear();
  if (!dropRegistered) qAddPostRoutine(DropNamedOwner);
  dropRegistered = true;
}

WId ModalOwnerWindow() {
  return namedOwner ? namedOwnerId : 0;
}

void SetModalOwnerHandle(const std::string& handle) {
  if (handle.empty()) {
    namedOwnerHandle.clear();
    return;
  }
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
      throw EInvalidOperation(
          AnsiString::FromUtf8("Nesta plataforma (" + QGuiApplication::platformName().toStdString() +
                               ") a janela do caixa não pode ser indicada por um identificador do Wayland"));
  }
  DropNamedOwner();
  namedOwnerHandle = handle;
}

std::string ModalOwnerHandle() {
  return namedOwnerHandle;
}

QWindow* ModalOwnerFor(const QWidget* window) {
  if (QWidget* modal = QApplication::activeModalWidget(); Usable(modal, window)) return modal->windowHandle();
  if (QWidget* active = QApplication::activeWindow(); Usable(active, window)) return active->windowHandle();
  // A window the till closed since it named it owns nothing.
  if (namedOwner && Windowing::Current().WindowExists(namedOwnerId)) return namedOwner.data();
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
