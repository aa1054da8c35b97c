#pragma once

#include <memory>
#include <string>

#include "vcl/QtPlatformOrder.h"
#include "vcl/VclExport.h"

// The platform an application made for a till without one gets, why, and
// the probe's own connection to its display, held while the choice lives:
// make the application while it lives, so the display never sees its last
// client leave before Qt's connection is made.
class VCL_API TQtPlatformChoice {
 public:
  struct Held;
  TQtPlatformChoice(std::string platform, std::string reason, std::unique_ptr<Held> held);
  TQtPlatformChoice(TQtPlatformChoice&&) noexcept;
  ~TQtPlatformChoice();

  // The platform argument, options included ("offscreen:size=...").
  const std::string& Platform() const { return platform_; }
  // "xcb (o caixa já tem uma conexão com o servidor X :1)".
  const std::string& Reason() const { return reason_; }

 private:
  std::string platform_;
  std::string reason_;
  std::unique_ptr<Held> held_;
};

// The first name of QT_QPA_PLATFORM (a list separated by ';', each name with
// its options after ':') that can start, or, with none named, the first of
// DefaultPlatformOrder(named) that can. A name can start when one of Qt's
// platform plug-ins has it as a key and its display answers: a Wayland
// compositor that answers a round trip within 2 s, an X server that answers
// in that time and accepts a connection; offscreen and minimal need none.
// Each display is asked once, however many names lead to it. Every other
// platform ends the process or hangs inside Qt when it cannot start, so it
// is never tried. EInvalidOperation where none can, giving each name's reason.
VCL_API TQtPlatformChoice ChooseQtPlatform(TTillWindowKind named);
