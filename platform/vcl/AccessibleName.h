#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include "vcl/VclExport.h"

class TControl;

// What assistive technology announces as a control's name: the name given to
// it (QWidget::accessibleName), or else its caption. Labels and keys alike.
VCL_API QString AccessibleNameOf(const TControl& control);

// The text a screen reader reads for an entry line, where it should hear it
// otherwise than shown (in groups, say). Set before the caption changes: the
// label announces its new text with it. A dynamic property, so that it costs
// the label's class nothing.
inline constexpr const char* kSpokenTextProperty = "moxSpokenText";
inline void SetSpokenText(QWidget& control, const QString& text) {
  control.setProperty(kSpokenTextProperty, text);
}
inline QString SpokenTextOf(const QWidget& control, const QString& caption) {
  const QVariant spoken = control.property(kSpokenTextProperty);
  return spoken.isValid() ? spoken.toString() : caption;
}
