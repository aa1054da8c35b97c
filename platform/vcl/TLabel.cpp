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

namespace {
// Tells assistive technology that an entry's text went from `before` to
// `after` as one change of the part that differs: a key adds its character,
// Backspace removes the last, and a screen reader that reads what changed
// never hears the whole text removed and inserted again.
void TellTextChange(QObject* entry, const QString& before, const QString& after) {
  qsizetype head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  qsizetype tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  const QString removed = before.mid(head, before.size() - head - tail);
  const QString inserted = after.mid(head, after.size() - head - tail);
  const int at = static_cast<int>(head);
  if (!removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent change(entry, at, removed, inserted);
    QAccessible::updateAccessibility(&change);
  } else if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent change(entry, at, removed);
    QAccessible::updateAccessibility(&change);
  } else if (!inserted.isEmpty()) {
    QAccessibleTextInsertEvent change(entry, at, inserted);
    QAccessible::updateAccessibility(&change);
  }
}
}  // namespace

void TLabel::SetCaption(const AnsiString& caption) {
  if (caption == Caption()) return;
  TControl::SetCaption(caption);
  text_ = caption.ToUnicode();
  AdjustBounds();
  if (showsEntry_) {
    const QString spoken = SpokenTextOf(*this, text_);
    const QString before = property(kAnnouncedProperty).toString();
    setProperty(kAnnouncedProperty, spoken);
    if (QAccessible::isActive()) TellTextChange(this, before, spoken);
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
  // Fitting waits while the label loads: the form clears the loading flag before it calls Loaded,
  // which then fits with the properties in place.
  if (!autoSize_ || Loading()) return;
  const QFontMetrics fm(EffectiveFont().ToQFont());
  const QRect r = wordWrap_ ? fm.boundingRect(QRect(0, 0, width(), 10000), TextFlags(), text_)
                            : QRect(0, 0, fm.horizontalAdvance(text_), fm.height());
  // An empty caption still gets a width of 1 and the height of one line.
  const int w = std::max(1, r.width());
  const int h = std::max(fm.height(), r.height());
  // Moves x so that the right edge stays put: at x 100 and width 65, a new width of 40 gives x
  // 125, still ending at 165.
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
