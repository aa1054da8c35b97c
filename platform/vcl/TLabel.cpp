#include "vcl/TLabel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include "vcl/AccessibleName.h"
#include "vcl/ClassRegistry.h"

namespace {
TComponentClassRegistration<TLabel> labelClassRegistration;
}

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  resize(65, 17);
}

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustBounds();
  update();
}

namespace {
// What an entry last told assistive technology, so that the next change
// removes exactly that.
constexpr const char* kAnnouncedProperty = "moxAnnouncedText";
}  // namespace

void TLabel::SetCaption(const AnsiString& caption) {
  if (caption == Caption()) return;
  TControl::SetCaption(caption);
  text_ = caption.ToUnicode();
  AdjustBounds();
  // A screen reader hears an entry's whole new text once: one text change
  // (the old text removed, the new inserted).
  if (showsEntry_) {
    const QString spoken = SpokenTextOf(*this, text_);
    const QString before = property(kAnnouncedProperty).toString();
    setProperty(kAnnouncedProperty, spoken);
    if (QAccessible::isActive()) {
      QAccessibleTextUpdateEvent text(this, 0, before, spoken);
      QAccessible::updateAccessibility(&text);
    }
  }
}

void TLabel::Loaded() {
  AdjustBounds();
}

void TLabel::FontChanged() {
  AdjustBounds();
  update();
}

int TLabel::TextFlags() const {
  int flags = Qt::AlignTop;
  switch (Alignment()) {
    case Vcl::taLeftJustify: flags |= Qt::AlignLeft; break;
    case Vcl::taRightJustify: flags |= Qt::AlignRight; break;
    case Vcl::taCenter: flags |= Qt::AlignHCenter; break;
  }
  if (wordWrap_) flags |= Qt::TextWordWrap;
  return flags;
}

void TLabel::AdjustBounds() {
  if (!autoSize_ || Loading()) return;
  const QFontMetrics fm(EffectiveFont().ToQFont());
  const QRect r = wordWrap_ ? fm.boundingRect(QRect(0, 0, width(), 10000), TextFlags(), text_)
                            : QRect(0, 0, fm.horizontalAdvance(text_), fm.height());
  const int w = std::max(1, r.width());
  const int h = std::max(fm.height(), r.height());
  if (Alignment() == Vcl::taRightJustify)
    setGeometry(x() + width() - w, y(), w, h);
  else
    resize(w, h);
}

void TLabel::Paint(QPainter& painter) {
  if (!transparent_) painter.fillRect(rect(), ColorToQColor(Color()));
  const TFont& font = EffectiveFont();
  painter.setFont(font.ToQFont());
  painter.setPen(ColorToQColor(font.Color()));
  painter.drawText(rect(), TextFlags(), text_);
}
