/*
 * Presents a label to assistive technology through Qt's accessibility framework. A factory
 * registered during static initialisation makes the interface object, and role, state and text
 * then branch on Entry(), read from the label at each call. The text methods all start from
 * Text(), so offsets and counts refer to the same string a reader is given.
 */
#include "TLabelAccessible_p.h"

#include <algorithm>

#include <QFontMetrics>

#include "vcl/AccessibleName.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"

namespace {
// Qt tries an object's class name and then those of its base classes, so a subclass of TLabel also
// arrives here under this name. Null leaves the object to other factories.
QAccessibleInterface* LabelInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TLabel"))
    if (auto* label = qobject_cast<TLabel*>(object)) return new TLabelAccessible(label);
  return nullptr;
}

struct LabelInterfaceRegistration {
  // Qt keeps the bare function pointer, so the destructor must take it back before this library's
  // code can be unloaded.
  LabelInterfaceRegistration() { QAccessible::installFactory(LabelInterface); }
  ~LabelInterfaceRegistration() { QAccessible::removeFactory(LabelInterface); }
} labelInterfaceRegistration;
}  // namespace

namespace {
// Where the caption's first character starts, as TLabel draws it.
int TextLeft(const TLabel& label, const QFontMetrics& fm, const QString& text) {
  switch (label.Alignment()) {
    // A text 40 wide in a label 100 wide starts at 60 here and at 30 when centred; a text wider
    // than the label gives a negative start.
    case Vcl::taRightJustify: return label.width() - fm.horizontalAdvance(text);
    case Vcl::taCenter: return (label.width() - fm.horizontalAdvance(text)) / 2;
    default: return 0;
  }
}
}  // namespace

TLabelAccessible::TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TLabel* TLabelAccessible::Label() const {
  return static_cast<TLabel*>(widget());
}

QString TLabelAccessible::Text() const {
  const QString caption = Label()->Caption().ToUnicode();
  return Entry() ? SpokenTextOf(*Label(), caption) : caption;
}

bool TLabelAccessible::Entry() const {
  return Label()->ShowsEntry();
}

QAccessible::Role TLabelAccessible::role() const {
  return Entry() ? QAccessible::EditableText : QAccessible::StaticText;
}

QString TLabelAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return AccessibleNameOf(*Label());
    case QAccessible::Value: return Text();
    default: return QAccessibleWidget::text(t);
  }
}

QAccessible::State TLabelAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.editable = false;
  s.focusable = Entry();
  s.focused = false;
  if (Entry()) {
    // A label whose window is not a TForm yields null here and so never reports focus.
    const auto* form = qobject_cast<const TForm*>(Label()->window());
    s.focused = form && form->AccessibleFocus() == Label() && ActsAsActiveWindow(*form);
  }
  return s;
}

void* TLabelAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The cast matters: with two base classes the text interface lies at another address than this
  // object, and a void pointer cannot be adjusted later.
  if (Entry() && t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void TLabelAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
}

int TLabelAccessible::cursorPosition() const {
  return characterCount();
}

QString TLabelAccessible::text(int startOffset, int endOffset) const {
  const QString all = Text();
  startOffset = std::clamp(startOffset, 0, int(all.size()));
  // A negative end means the end of the text. With five characters, (3, 1) gives an empty string
  // and (2, 99) the last three.
  endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
  return all.mid(startOffset, endOffset - startOffset);
}

int TLabelAccessible::characterCount() const {
  return int(Text().size());
}

QRect TLabelAccessible::characterRect(int offset) const {
  const QString all = Text();
  if (offset < 0 || offset >= all.size()) return {};
  const QFontMetrics fm(Label()->EffectiveFont().ToQFont());
  const int left = TextLeft(*Label(), fm, all) + fm.horizontalAdvance(all.left(offset));
  const QRect local(left, 0, fm.horizontalAdvance(all.at(offset)), fm.height());
  return QRect(Label()->mapToGlobal(local.topLeft()), local.size());
}

int TLabelAccessible::offsetAtPoint(const QPoint& point) const {
  const QString all = Text();
  const QFontMetrics fm(Label()->EffectiveFont().ToQFont());
  const QPoint local = Label()->mapFromGlobal(point) - QPoint(TextLeft(*Label(), fm, all), 0);
  if (local.y() < 0 || local.y() >= fm.height() || local.x() < 0) return -1;
  // Finds the first prefix whose right edge lies beyond the point: with characters 10 and 8 wide,
  // x = 12 fails against 10, passes against 18 and gives offset 1.
  for (int i = 0; i < all.size(); ++i)
    if (local.x() < fm.horizontalAdvance(all.left(i + 1))) return i;
  return -1;
}

QString TLabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  (void)offset;
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}
