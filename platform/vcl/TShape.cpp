#include "vcl/TShape.h"

#include <QPainter>

#include "vcl/ClassRegistry.h"

namespace {
TComponentClassRegistration<TShape> registration;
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
  // The pen lies inside the bounds, as the platform draws a shape's outline.
  const int pw = pen_.Style() == Vcl::psClear ? 0 : pen_.Width();
  QRectF r = QRectF(rect()).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
  if (shape_ == Vcl::stSquare || shape_ == Vcl::stRoundSquare || shape_ == Vcl::stCircle) {
    const qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  painter.setRenderHint(QPainter::Antialiasing, shape_ != Vcl::stRectangle && shape_ != Vcl::stSquare);
  painter.setBrush(brush_.Style() == Vcl::bsClear ? QBrush(Qt::NoBrush) : QBrush(ColorToQColor(brush_.Color())));
  if (pw == 0)
    painter.setPen(Qt::NoPen);
  else
    painter.setPen(QPen(ColorToQColor(pen_.Color()), pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  switch (shape_) {
    case Vcl::stEllipse:
    case Vcl::stCircle: painter.drawEllipse(r); break;
    case Vcl::stRoundRect:
    case Vcl::stRoundSquare: {
      const qreal radius = std::min(r.width(), r.height()) / 8;
      painter.drawRoundedRect(r, radius, radius);
      break;
    }
    default: painter.drawRect(r);
  }
}
