#pragma once

#include <QString>

#include "vcl/VclExport.h"

class TControl;

// What assistive technology announces as a control's name: the name given to
// it (QWidget::accessibleName), or else its caption. Labels and keys alike.
VCL_API QString AccessibleNameOf(const TControl& control);
