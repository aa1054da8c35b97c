#pragma once

#include <string>

#include "vcl/QtPlatformOrder.h"

namespace MoxC {

// The platform argument for the application a till without one gets: the
// first name of QT_QPA_PLATFORM (a list separated by ';', each name with
// its options after ':') that this interface can start, or, with none
// named, the first of DefaultPlatformOrder that can; `reason` says why
// ("xcb (o caixa já tem uma conexão com o servidor X :1)"). A name can start
// when one of Qt's platform plug-ins has it as a key and its display
// answers: a Wayland compositor that answers a round trip within a bounded
// time, an X server that answers in that time and accepts a connection; offscreen and minimal need
// none. Every other platform ends the process or hangs inside Qt when it
// cannot start, so it is never tried. Refuses with MOX_E_NO_APPLICATION.
std::string ChoosePlatform(TTillWindowKind named, std::string& reason);

}  // namespace MoxC
