#pragma once

#include <string>
#include <vector>

#include "vcl/VclExport.h"

// One Qt platform to try for an application made for a till that has none,
// and why it comes at its place.
struct TPlatformCandidate {
  std::string key;     // Qt's platform name: "xcb", "wayland", "wayland-egl"
  std::string reason;  // in the till's language, for mox_platform and errors
};

// How the till has named its own window so far.
enum class TTillWindowKind {
  None,
  X11,      // by an X11 window id
  Wayland,  // by a handle it exported through xdg-foreign
};

// The platforms to try, in order, where the till's environment names none
// (QT_QPA_PLATFORM empty): the form joins the till's own window system. An
// X11 till (one that named an X11 window, or whose process already holds a
// connection to an X server) gets X11 first even where WAYLAND_DISPLAY is
// set, as its windows live in Xwayland there and only an X11 form can
// belong to them; a till that named a Wayland handle gets Wayland first;
// any other gets Wayland where WAYLAND_DISPLAY is set, then X11 where
// DISPLAY is. Whether each display answers is the caller's to check.
VCL_API std::vector<TPlatformCandidate> DefaultPlatformOrder(TTillWindowKind named);
