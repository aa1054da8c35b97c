// The drawn form as a Qt developer would ship it in a till's plug-in: a
// shared library of its own that the host loads with dlopen and calls, so
// the baseline pays the loader's work on the same libraries as the package.
#include <QDialog>

#include "DrawnQtForm.h"

extern "C" __attribute__((visibility("default"))) int ShowDrawnForm(int look) {
  QDialog dialog;
  bench::AddDrawnQtControls(dialog, static_cast<bench::DrawnLook>(look));
  return dialog.exec();
}
