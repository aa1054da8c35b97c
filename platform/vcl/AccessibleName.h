#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include "vcl/VclExport.h"

class TControl;

// What assistive technology announces as a control's name: the name given to
// it (QWidget::accessibleName), or else its caption. Labels and keys alike.
VCL_API QString AccessibleNameOf(const TControl& control);

// Has a screen reader say `message` now, whatever holds its focus, and say
// it alone, with no role word before it: the new state of a toggle, an
// entry's new text, a refused key, a capture accepted. Nothing is shown; on
// a hidden window it does nothing. The window keeps the message
// as its kLastAnnouncementProperty, which tests read where no screen reader
// listens.
VCL_API void AnnounceToAssistiveTechnology(QWidget& window, const QString& message);
inline constexpr const char* kLastAnnouncementProperty = "moxLastAnnouncement";

// Whether assistive technology should see `window` as the active window:
// it is, or it is shown, no other shown window of the application is
// active, and no other window is modal above it. With no window manager a
// window shown again after a dialog over it closes is never activated by
// anyone, yet every key reaches it.
VCL_API bool ActsAsActiveWindow(const QWidget& window);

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
