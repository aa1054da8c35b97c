#pragma once

#include <memory>

#include <QPointF>

#include "host/CmnExport.h"
#include "vcl/Graphics.h"
#include "vcl/TBitmap.h"
#include "vcl/TBrush.h"
#include "vcl/TControl.h"
#include "vcl/TPen.h"
#include "vcl/VclEnums.h"

class TBlendedBitBtnPrivate;

// The till's key button: a shape filled with Brush.Color and outlined with Pen
// (no outline while Pen.Style is psClear), showing Glyph and Caption, laid out
// together by Layout and Spacing and centred. While held down it fills with
// DownColor and writes in DownFontColor; while disabled it fills with
// DisabledColor, writes in DisabledFontColor and shows GlyphDisabled (Glyph
// when that is empty). A picture's lower-left pixel gives its transparent
// colour, so the plain ground of a key picture takes the state's fill.
//
// A key acts on release, as on-screen keyboards do: a left press (or a
// touch, which Qt turns into one) arms it and shows it down; releasing inside
// the key, or within a few pixels of its edge, raises OnClick once with the
// key as sender; sliding further away cancels the tap. A disabled key
// shows no press and raises nothing. The key never takes the keyboard focus,
// unless given a focus policy (a dialog's keys): it then shows a dotted ring
// in its caption's colour while it holds the focus.
// The caption is drawn as it is, an "&" included.
class CMN_API TBlendedBitBtn : public TControl {
  Q_OBJECT
  Q_PROPERTY(TBrush* Brush READ Brush)
  Q_PROPERTY(TPen* Pen READ Pen)
  Q_PROPERTY(Vcl::TShapeType Shape READ Shape WRITE SetShape)
  Q_PROPERTY(TColor DownColor READ DownColor WRITE SetDownColor)
  Q_PROPERTY(TColor DownFontColor READ DownFontColor WRITE SetDownFontColor)
  Q_PROPERTY(TColor DisabledColor READ DisabledColor WRITE SetDisabledColor)
  Q_PROPERTY(TColor DisabledFontColor READ DisabledFontColor WRITE SetDisabledFontColor)
  Q_PROPERTY(TBitmap* Glyph READ Glyph)
  Q_PROPERTY(TBitmap* GlyphDisabled READ GlyphDisabled)
  Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
  Q_PROPERTY(Vcl::TButtonLayout Layout READ Layout WRITE SetLayout)

 public:
  // How far outside its edge, in pixels, a held key still counts a release as a tap.
  static constexpr int DriftTolerance = 5;

  explicit TBlendedBitBtn(TComponent* owner);
  ~TBlendedBitBtn() override;

  TBrush* Brush();                // default clWhite, bsSolid
  TPen* Pen();                    // default clBlack, width 1, psSolid
  Vcl::TShapeType Shape() const;  // default stRectangle
  void SetShape(Vcl::TShapeType shape);
  TColor DownColor() const;  // default clSilver
  void SetDownColor(TColor color);
  TColor DownFontColor() const;  // default clBlack
  void SetDownFontColor(TColor color);
  TColor DisabledColor() const;  // default clBtnFace
  void SetDisabledColor(TColor color);
  TColor DisabledFontColor() const;  // default clGray
  void SetDisabledFontColor(TColor color);
  TBitmap* Glyph();          // default empty
  TBitmap* GlyphDisabled();  // default empty
  int Spacing() const;       // default 4; pixels between picture and caption
  void SetSpacing(int spacing);
  Vcl::TButtonLayout Layout() const;  // default blGlyphLeft
  void SetLayout(Vcl::TButtonLayout layout);

  void SetCaption(const AnsiString& caption) override;
  // True while a press is held on the key and has not slid off.
  bool Down() const;
  // A checkable key (default false) is a toggle: while Checked (default
  // false) it shows the down look (DownColor, DownFontColor) and reads as a
  // checked toggle to assistive technology. A tap still only raises OnClick;
  // its handler sets Checked from the state it toggles.
  bool Checkable() const;
  void SetCheckable(bool checkable);
  bool Checked() const;
  void SetChecked(bool checked);

 protected:
  void Paint(QPainter& painter) override;
  void MouseDown(QMouseEvent* e) override;
  void MouseMove(QMouseEvent* e) override;
  void MouseUp(QMouseEvent* e) override;
  void EnabledChanged() override;
  void FontChanged() override;
  // A key held while its window hides is let go without a tap: the release
  // never comes, and the key must not show down when the window returns.
  void hideEvent(QHideEvent* e) override;

 private:
  void SetDown(bool down);
  bool WithinReach(const QPointF& pos) const;

  // The key's state and paint caches, private to the library that draws it.
  const std::unique_ptr<TBlendedBitBtnPrivate> d;
};
