#pragma once

#include <functional>

#include <QWidget>

#include "rtl/AnsiString.h"
#include "vcl/Graphics.h"
#include "vcl/TComponent.h"
#include "vcl/TFont.h"
#include "vcl/VclEnums.h"

class QPainter;

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A visual component: a QWidget that never takes the keyboard focus, so
// every key reaches the form. Each Qt event it handles passes the layer's
// guard; subclasses override the Paint and Mouse hooks, never event().
class VCL_API TControl : public QWidget, public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(AnsiString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(TFont* Font READ Font)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(AnsiString Hint READ Hint WRITE SetHint)
  Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)

 public:
  explicit TControl(TComponent* owner, Qt::WindowFlags flags = {});

  QObject* PropertyObject() override { return this; }
  bool BindEvent(std::string_view event, QObject* target, const QMetaMethod& handler) override;
  void Loaded() override;

  // Left and Top count from the corner of the parent's client area.
  int Left() const { return x() - ParentOrigin().x(); }
  void SetLeft(int v) { move(v + ParentOrigin().x(), y()); }
  int Top() const { return y() - ParentOrigin().y(); }
  void SetTop(int v) { move(x(), v + ParentOrigin().y()); }
  int Width() const { return width(); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, height()); }
  int Height() const { return height(); }
  void SetHeight(int v) { SetBounds(Left(), Top(), width(), v); }
  // Qt holds back resize events of hidden widgets; aligned children follow at once.
  virtual void SetBounds(int left, int top, int w, int h);

  const AnsiString& Caption() const { return caption_; }  // default empty
  virtual void SetCaption(const AnsiString& caption);
  bool Enabled() const { return enabled_; }  // default true
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }  // default true
  void SetVisible(bool visible);
  TColor Color() const { return color_; }  // default clBtnFace
  void SetColor(TColor color);
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  bool ParentFont() const { return parentFont_; }  // default true
  void SetParentFont(bool v);
  bool ParentColor() const { return parentColor_; }  // default false
  void SetParentColor(bool v) {
    parentColor_ = v;
    update();
  }
  bool ShowHint() const { return showHint_; }  // default false
  void SetShowHint(bool v) { showHint_ = v; }
  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& hint);
  Vcl::TAlign Align() const { return align_; }  // default alNone
  void SetAlign(Vcl::TAlign align);

  TControl* Parent() const;
  void SetParent(TControl* parent);
  // The font the control draws with: its own, or its parent's while ParentFont.
  const TFont& EffectiveFont() const;
  // Where the children stand: the whole control, unless a subclass keeps a
  // client area of its own.
  virtual QRect ClientRect() const { return rect(); }
  // Fits alClient children to the client area and keeps the others at their
  // place in it when it moves; run on resize.
  void Realign();

  TNotifyEvent OnClick;
  virtual void Click();

 protected:
  bool event(QEvent* e) override;
  // Hooks, called inside the guard.
  virtual void Paint(QPainter& painter);
  virtual void MouseDown(QMouseEvent* e);
  virtual void MouseMove(QMouseEvent* e);
  virtual void MouseUp(QMouseEvent* e);
  virtual void MouseLeave();
  virtual void EnabledChanged() { update(); }
  virtual void FontChanged() { update(); }
  // The control's window became the active window.
  virtual void Activated() {}
  // Key events on this widget; the form overrides it.
  virtual void KeyEvent(QKeyEvent* e);
  virtual void CloseRequest(QCloseEvent* e);

 private:
  AnsiString caption_;
  AnsiString hint_;
  bool enabled_ = true;
  bool visible_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  bool parentColor_ = false;
  bool showHint_ = false;
  Vcl::TAlign align_ = Vcl::alNone;
  QPoint clientOrigin_;  // where Realign last placed the client area

  QPoint ParentOrigin() const;
};
