/*
 * Turns the display variables and the kind of window the till named into an ordered list of
 * platforms, each with its reason. An empty variable counts as unset.
 */
#include "vcl/QtPlatformOrder.h"

#include <algorithm>
#include <cstdlib>

#include "windowing/ProcessConnections.h"

namespace {
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

std::vector<TPlatformCandidate> DefaultPlatformOrder(TTillWindowKind named) {
  std::vector<TPlatformCandidate> order;
  const auto add = [&order](const char* key, std::string reason) {
    // The first add of a key fixes its place and reason. With both displays set and an X11 window
    // named, the order is xcb, wayland, wayland-egl, and the last add of xcb does nothing.
    if (std::none_of(order.begin(), order.end(), [key](const TPlatformCandidate& c) { return c.key == key; }))
      order.push_back({key, std::move(reason)});
  };
  const bool wayland = Set("WAYLAND_DISPLAY") || Set("WAYLAND_SOCKET");
  const bool x11 = Set("DISPLAY");
  if (x11 && named == TTillWindowKind::X11) add("xcb", "o caixa indicou uma janela do X11");
  if (x11 && named == TTillWindowKind::None)
    if (const std::string held = Windowing::HeldX11Display(); !held.empty())
      add("xcb", "o caixa já tem uma conexão com o servidor X " + held);
  if (wayland) {
    const std::string why = named == TTillWindowKind::Wayland ? "o caixa indicou uma janela do Wayland"
                                                              : "WAYLAND_DISPLAY indica um compositor";
    add("wayland", why);
    add("wayland-egl", why);
  }
  if (x11) add("xcb", "DISPLAY indica um servidor X");
  return order;
}
