#include "PlatformProbe.h"

#include <dlfcn.h>
#include <errno.h>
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
#include <memory>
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

// How long to wait before asking again a server that hung up: it was
// resetting, as an X server does when its last client leaves.
constexpr int kAgainMilliseconds = 20;

void Pause(int milliseconds) {
  const timespec pause{0, long{milliseconds} * 1000000L};
  nanosleep(&pause, nullptr);
}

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

}  // namespace

// The connections a probe made to a display that answered, held until Qt's
// own connection is made: an X server whose last client leaves resets, and
// hangs up on a client that connects meanwhile (Qt, which then ends the
// process). While a probe's connection is open the server has a client.
struct TPlatformChoice::Held {
  std::vector<int> sockets;
  void* xcb = nullptr;         // libxcb, loaded for the probe
  void* connection = nullptr;  // its connection, to be ended with disconnect
  void (*disconnect)(void*) = nullptr;

  ~Held() {
    if (connection && disconnect) disconnect(connection);
    if (xcb) dlclose(xcb);
    for (const int fd : sockets) close(fd);
  }
};

namespace {
// Whether the local X server of DISPLAY (":N" or ":N.S") answers the start
// of a connection before `deadline`, on the sockets libxcb tries (the
// abstract one, then the file): an X server that accepts and never answers
// would hold libxcb, and Qt, for ever. Any reply counts, a refusal too: the
// connection proper says the rest. A hang-up is asked again: a resetting
// server hangs up on what connected meanwhile. Other displays are left to
// libxcb. The socket that answered stays open in `held`: a client of the
// server until Qt's connection is made.
bool LocalX11ServerAnswers(const std::string& display, int64_t deadline, TPlatformChoice::Held& held,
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
        why = "o servidor X não respondeu em " + std::to_string(kAnswerMilliseconds / 1000) + " s";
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

// Whether the X server DISPLAY names accepts a connection: asked through
// libxcb, which Qt's own X11 platform uses, so its answer is Qt's; asked
// again until the deadline where it fails (a server resetting). The
// connection is kept in `held`.
bool X11DisplayAnswers(TPlatformChoice::Held& held, std::string& why) {
  const std::string display = Env("DISPLAY");
  if (display.empty()) {
    why = "DISPLAY não está definido";
    return false;
  }
  const int64_t deadline = NowMilliseconds() + kAnswerMilliseconds;
  if (!LocalX11ServerAnswers(display, deadline, held, why)) return false;
  held.xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!held.xcb) {
    why = "libxcb.so.1 não pôde ser carregada";
    return false;
  }
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(held.xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(held.xcb, "xcb_connection_has_error"));
  held.disconnect = reinterpret_cast<void (*)(void*)>(dlsym(held.xcb, "xcb_disconnect"));
  if (!connect || !hasError || !held.disconnect) {
    why = "libxcb.so.1 sem xcb_connect";
    return false;
  }
  for (;;) {
    // xcb_connect returns an object in an error state rather than null; it is disconnected all the same.
    held.connection = connect(nullptr, nullptr);
    const int error = held.connection ? hasError(held.connection) : -1;
    if (error == 0) return true;
    why = "o servidor X recusou a conexão (erro " + std::to_string(error) + " do libxcb)";
    if (held.connection) held.disconnect(held.connection);
    held.connection = nullptr;
    if (NowMilliseconds() + kAgainMilliseconds >= deadline) return false;
    Pause(kAgainMilliseconds);
  }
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

// Whether the Wayland compositor WAYLAND_DISPLAY names answers; its socket is kept in `held`.
bool WaylandDisplayAnswers(TPlatformChoice::Held& held, std::string& why) {
  // A socket handed down is Qt's to take; reading it here would take it away.
  if (!Env("WAYLAND_SOCKET").empty()) return true;
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name[0] != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
      why = "XDG_RUNTIME_DIR não está definido";
      return false;
    }
    name = runtime + "/" + name;
  }
  sockaddr_un address{};
  if (name.size() >= sizeof address.sun_path) {
    why = "caminho longo demais";
    return false;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.c_str(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    why = "sem soquete";
    return false;
  }
  held.sockets.push_back(fd);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    why = "nenhum compositor escuta em " + name;
    return false;
  }
  if (!WaylandRoundTrip(fd)) {
    why = "o compositor em " + name + " não respondeu em " + std::to_string(kAnswerMilliseconds / 1000) + " s";
    return false;
  }
  return true;
}

// Asks each display once, however many names lead to it (wayland and
// wayland-egl are one compositor), and keeps the connection of the one
// chosen.
class TDisplays {
 public:
  bool CanStart(const std::string& key, std::string& why) {
    if (!QtHasPlatform(key)) {
      why = "o Qt não tem esta plataforma";
      return false;
    }
    if (key == "offscreen" || key == "minimal") return true;
    if (key == "xcb") return Ask(x11_, X11DisplayAnswers, why);
    if (key == "wayland" || key == "wayland-egl") return Ask(wayland_, WaylandDisplayAnswers, why);
    why = "a interface C não abre esta plataforma";
    return false;
  }

  // The connections to the display of `key`, now the choice.
  std::unique_ptr<TPlatformChoice::Held> Take(const std::string& key) {
    if (key == "xcb") return std::move(x11_.held);
    if (key == "wayland" || key == "wayland-egl") return std::move(wayland_.held);
    return nullptr;
  }

 private:
  struct TAnswer {
    bool asked = false;
    bool answers = false;
    std::string why;
    std::unique_ptr<TPlatformChoice::Held> held;
  };

  static bool Ask(TAnswer& a, bool (*probe)(TPlatformChoice::Held&, std::string&), std::string& why) {
    if (!a.asked) {
      a.asked = true;
      a.held = std::make_unique<TPlatformChoice::Held>();
      a.answers = probe(*a.held, a.why);
      if (!a.answers) a.held.reset();
    }
    why = a.why;
    return a.answers;
  }

  TAnswer x11_;
  TAnswer wayland_;
};
}  // namespace

TPlatformChoice::TPlatformChoice(std::string platform, std::unique_ptr<Held> held)
    : platform_(std::move(platform)), held_(std::move(held)) {}
TPlatformChoice::TPlatformChoice(TPlatformChoice&&) noexcept = default;
TPlatformChoice::~TPlatformChoice() = default;

TPlatformChoice ChoosePlatform() {
  std::string named = Env("QT_QPA_PLATFORM");
  if (named.empty()) {
    if (!Env("WAYLAND_DISPLAY").empty()) named += "wayland;wayland-egl;";
    if (!Env("DISPLAY").empty()) named += "xcb";
  }
  TDisplays displays;
  std::string reasons;
  std::size_t start = 0;
  while (start <= named.size()) {
    std::size_t end = named.find(';', start);
    if (end == std::string::npos) end = named.size();
    std::string platform = named.substr(start, end - start);
    start = end + 1;
    std::string key = platform.substr(0, platform.find(':'));  // "offscreen:size=..." takes options
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key.empty()) continue;
    std::string why;
    if (displays.CanStart(key, why)) return TPlatformChoice(platform, displays.Take(key));
    reasons += (reasons.empty() ? "" : "; ") + key + ": " + why;
  }
  Refuse(MOX_E_NO_APPLICATION,
         "Não há tela para exibir o formulário de captura: nenhuma plataforma de QT_QPA_PLATFORM, "
         "WAYLAND_DISPLAY ou DISPLAY pôde ser aberta (a interface C abre wayland, wayland-egl, xcb, offscreen "
         "e minimal quando a tela responde)" +
             (reasons.empty() ? std::string() : " [" + reasons + "]"));
}

}  // namespace MoxC
