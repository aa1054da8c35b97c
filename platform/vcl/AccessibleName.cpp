/*
 * Falls back to the caption when the accessible name is empty.
 */
#include "vcl/AccessibleName.h"

#include "vcl/TControl.h"

QString AccessibleNameOf(const TControl& control) {
  const QString given = control.accessibleName();
  return given.isEmpty() ? control.Caption().ToUnicode() : given;
}
