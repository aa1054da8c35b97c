#include "vcl/TShape.h"

#include <QPainter>

#include "vcl/ClassRegistry.h"
#include "vcl/ShapeFigure.h"

namespace {
TComponentClassRegistration<TShape> shapeClassRegistration;
}

TShape::TShape(TComponent* owner) : TControl(owner) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(65, 65);
  connect(&brush_, &TBrush::Changed, this, [this] { UpdateOpacity(); });
  connect(&pen_, &TPen::Changed, this, qOverload<>(&QWidget::update));
  UpdateOpacity();
}

void TShape::SetShape(Vcl::TShapeType s) {
  shape_ = s;
  UpdateOpacity();
}

// A solid rectangle covers its bounds: Qt then skips painting what lies
// beneath it, which for a frame aligned to the client area is the whole form.
void TShape::UpdateOpacity() {
  setAttribute(Qt::WA_OpaquePaintEvent, shape_ == Vcl::stRectangle && brush_.Style() == Vcl::bsSolid);
  update();
}

void TShape::Paint(QPainter& painter) {
  const QBrush fill = brush_.Style() == Vcl::bsClear ? QBrush(Qt::NoBrush) : QBrush(ColorToQColor(brush_.Color()));
  DrawShapeFigure(painter, shape_, rect(), fill, ColorToQColor(pen_.Color()), pen_.Style(), pen_.Width());
}
