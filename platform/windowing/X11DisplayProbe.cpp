#include "windowing/DisplayProbe.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DisplayProbeSupport_p.h"

namespace Windowing {

namespace {
using Probe::Env;
using Probe::NowMilliseconds;

// How long to wait before asking again a server that hung up: it was
// resetting, as an X server does when its last client leaves.
constexpr int kAgainMilliseconds = 20;

void Pause(int milliseconds) {
  const timespec pause{0, long{milliseconds} * 1000000L};
  nanosleep(&pause, nullptr);
}

// The socket that answered and the xcb connection, closed with the object.
class TX11Connection : public TDisplayConnection {
 public:
  ~TX11Connection() override {
    if (connection) xcb_disconnect(connection);
    for (const int fd : sockets) close(fd);
  }
  std::vector<int> sockets;
  xcb_connection_t* connection = nullptr;
};

// What a socket said before the deadline: some bytes, a hang-up, or nothing.
enum class TReply { Bytes, HungUp, Nothing };

TReply ReplyBy(int fd, int64_t deadline) {
  for (;;) {
    const int64_t left = deadline - NowMilliseconds();
    if (left <= 0) return TReply::Nothing;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return TReply::Nothing;
    unsigned char first;
    const ssize_t n = recv(fd, &first, 1, MSG_PEEK);
    if (n < 0 && errno == EINTR) continue;
    return n > 0 ? TReply::Bytes : TReply::HungUp;
  }
}

// Whether the local X server of DISPLAY (":N" or ":N.S") answers the start
// of a connection before `deadline`, on the sockets xcb tries (the abstract
// one, then the file). Any reply counts, a refusal too: the connection
// proper says the rest. Other displays are left to xcb. The socket that
// answered stays open in `held`.
bool LocalServerAnswers(const std::string& display, int64_t deadline, int milliseconds, TX11Connection& held,
                        std::string& why) {
  if (display.size() < 2 || display[0] != ':') return true;
  const std::string number = display.substr(1, display.find('.') - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return true;
  const std::string path = "/tmp/.X11-unix/X" + number;
  why = "nenhum servidor X escuta em " + path;
  for (;;) {
    bool hungUp = false;
    for (const bool abstract : {true, false}) {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL
      std::memcpy(address.sun_path + offset, path.c_str(), path.size());
      const auto length =
          static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) {
        why = "sem soquete para o servidor X";
        return false;
      }
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(fd);
        continue;
      }
      // The connection setup: byte order, protocol 11.0, no authorisation.
      const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
      const TReply reply = send(fd, setup, sizeof setup, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof setup)
                               ? ReplyBy(fd, deadline)
                               : TReply::HungUp;
      if (reply == TReply::Bytes) {
        held.sockets.push_back(fd);
        return true;
      }
      close(fd);
      if (reply == TReply::Nothing) {
        why = "o servidor X não respondeu em " + std::to_string(milliseconds / 1000) + " s";
        return false;
      }
      hungUp = true;
      why = "o servidor X desligou a conexão";
      break;
    }
    if (!hungUp || NowMilliseconds() + kAgainMilliseconds >= deadline) return false;
    Pause(kAgainMilliseconds);
  }
}
}  // namespace

std::unique_ptr<TDisplayConnection> X11DisplayAnswers(int milliseconds, std::string& why) {
  const std::string display = Env("DISPLAY");
  if (display.empty()) {
    why = "DISPLAY não está definido";
    return nullptr;
  }
  auto held = std::make_unique<TX11Connection>();
  const int64_t deadline = NowMilliseconds() + milliseconds;
  if (!LocalServerAnswers(display, deadline, milliseconds, *held, why)) return nullptr;
  for (;;) {
    // xcb_connect returns an object in an error state rather than null; it is disconnected all the same.
    held->connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(held->connection);
    if (error == 0) return held;
    why = "o servidor X recusou a conexão (erro " + std::to_string(error) + " do xcb)";
    xcb_disconnect(held->connection);
    held->connection = nullptr;
    if (NowMilliseconds() + kAgainMilliseconds >= deadline) return nullptr;
    Pause(kAgainMilliseconds);
  }
}

}  // namespace Windowing
