#pragma once

class QApplication;

namespace MoxC {

// The Qt application a capture runs in: the till's own, or, for a till
// without one, an application made on the calling thread for the platform
// the environment names and kept for later calls. Refuses (MOX_E_THREAD,
// MOX_E_NO_APPLICATION) a call from another thread than the application's
// (or than the one the first application was made on), a Qt application
// without widgets, and a process with no display to show the form on.
QApplication& ApplicationForCapture();

// Refuses a call from another thread than the application's, as above;
// nothing is made.
void CheckThread();

// Ends the application ApplicationForCapture made, if it made one.
void EndOwnApplication();

}  // namespace MoxC
