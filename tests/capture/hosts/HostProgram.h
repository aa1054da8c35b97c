#pragma once

// What the shutdown and unload hosts share: a till's call of the package as
// an installed host makes it, and the capture form as the host sees it.
#include <dlfcn.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "capture/Cli_Mox04526.h"
#include "capture/HostValues.h"

namespace host_program {

using CriaDadosRuvoFn = decltype(&::CriaDadosRuvo);

inline void Line(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}

inline std::vector<Variant> Params() { return Cli_Mox04526::DefaultHostValues(); }

// The capture form while it shows modally, or null.
inline QWidget* ShowingForm() {
  QWidget* w = QApplication::activeModalWidget();
  return w && w->isVisible() ? w : nullptr;
}

// Calls then once the form shows (polled once a turn of the event loop).
inline void WhenFormShows(std::function<void(QWidget&)> then) {
  QTimer::singleShot(1, [then = std::move(then)]() mutable {
    if (QWidget* form = ShowingForm())
      then(*form);
    else
      WhenFormShows(std::move(then));
  });
}

inline void PressKey(QWidget& form, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&form, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&form, &up);
}

inline std::string Printable(const AnsiString& s) {
  return "[" + s.ToUtf8() + "]";
}

}  // namespace host_program
