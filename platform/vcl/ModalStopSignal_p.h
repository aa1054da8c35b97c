#pragma once

#include <functional>
#include <memory>

#include <QObject>

// What a stop request wakes the application's event loop with (ModalStop):
// an eventfd on Linux (ModalStopSignal.cpp), an event object on Windows
// (ModalStopSignal_win.cpp).

// Makes it once; false where the system gave none (stops then reach only a
// capture that looks at the flag).
bool OpenStopSignal();
// Raises it: async-signal-safe on Linux, safe from any thread and from a
// console control handler on Windows. Nothing before OpenStopSignal.
void RaiseStopSignal() noexcept;
// Takes back every raise so far.
void DrainStopSignal();
// Calls `raised` on the calling thread's event loop each time it is raised;
// lives as long as the object returned.
std::unique_ptr<QObject> WatchStopSignal(std::function<void()> raised);
