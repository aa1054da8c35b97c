#pragma once

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QString>

#include "host/CmnExport.h"
#include "vcl/Graphics.h"
#include "vcl/TBitmap.h"
#include "vcl/TBrush.h"
#include "vcl/TControl.h"
#include "vcl/TPen.h"
#include "vcl/VclEnums.h"

// The till's key button: a shape filled with Brush.Color and outlined with Pen
// (no outline while Pen.Style is psClear), showing Glyph and Caption, laid out
// together by Layout and Spacing and centred. While held down it fills with
// DownColor and writes in DownFontColor; while disabled it fills with
// DisabledColor, writes in DisabledFontColor and shows GlyphDisabled (Glyph
// when that is empty). A picture's lower-left pixel gives its transparent
// colour, as the platform's bitmap buttons do, so the plain ground of a key
// picture takes the state's fill.
//
// A key acts on release, as on-screen keyboards do: a left press (or a
// touch, which Qt turns into one) arms it and shows it down; releasing inside
// the key, or within a few pixels of its edge, raises OnClick once with the
// key as sender; sliding further away cancels the tap. A disabled key
// shows no press and raises nothing. The key never takes the keyboard focus.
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

  TBrush* Brush() { return &brush_; }               // default clWhite, bsSolid
  TPen* Pen() { return &pen_; }                     // default clBlack, width 1, psSolid
  Vcl::TShapeType Shape() const { return shape_; }  // default stRectangle
  void SetShape(Vcl::TShapeType shape);
  TColor DownColor() const { return downColor_; }  // default clSilver
  void SetDownColor(TColor color);
  TColor DownFontColor() const { return downFontColor_; }  // default clBlack
  void SetDownFontColor(TColor color);
  TColor DisabledColor() const { return disabledColor_; }  // default clBtnFace
  void SetDisabledColor(TColor color);
  TColor DisabledFontColor() const { return disabledFontColor_; }  // default clGray
  void SetDisabledFontColor(TColor color);
  TBitmap* Glyph() { return &glyph_; }                  // default empty
  TBitmap* GlyphDisabled() { return &glyphDisabled_; }  // default empty
  int Spacing() const { return spacing_; }              // default 4; pixels between picture and caption
  void SetSpacing(int spacing);
  Vcl::TButtonLayout Layout() const { return layout_; }  // default blGlyphLeft
  void SetLayout(Vcl::TButtonLayout layout);

  void SetCaption(const AnsiString& caption) override;
  // True while a press is held on the key and has not slid off.
  bool Down() const { return down_; }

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
  void EnsureLayout(const QFont& font);
  const QColor& FontColor();
  void PaintFace(QPainter& painter, const QColor& fill, const QColor& ink, const QFont& font);

  // What the key's face depends on. Showing the form repaints every key, so
  // each keeps its last face and redraws it only when one of these changed.
  struct FaceKey {
    QSize size;
    qreal ratio = 0;
    QRgb fill = 0, ink = 0, pen = 0;
    int shape = -1, penStyle = -1, penWidth = -1, brushStyle = -1;
    bool enabled = false;
    qint64 glyph = 0, glyphDisabled = 0;
    QString caption;
    QFont font;
    QPointF textPos, glyphPos;
    bool operator==(const FaceKey&) const = default;
  };

  TBrush brush_;
  TPen pen_;
  TBitmap glyph_;
  TBitmap glyphDisabled_;
  Vcl::TShapeType shape_ = Vcl::stRectangle;
  TColor downColor_ = clSilver;
  TColor downFontColor_ = clBlack;
  TColor disabledColor_ = clBtnFace;
  TColor disabledFontColor_ = clGray;
  int spacing_ = 4;
  Vcl::TButtonLayout layout_ = Vcl::blGlyphLeft;
  bool down_ = false;

  // Painting is on the keystroke path, so everything derived from the
  // properties is resolved when they change, not on each paint.
  QColor fill_;
  QColor penColor_;
  QColor downFill_;
  QColor downText_;
  QColor disabledFill_;
  QColor disabledText_;
  TColor fontColorKey_ = clNone;
  QColor fontText_;
  QImage glyphImage_;
  QImage glyphDisabledImage_;
  QString captionText_;
  QStaticText staticCaption_;
  bool layoutValid_ = false;
  QSize layoutSize_;
  QFont layoutFont_;
  QPointF textPos_;
  QPointF glyphPos_;
  QPointF glyphDisabledPos_;
  FaceKey faceKey_;
  QImage face_;
};
