#pragma once

#include <string>

namespace Windowing {

// The X display (":N") of a local X server this process already holds a
// connection to, or empty. Read from the peers of the process's own sockets,
// so it sees the connection of any toolkit (Tk, GTK on X11, Java's AWT)
// without asking it; a connection over TCP is not seen.
std::string HeldX11Display();

}  // namespace Windowing
