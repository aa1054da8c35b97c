#pragma once

#include "vcl/TBrush.h"
#include "vcl/TControl.h"
#include "vcl/TPen.h"

// A filled and outlined figure; aligned to the client area it makes a frame.
// It takes no mouse input, so it never stands between a tap and a key.
class VCL_API TShape : public TControl {
  Q_OBJECT
  Q_PROPERTY(TBrush* Brush READ Brush)
  Q_PROPERTY(TPen* Pen READ Pen)
  Q_PROPERTY(Vcl::TShapeType Shape READ Shape WRITE SetShape)
 public:
  explicit TShape(TComponent* owner);
  TBrush* Brush() { return &brush_; }
  TPen* Pen() { return &pen_; }
  Vcl::TShapeType Shape() const { return shape_; }  // default stRectangle
  void SetShape(Vcl::TShapeType s);

 protected:
  void Paint(QPainter& painter) override;

 private:
  void UpdateOpacity();

  TBrush brush_;
  TPen pen_;
  Vcl::TShapeType shape_ = Vcl::stRectangle;
};
