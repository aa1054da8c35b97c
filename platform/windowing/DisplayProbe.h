#pragma once

#include <memory>
#include <string>

namespace Windowing {

// A probe's connection to a display that answered, open for as long as this
// object lives: kept until Qt's own connection is made, so the display never
// sees its last client leave meanwhile (an X server then resets and hangs up
// on Qt's connection, which ends the process).
class TDisplayConnection {
 public:
  virtual ~TDisplayConnection() = default;
};

// Whether the X server DISPLAY names answers within `milliseconds` and
// accepts a connection (through xcb, as Qt's X11 platform connects); null
// with `why` set where it does not. A local server is first asked for the
// start of a connection on its socket, with the deadline: one that accepts
// and never answers would hold xcb, and Qt, for ever. A server that hangs up
// (resetting) is asked again until the deadline.
std::unique_ptr<TDisplayConnection> X11DisplayAnswers(int milliseconds, std::string& why);

// Whether the Wayland compositor WAYLAND_DISPLAY names answers one round
// trip of the protocol within `milliseconds`; null with `why` set where it
// does not. A socket handed down (WAYLAND_SOCKET) is Qt's to take, and counts
// as answering unread.
std::unique_ptr<TDisplayConnection> WaylandDisplayAnswers(int milliseconds, std::string& why);

}  // namespace Windowing
