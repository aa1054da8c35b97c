#pragma once

#include "vcl/QtPlatformOrder.h"

class QCoreApplication;

namespace MoxC {

// The Qt application a capture runs in: the till's own, or, for a till
// without one, an application made for the platform the environment names
// (vcl/QtPlatformChoice.h), or for the window system of the window the till named,
// and kept for later calls. Refuses with MOX_E_NO_APPLICATION a process with
// no display to show the form on.
QCoreApplication& ApplicationForCapture(TTillWindowKind named = TTillWindowKind::None);

// The platform of the application ApplicationForCapture made and why
// (mox_platform); "" until it has made one.
const char* OwnApplicationPlatform();

// Ends the application ApplicationForCapture made, if it made one.
void EndOwnApplication();

}  // namespace MoxC
