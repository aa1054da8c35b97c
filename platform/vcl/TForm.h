#pragma once

#include <functional>

#include "vcl/TControl.h"
#include "vcl/Types.h"

class QEventLoop;

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// A top-level window whose layout comes from the form resource named after
// its class. Closing hides it; ShowModal runs a nested loop until it closes.
// When the application quits or its session ends during ShowModal, the
// display ends as a cancel and the quit goes through; the window system's
// own close request still goes through the form's key-down.
class VCL_API TForm : public TControl {
  Q_OBJECT
  Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
  Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
  Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_PROPERTY(Vcl::TPosition Position READ Position WRITE SetPosition)
  Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
  Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
  Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
  Q_PROPERTY(bool OldCreateOrder READ OldCreateOrder WRITE SetOldCreateOrder)

 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  bool BindEvent(std::string_view event, QObject* target, const QMetaMethod& handler) override;

  // The client area is the size the form was given. A window system may make
  // the window larger (a kiosk compositor fills the screen with it): the
  // client area then stands centred in it, on the form's Color.
  int ClientWidth() const { return ClientRect().width(); }
  void SetClientWidth(int v) { SetBounds(Left(), Top(), v, ClientHeight()); }
  int ClientHeight() const { return ClientRect().height(); }
  void SetClientHeight(int v) { SetBounds(Left(), Top(), ClientWidth(), v); }
  void SetBounds(int left, int top, int w, int h) override;
  QRect ClientRect() const override;
  Vcl::TFormBorderStyle BorderStyle() const { return borderStyle_; }  // default bsSizeable
  void SetBorderStyle(Vcl::TFormBorderStyle style);
  Vcl::TPosition Position() const { return position_; }  // default poDesigned
  void SetPosition(Vcl::TPosition p) { position_ = p; }
  bool KeyPreview() const { return keyPreview_; }  // default false; no control takes keys anyway
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  int PixelsPerInch() const { return pixelsPerInch_; }  // design resolution, recorded only
  void SetPixelsPerInch(int v) { pixelsPerInch_ = v; }
  int TextHeight() const { return textHeight_; }  // design-time metric, recorded only
  void SetTextHeight(int v) { textHeight_ = v; }
  bool OldCreateOrder() const { return false; }
  void SetOldCreateOrder(bool) {}
  void SetCaption(const AnsiString& caption) override;

  // Shows the form and waits until it closes; returns the modal result.
  // EInvalidOperation when the form is already showing or there is no
  // QApplication.
  int ShowModal();
  // Hides the form; inside ShowModal, ends it with mrCancel unless a result is set.
  void Close();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  bool Modal() const { return modalLoop_ != nullptr; }

  // The control assistive technology reads as focused while the form is the
  // active window (default none); it is announced as focused each time the
  // form shows or becomes active. The keyboard focus never moves: every key
  // still reaches the form.
  TControl* AccessibleFocus() const { return accessibleFocus_; }
  void SetAccessibleFocus(TControl* control) { accessibleFocus_ = control; }

  // Fires the form's own key events, as a physical key or a handler would.
  void DoKeyDown(TObject* sender, Word& key, TShiftState shift);
  void DoKeyPress(TObject* sender, char& key);

  TNotifyEvent OnCreate;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

 protected:
  // Reads the form resource RCDATA <CLASSNAME> from the module that holds
  // the most derived class, then tells the components they are loaded and
  // fires OnCreate. Call it at the end of the derived class's constructor.
  void InitFromResource();
  void KeyEvent(QKeyEvent* e) override;
  void CloseRequest(QCloseEvent* e) override;
  void Paint(QPainter& painter) override;
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void PlaceOnScreen();
  void AnnounceAccessibleFocus();
  void EndModalForQuit();

  Vcl::TFormBorderStyle borderStyle_ = Vcl::bsSizeable;
  Vcl::TPosition position_ = Vcl::poDesigned;
  bool keyPreview_ = false;
  int pixelsPerInch_ = 96;
  int textHeight_ = 13;
  int modalResult_ = mrNone;
  QEventLoop* modalLoop_ = nullptr;
  TControl* accessibleFocus_ = nullptr;
  QSize clientSize_;  // as last set; invalid until then
};
