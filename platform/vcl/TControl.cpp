#include "vcl/TControl.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "EventBinding_p.h"
#include "vcl/EventGuard.h"

// The widget starts without a Qt parent: the owner settles lifetime, and SetParent later settles
// where the control is shown.
TControl::TControl(TComponent* owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), TComponent(owner) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_AcceptTouchEvents, false);  // Qt synthesises mouse events from touches
  connect(&font_, &TFont::Changed, this, [this] { FontChanged(); });
}

bool TControl::BindEvent(std::string_view event, QObject* target, const QMetaMethod& handler) {
  if (event == "OnClick") {
    // Checked before binding, so a handler with unsuitable parameters never replaces OnClick.
    CheckHandlerSignature(event, handler, {"TObject*"});
    OnClick = MakeEventHandler<TObject*>(target, handler);
    return true;
  }
  return false;
}

void TControl::Loaded() {}

void TControl::SetBounds(int left, int top, int w, int h) {
  const QPoint origin = ParentOrigin();
  setGeometry(left + origin.x(), top + origin.y(), w, h);
  // The client area may depend on the size, so the children are laid out again after the geometry
  // is set.
  Realign();
}

void TControl::SetCaption(const AnsiString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
  // A screen reader follows a key's new caption (an entry line's text is
  // announced by its label).
  if (QAccessible::isActive() && accessibleName().isEmpty()) {
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Qt's own disabled state would also block the form's mouse handling of
  // the widget beneath; the layer keeps its own flag and paints from it.
  EnabledChanged();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  // Without a parent only the flag is recorded, and SetParent applies it later; showing the widget
  // now would open it as a separate window.
  if (parentWidget()) QWidget::setVisible(visible);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  // A colour set explicitly ends the inheritance from the parent.
  parentColor_ = false;
  update();
}

void TControl::SetParentFont(bool v) {
  parentFont_ = v;
  FontChanged();
}

void TControl::SetHint(const AnsiString& hint) {
  hint_ = hint;
  setToolTip(hint.ToUnicode());
}

void TControl::SetAlign(Vcl::TAlign align) {
  align_ = align;
  if (auto* p = Parent()) p->Realign();
}

// qobject_cast rather than dynamic_cast: the same answer from the class's
// meta-object chain, at a fraction of the cost, and a control asks often
// (every placement and every paint).
TControl* TControl::Parent() const {
  return qobject_cast<TControl*>(parentWidget());
}

void TControl::SetParent(TControl* parent) {
  // Read before the parent changes, then applied against the new parent's origin, so the control
  // keeps its relative position.
  const QPoint at(Left(), Top());
  setParent(parent);
  move(at + ParentOrigin());
  if (parent) {
    // Qt hides a widget when its parent changes, so the recorded visibility has to be applied
    // again.
    QWidget::setVisible(visible_);
    if (align_ != Vcl::alNone) parent->Realign();
  }
}

// Climbs the parents until one has its own font or there is no further parent. The reference
// points into that control, so it should not be kept across a change of parent.
const TFont& TControl::EffectiveFont() const {
  if (parentFont_)
    if (const TControl* p = Parent()) return p->EffectiveFont();
  return font_;
}

QPoint TControl::ParentOrigin() const {
  const TControl* p = Parent();
  return p ? p->clientOrigin_ : QPoint();
}

void TControl::Realign() {
  const QRect client = ClientRect();
  const QPoint shift = client.topLeft() - clientOrigin_;
  clientOrigin_ = client.topLeft();
  for (QObject* child : children())
    if (auto* c = qobject_cast<TControl*>(child)) {
      if (c->align_ == Vcl::alClient)
        c->setGeometry(client);
      else if (!shift.isNull())
        c->move(c->pos() + shift);
    }
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

bool TControl::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Paint:
      GuardedCall([&] {
        // The painter lives inside the guarded call, so it is finished before event() returns,
        // even if Paint throws.
        QPainter painter(this);
        Paint(painter);
      });
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a quick second tap is a tap like any other
      GuardedCall([&] { MouseDown(static_cast<QMouseEvent*>(e)); });
      return true;
    case QEvent::MouseMove: GuardedCall([&] { MouseMove(static_cast<QMouseEvent*>(e)); }); return true;
    case QEvent::MouseButtonRelease: GuardedCall([&] { MouseUp(static_cast<QMouseEvent*>(e)); }); return true;
    case QEvent::Leave: GuardedCall([&] { MouseLeave(); }); return true;
    case QEvent::KeyPress: GuardedCall([&] { KeyEvent(static_cast<QKeyEvent*>(e)); }); return true;
    case QEvent::WindowActivate:
      // Qt sends this event to child widgets too; the test limits Activated to the window itself.
      if (isWindow()) GuardedCall([&] { Activated(); });
      return QWidget::event(e);
    case QEvent::Close: GuardedCall([&] { CloseRequest(static_cast<QCloseEvent*>(e)); }); return true;
    case QEvent::Resize: GuardedCall([&] { Realign(); }); return QWidget::event(e);
    default: return QWidget::event(e);
  }
}

void TControl::Paint(QPainter&) {}
void TControl::MouseDown(QMouseEvent* e) {
  // An ignored mouse event is passed on by Qt to the parent widget, so a control that does not
  // handle the mouse lets its parent see the press.
  e->ignore();
}
void TControl::MouseMove(QMouseEvent* e) {
  e->ignore();
}
void TControl::MouseUp(QMouseEvent* e) {
  e->ignore();
}
void TControl::MouseLeave() {}

void TControl::KeyEvent(QKeyEvent* e) {
  // Controls never hold the focus; a key that lands here belongs to the window.
  if (QWidget* w = window(); w != this) QCoreApplication::sendEvent(w, e);
}

// By default closing hides the control and does not destroy it, so its owner can show it again.
void TControl::CloseRequest(QCloseEvent* e) {
  e->accept();
  hide();
}
