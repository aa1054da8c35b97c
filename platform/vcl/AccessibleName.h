#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include "vcl/VclExport.h"

class TControl;

// What assistive technology announces as a control's name: the name given to
// it (QWidget::accessibleName), or else its caption. Labels and keys alike.
VCL_API QString AccessibleNameOf(const TControl& control);

// Has a screen reader say `message` now, whatever holds its focus: the new
// state of a toggle, an entry just emptied, a capture accepted. Nothing is
// shown; on a hidden window it does nothing. The window keeps the message
// as its kLastAnnouncementProperty, which tests read where no screen reader
// listens.
VCL_API void AnnounceToAssistiveTechnology(QWidget& window, const QString& message);
inline constexpr const char* kLastAnnouncementProperty = "moxLastAnnouncement";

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
