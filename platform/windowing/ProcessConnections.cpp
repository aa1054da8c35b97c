#include "windowing/ProcessConnections.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace Windowing {

namespace {
// Where every local X server listens, as a file and as an abstract name.
constexpr std::string_view kX11SocketPrefix = "/tmp/.X11-unix/X";

// The display number of a peer named after an X server's socket, or empty.
std::string DisplayOfPeer(std::string_view peer) {
  if (peer.substr(0, kX11SocketPrefix.size()) != kX11SocketPrefix) return {};
  const std::string_view number = peer.substr(kX11SocketPrefix.size());
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return ":" + std::string(number);
}

std::string DisplayOfSocket(int fd) {
  struct stat s {};
  if (fstat(fd, &s) != 0 || !S_ISSOCK(s.st_mode)) return {};
  sockaddr_un peer{};
  socklen_t length = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX) return {};
  const std::size_t pathLength =
      length > offsetof(sockaddr_un, sun_path) ? length - offsetof(sockaddr_un, sun_path) : 0;
  if (pathLength == 0) return {};
  // An abstract name starts with a NUL and has no end of its own.
  if (peer.sun_path[0] == '\0') return DisplayOfPeer(std::string_view(peer.sun_path + 1, pathLength - 1));
  return DisplayOfPeer(std::string_view(peer.sun_path, strnlen(peer.sun_path, pathLength)));
}
}  // namespace

std::string HeldX11Display() {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return {};
  std::string display;
  const int own = dirfd(fds);
  while (const dirent* entry = readdir(fds)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == own) continue;
    display = DisplayOfSocket(static_cast<int>(fd));
    if (!display.empty()) break;
  }
  closedir(fds);
  return display;
}

}  // namespace Windowing
