#include "windowing/DisplayProbe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "DisplayProbeSupport_p.h"

namespace Windowing {

namespace {
using Probe::Env;
using Probe::NowMilliseconds;

class TWaylandConnection : public TDisplayConnection {
 public:
  ~TWaylandConnection() override {
    if (fd >= 0) close(fd);
  }
  int fd = -1;
};

// One round trip of the Wayland protocol on its own connection: the
// display's sync request (object 1, opcode 0, new callback 2) and the
// callback's done event back, before the deadline. A socket that accepts
// and never answers is no compositor; Qt would wait on it for ever.
bool RoundTrip(int fd, int milliseconds) {
  const uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
  if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync)) return false;
  const int64_t deadline = NowMilliseconds() + milliseconds;
  unsigned char buffer[4096];
  std::size_t held = 0;
  for (;;) {
    // Events before the callback's (none are sent unasked, but any may be) are skipped whole.
    while (held >= 8) {
      uint32_t header[2];
      std::memcpy(header, buffer, sizeof header);
      const std::size_t size = header[1] >> 16;
      if (size < 8) return false;
      if (header[0] == 2 && (header[1] & 0xffffu) == 0) return true;
      if (held < size) break;
      std::memmove(buffer, buffer + size, held - size);
      held -= size;
    }
    const int64_t left = deadline - NowMilliseconds();
    if (left <= 0 || held == sizeof buffer) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    const ssize_t n = recv(fd, buffer + held, sizeof buffer - held, 0);
    if (n <= 0) return false;
    held += static_cast<std::size_t>(n);
  }
}
}  // namespace

std::unique_ptr<TDisplayConnection> WaylandDisplayAnswers(int milliseconds, std::string& why) {
  auto held = std::make_unique<TWaylandConnection>();
  if (!Env("WAYLAND_SOCKET").empty()) return held;
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name[0] != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
      why = "XDG_RUNTIME_DIR não está definido";
      return nullptr;
    }
    name = runtime + "/" + name;
  }
  sockaddr_un address{};
  if (name.size() >= sizeof address.sun_path) {
    why = "caminho longo demais";
    return nullptr;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.c_str(), name.size());
  held->fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (held->fd < 0) {
    why = "sem soquete";
    return nullptr;
  }
  if (::connect(held->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    why = "nenhum compositor escuta em " + name;
    return nullptr;
  }
  if (!RoundTrip(held->fd, milliseconds)) {
    why = "o compositor em " + name + " não respondeu em " + std::to_string(milliseconds / 1000) + " s";
    return nullptr;
  }
  return held;
}

}  // namespace Windowing
