#pragma once

class QCoreApplication;

namespace MoxC {

// The Qt application a capture runs in: the till's own, or, for a till
// without one, an application made for the platform the environment names
// (PlatformProbe.h) and kept for later calls. Refuses with
// MOX_E_NO_APPLICATION a process with no display to show the form on.
QCoreApplication& ApplicationForCapture();

// Ends the application ApplicationForCapture made, if it made one.
void EndOwnApplication();

}  // namespace MoxC
