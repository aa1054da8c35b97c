#include "PlatformProbe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CallError.h"

namespace MoxC {

namespace {
// How long a display may take to answer before it counts as not there.
constexpr int kAnswerMilliseconds = 2000;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The folders Qt's platform factory reads, in its order.
QStringList PlatformPluginFolders() {
  QStringList folders;
  const QString own = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
  if (!own.isEmpty()) folders << own;
  for (const QString& path :
       QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  return folders;
}

// Whether a platform plug-in has the key, read from the plug-ins' metadata
// as Qt reads it (without loading them): "wayland" is libqwayland-generic.so.
bool QtHasPlatform(const std::string& key) {
  const QString wanted = QString::fromStdString(key);
  for (const QString& folder : PlatformPluginFolders()) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      if (!meta.value(QStringLiteral("IID"))
               .toString()
               .startsWith(QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
        continue;
      for (const QJsonValue& k :
           meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        if (k.toString().compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

int64_t NowMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

// Waits up to the time allowed for the socket to have something to read.
bool AnswersInTime(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, kAnswerMilliseconds) > 0 && (p.revents & POLLIN);
}

// Whether the local X server of DISPLAY (":N" or ":N.S") answers the start
// of a connection within the time allowed, on the sockets libxcb tries (the
// abstract one, then the file): an X server that accepts and never answers
// would hold libxcb, and Qt, for ever. Any reply counts, a refusal too: the
// connection proper says the rest. Other displays are left to libxcb.
bool LocalX11ServerAnswers(const std::string& display) {
  if (display.size() < 2 || display[0] != ':') return true;
  const std::string number = display.substr(1, display.find('.') - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return true;
  const std::string path = "/tmp/.X11-unix/X" + number;
  for (const bool abstract : {true, false}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL
    std::memcpy(address.sun_path + offset, path.c_str(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
      close(fd);
      continue;
    }
    // The connection setup: byte order, protocol 11.0, no authorisation.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const bool answers =
        send(fd, setup, sizeof setup, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof setup) && AnswersInTime(fd);
    close(fd);
    return answers;
  }
  return false;
}

// Whether the X server DISPLAY names accepts a connection: asked through
// libxcb, which Qt's own X11 platform uses, so its answer is Qt's.
bool X11DisplayAnswers() {
  if (Env("DISPLAY").empty() || !LocalX11ServerAnswers(Env("DISPLAY"))) return false;
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!xcb) return false;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool answers = false;
  if (connect && hasError && disconnect) {
    void* c = connect(nullptr, nullptr);
    answers = c && hasError(c) == 0;
    if (c) disconnect(c);
  }
  dlclose(xcb);
  return answers;
}

// One round trip of the Wayland protocol on its own connection: the
// display's sync request (object 1, opcode 0, new callback 2) and the
// callback's done event back, within the time allowed. A socket that
// accepts and never answers is no compositor; Qt would wait on it for ever.
bool WaylandRoundTrip(int fd) {
  const uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
  if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync)) return false;
  const int64_t deadline = NowMilliseconds() + kAnswerMilliseconds;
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

// Whether the Wayland compositor WAYLAND_DISPLAY names answers.
bool WaylandDisplayAnswers() {
  // A socket handed down is Qt's to take; reading it here would take it away.
  if (!Env("WAYLAND_SOCKET").empty()) return true;
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name[0] != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    name = runtime + "/" + name;
  }
  sockaddr_un address{};
  if (name.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.c_str(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers =
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && WaylandRoundTrip(fd);
  close(fd);
  return answers;
}

bool CanStart(const std::string& key) {
  if (key == "offscreen" || key == "minimal") return QtHasPlatform(key);
  if (key == "xcb") return QtHasPlatform(key) && X11DisplayAnswers();
  if (key == "wayland" || key == "wayland-egl") return QtHasPlatform(key) && WaylandDisplayAnswers();
  return false;
}
}  // namespace

std::string ChoosePlatform(TTillWindowKind named, std::string& reason) {
  const std::string listed = Env("QT_QPA_PLATFORM");
  std::vector<TPlatformCandidate> candidates;
  if (listed.empty()) candidates = DefaultPlatformOrder(named);
  std::size_t start = 0;
  while (!listed.empty() && start <= listed.size()) {
    std::size_t end = listed.find(';', start);
    if (end == std::string::npos) end = listed.size();
    candidates.push_back({listed.substr(start, end - start), "QT_QPA_PLATFORM"});
    start = end + 1;
  }
  for (const TPlatformCandidate& candidate : candidates) {
    std::string key = candidate.key.substr(0, candidate.key.find(':'));  // "offscreen:size=..." takes options
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key.empty() || !CanStart(key)) continue;
    reason = key + " (" + candidate.reason + ")";
    return candidate.key;
  }
  Refuse(MOX_E_NO_APPLICATION,
         "Não há tela para exibir o formulário de captura: nenhuma plataforma de QT_QPA_PLATFORM, "
         "WAYLAND_DISPLAY ou DISPLAY pôde ser aberta (a interface C abre wayland, wayland-egl, xcb, offscreen "
         "e minimal quando a tela responde)");
}

}  // namespace MoxC
