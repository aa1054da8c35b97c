#pragma once

#include <memory>
#include <string>

namespace MoxC {

// The platform a till without a Qt application gets, and the probe's own
// connection to its display, held while it lives: make the application
// while the choice lives, so the display never sees its last client leave
// before Qt's connection is made (an X server then resets and hangs up on
// Qt, which ends the process).
class TPlatformChoice {
 public:
  struct Held;
  TPlatformChoice(std::string platform, std::unique_ptr<Held> held);
  TPlatformChoice(TPlatformChoice&&) noexcept;
  ~TPlatformChoice();

  // The platform argument, options included ("offscreen:size=...").
  const std::string& Platform() const { return platform_; }

 private:
  std::string platform_;
  std::unique_ptr<Held> held_;
};

// The first name of QT_QPA_PLATFORM (a list separated by ';', each name with
// its options after ':') that this interface can start, or, with none
// named, Wayland or X11 as WAYLAND_DISPLAY and DISPLAY say. A name can start
// when one of Qt's platform plug-ins has it as a key and its display
// answers: a Wayland compositor that answers a round trip within 2 s, an X
// server that answers in that time and accepts a connection; offscreen and
// minimal need none. Each display is asked once, however many names lead to
// it. Every other platform ends the process or hangs inside Qt when it
// cannot start, so it is never tried. Refuses with MOX_E_NO_APPLICATION,
// giving each name's reason.
TPlatformChoice ChoosePlatform();

}  // namespace MoxC
