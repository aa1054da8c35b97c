// Which Qt platform the application made for a till without one tries
// first: the till's own window system, as its environment and its own
// connections say.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "vcl/QtPlatformOrder.h"

namespace {
// Sets or unsets a variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before the change, because setenv may invalidate the pointer that
  // getenv returned. A null value removes the variable, which is not the same as setting it to an
  // empty text.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty old_ means the variable did not exist before, so it is removed again rather than left
  // blank.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Not copied, so the name must outlive the object, as the string literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

// A connection to a listener named as an X server's abstract socket, as
// libxcb makes one: the process then holds an X connection. A display
// number of this process's own, so parallel copies never meet; nothing is
// left behind once it closes.
class HeldX11Connection {
 public:
  // Process 12345, for example, gets 60000 + 2345, so display :62345.
  HeldX11Connection() : display_(":" + std::to_string(60000 + getpid() % 5000)) {
    const std::string name = "/tmp/.X11-unix/X" + display_.substr(1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract address begins with a zero byte, which the value initialisation above has left
    // in sun_path[0]; the name therefore starts one byte later.
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    // An abstract name has no terminator: every byte within the length belongs to it. For X62345
    // the path has 21 characters, so the length is the offset of sun_path plus 22. Passing the
    // size of the whole struct would make the trailing zeros part of the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    client_ = socket(AF_UNIX, SOCK_STREAM, 0);
    // The connect completes once it is queued in the listener's backlog, so one thread can play
    // both ends without ever calling accept. The chain stops at the first step that fails and
    // leaves ok_ false.
    ok_ = bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listener_, 1) == 0 &&
          connect(client_, reinterpret_cast<sockaddr*>(&address), length) == 0;
  }
  ~HeldX11Connection() {
    close(client_);
    close(listener_);
  }
  bool Ok() const { return ok_; }
  const std::string& Display() const { return display_; }

 private:
  std::string display_;
  int listener_ = -1, client_ = -1;
  bool ok_ = false;
};

// Drops the reasons but keeps the order, so a row can be compared with a plain list of keys.
std::vector<std::string> Keys(const std::vector<TPlatformCandidate>& order) {
  std::vector<std::string> keys;
  for (const TPlatformCandidate& c : order) keys.push_back(c.key);
  return keys;
}

struct OrderRow {
  const char* name;
  const char* wayland;  // WAYLAND_DISPLAY, null for unset
  const char* display;  // DISPLAY
  bool holdsX11;        // the process holds an X connection
  TTillWindowKind named;
  std::vector<std::string> expected;
  const char* firstReason;  // a part of the first candidate's reason
};

class PlatformOrder : public testing::TestWithParam<OrderRow> {};

TEST_P(PlatformOrder, FollowsTheTillsWindowSystem) {
  const OrderRow& row = GetParam();
  // WAYLAND_SOCKET is cleared for every row, so that a value inherited from the session running
  // the tests cannot influence the order.
  ScopedEnv wayland("WAYLAND_DISPLAY", row.wayland), socket("WAYLAND_SOCKET", nullptr), display("DISPLAY", row.display);
  std::optional<HeldX11Connection> held;
  if (row.holdsX11) {
    // Built in place, because a copy would close the same two descriptors a second time.
    held.emplace();
    ASSERT_TRUE(held->Ok()) << "an abstract socket to hold";
  }
  const std::vector<TPlatformCandidate> order = DefaultPlatformOrder(row.named);
  EXPECT_EQ(Keys(order), row.expected);
  // The row with neither display expects no candidates, and front() needs at least one.
  if (!order.empty()) {
    EXPECT_NE(order.front().reason.find(row.firstReason), std::string::npos) << order.front().reason;
    // Only when the till named no window is the held connection the reason for choosing xcb;
    // otherwise the reason speaks of the named window.
    if (held && order.front().key == "xcb" && row.named == TTillWindowKind::None)
      EXPECT_NE(order.front().reason.find(held->Display()), std::string::npos) << "names the display it holds";
  }
}

using K = TTillWindowKind;
const std::vector<std::string> kWaylandThenX11 = {"wayland", "wayland-egl", "xcb"};
const std::vector<std::string> kX11ThenWayland = {"xcb", "wayland", "wayland-egl"};
// With both displays set, Wayland comes first unless the process holds an X connection or named an
// X11 window. A named Wayland handle outweighs even a held X connection. Without DISPLAY, xcb is
// not offered at all, whatever the process holds.
INSTANTIATE_TEST_SUITE_P(Rows, PlatformOrder,
                         testing::Values(OrderRow{"no_display_names_nothing", nullptr, nullptr, false, K::None, {}, ""},
                                         OrderRow{"a_wayland_session_alone",
                                                  "wayland-0",
                                                  nullptr,
                                                  false,
                                                  K::None,
                                                  {"wayland", "wayland-egl"},
                                                  "WAYLAND_DISPLAY"},
                                         OrderRow{
                                             "an_x11_session_alone", nullptr, ":0", false, K::None, {"xcb"}, "DISPLAY"},
                                         OrderRow{"a_qt_or_gtk_till_on_a_wayland_desktop", "wayland-0", ":0", false,
                                                  K::None, kWaylandThenX11, "WAYLAND_DISPLAY"},
                                         OrderRow{"a_till_holding_an_x_connection_gets_x11_first", "wayland-0", ":0",
                                                  true, K::None, kX11ThenWayland, "conexão com o servidor X"},
                                         OrderRow{"a_till_that_named_an_x11_window_gets_x11_first", "wayland-0", ":0",
                                                  false, K::X11, kX11ThenWayland, "janela do X11"},
                                         OrderRow{"a_till_that_named_a_wayland_handle_gets_wayland_first", "wayland-0",
                                                  ":0", true, K::Wayland, kWaylandThenX11, "janela do Wayland"},
                                         OrderRow{"an_x_connection_without_display_offers_no_x11",
                                                  "wayland-0",
                                                  nullptr,
                                                  true,
                                                  K::None,
                                                  {"wayland", "wayland-egl"},
                                                  "WAYLAND_DISPLAY"}),
                         [](const testing::TestParamInfo<OrderRow>& info) { return std::string(info.param.name); });
}  // namespace
