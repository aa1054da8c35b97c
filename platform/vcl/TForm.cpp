#include "vcl/TForm.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <optional>

#include "EventBinding_p.h"
#include "vcl/AccessibleName.h"
#include "vcl/EventGuard.h"
#include "FormReader_p.h"
#include "vcl/Keyboard.h"
#include "vcl/ModalDisplay.h"
#include "vcl/Resources.h"
#include "vcl/VclErrors.h"

namespace {
bool SessionEnding() {
#ifndef QT_NO_SESSIONMANAGER
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app && app->isSavingSession();
#else
  return false;
#endif
}

bool Offscreen() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}
}  // namespace

// A dialog to the window system: X11 names a window's owner (WM_TRANSIENT_FOR)
// only for dialogs.
TForm::TForm(TComponent* owner) : TControl(owner, Qt::Dialog) {
  SetParentFont(false);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Paint fills the whole client area: nothing for Qt to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TForm::~TForm() = default;

bool TForm::BindEvent(std::string_view event, QObject* target, const QMetaMethod& handler) {
  if (event == "OnCreate") {
    CheckHandlerSignature(event, handler, {"TObject*"});
    OnCreate = MakeEventHandler<TObject*>(target, handler);
    return true;
  }
  if (event == "OnKeyDown") {
    CheckHandlerSignature(event, handler, {"TObject*", "Word&", "TShiftState"});
    OnKeyDown = MakeEventHandler<TObject*, Word&, TShiftState>(target, handler);
    return true;
  }
  if (event == "OnKeyPress") {
    CheckHandlerSignature(event, handler, {"TObject*", "char&"});
    OnKeyPress = MakeEventHandler<TObject*, char&>(target, handler);
    return true;
  }
  return TControl::BindEvent(event, target, handler);
}

void TForm::SetBorderStyle(Vcl::TFormBorderStyle style) {
  borderStyle_ = style;
  setWindowFlag(Qt::FramelessWindowHint, style == Vcl::bsNone);
}

void TForm::SetBounds(int left, int top, int w, int h) {
  clientSize_ = QSize(w, h);
  TControl::SetBounds(left, top, w, h);
}

QRect TForm::ClientRect() const {
  QRect area = rect();
  if (!clientSize_.isValid()) return area;
  // Where the window is no larger, the client area is the whole of it.
  if (area.width() > clientSize_.width()) {
    area.setLeft((area.width() - clientSize_.width()) / 2);
    area.setWidth(clientSize_.width());
  }
  if (area.height() > clientSize_.height()) {
    area.setTop((area.height() - clientSize_.height()) / 2);
    area.setHeight(clientSize_.height());
  }
  return area;
}

void TForm::SetCaption(const AnsiString& caption) {
  TControl::SetCaption(caption);
  setWindowTitle(caption.ToUnicode());
}

void TForm::InitFromResource() {
  const QMetaObject* mo = metaObject();
  std::string name = mo->className();
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  const auto resource = FindResource(mo, "RCDATA", name);
  if (!resource) throw EResNotFound(AnsiString::FromUtf8("Recurso " + name + " não encontrado"));
  ReadFormResource(this, *resource);
  for (int i = 0; i < ComponentCount(); ++i) {
    Components(i)->SetLoading(false);
    Components(i)->Loaded();
  }
  Loaded();
  Realign();
  if (OnCreate) GuardedCall([&] { OnCreate(this); });
}

int TForm::ShowModal() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EInvalidOperation(AnsiString::FromUtf8("Não há aplicação para exibir o formulário"));
  if (isVisible() || modalLoop_)
    throw EInvalidOperation(AnsiString::FromUtf8("Não é possível tornar modal uma janela visível"));
  modalResult_ = mrNone;
  QEventLoop loop;
  modalLoop_ = &loop;
  // A modal form belongs to the till's window, which keeps it above.
  std::optional<TModalDisplay> display(std::in_place, this);
  setWindowModality(Qt::ApplicationModal);
  // Sees the application's quit before the application asks its windows to close.
  QCoreApplication::instance()->installEventFilter(this);
  PlaceOnScreen();
  show();
  if (!Offscreen()) raise();
  AnnounceAccessibleFocus();
  loop.exec(QEventLoop::DialogExec);
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  // Only a result ends the loop, unless the application quit under it:
  // that ends the display as a cancel.
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  modalLoop_ = nullptr;
  hide();
  display.reset();
  setWindowModality(Qt::NonModal);
  return modalResult_;
}

void TForm::Close() {
  if (modalLoop_)
    SetModalResult(modalResult_ == mrNone ? mrCancel : modalResult_);
  else
    hide();
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  if (modalLoop_ && result != mrNone) modalLoop_->exit();
}

void TForm::PlaceOnScreen() {
  if (position_ != Vcl::poScreenCenter && position_ != Vcl::poDesktopCenter && position_ != Vcl::poMainFormCenter &&
      position_ != Vcl::poOwnerFormCenter)
    return;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void TForm::DoKeyDown(TObject* sender, Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(sender, key, shift);
}

void TForm::DoKeyPress(TObject* sender, char& key) {
  if (OnKeyPress) OnKeyPress(sender, key);
}

void TForm::KeyEvent(QKeyEvent* e) {
  const TTranslatedKey k = TranslateKeyEvent(*e);
  Word key = k.key;
  // The key-down and the key-press are separate events: an abort in the
  // first does not swallow the second.
  GuardedCall([&] {
    DoKeyDown(this, key, k.shift);
    // Alt+F4 closes the form whatever else is held; a form that must stay
    // open replaces the key with 0 in its key-down.
    if (key == VK_F4 && k.shift.Contains(ssAlt)) Close();
  });
  if (k.hasChar) {
    char ch = k.ch;
    GuardedCall([&] { DoKeyPress(this, ch); });
  }
}

void TForm::CloseRequest(QCloseEvent* e) {
  // The session is ending: a form that refused would cancel the logout.
  if (modalLoop_ && SessionEnding()) {
    EndModalForQuit();
    e->accept();
    return;
  }
  // The window system's close (a window manager's Alt+F4) is the Alt+F4
  // key-down, so the form's own rule decides; the layer hides, never Qt.
  e->ignore();
  Word key = VK_F4;
  DoKeyDown(this, key, TShiftState{ssAlt});
  if (key == VK_F4) Close();
}

namespace {
// Tells assistive technology that `form` is the active window again, as a
// window manager's activation would; false when it is not the window that
// should be (another modal window is above it, or another is active).
bool AnnounceActivation(TForm& form) {
  if (!QAccessible::isActive() || QApplication::activeModalWidget() != &form || !ActsAsActiveWindow(form)) return false;
  QAccessible::State active;
  active.active = true;
  QAccessibleStateChangeEvent activated(&form, active);
  QAccessible::updateAccessibility(&activated);
  return true;
}
}  // namespace

bool TForm::eventFilter(QObject* watched, QEvent* e) {
  // quit() and the last window's closing send the application a Quit, which
  // asks every window to close and is dropped if one stays visible. A form
  // that refused would keep the till running after it was told to stop.
  if (e->type() == QEvent::Quit && watched == QCoreApplication::instance() && modalLoop_) EndModalForQuit();
  // A dialog over the form closed. Where no window manager activates the
  // form again, a screen reader would not know it is back: tell it as an
  // activation would, once the dialog is gone.
  if (e->type() == QEvent::Hide && modalLoop_ && watched != this && watched->isWidgetType()) {
    const auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow() && w->windowType() == Qt::Dialog && QAccessible::isActive())
      QTimer::singleShot(0, this, [this] {
        GuardedCall([this] {
          if (!AnnounceActivation(*this)) return;
          AnnounceAccessibleFocus();
        });
      });
  }
  return TControl::eventFilter(watched, e);
}

void TForm::EndModalForQuit() {
  Close();
  hide();
}

void TForm::Paint(QPainter& painter) {
  painter.fillRect(rect(), ColorToQColor(Color()));
}

void TForm::Activated() {
  AnnounceAccessibleFocus();
}

void TForm::AnnounceAccessibleFocus() {
  if (!accessibleFocus_ || !QAccessible::isActive() || !isVisible()) return;
  QAccessibleEvent focus(accessibleFocus_, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}
