#include "OwnApplication.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "CallError.h"

namespace MoxC {

namespace {
// Cleared by Qt when a till deletes the application itself.
QPointer<QApplication> ownApplication;
// Qt keeps the thread that first used it as its main thread; an application
// made later on another thread would not work, so every one is made there.
bool madeOne = false;
std::thread::id madeOn;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Whether the X server DISPLAY names accepts a connection: asked through
// libxcb, which Qt's own X11 platform uses, so its answer is Qt's.
bool X11DisplayAnswers() {
  if (Env("DISPLAY").empty()) return false;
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

// Whether the Wayland compositor's socket accepts a connection.
bool WaylandDisplayAnswers() {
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
  const bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

bool PluginExists(const std::string& platform) {
  const QString dir = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
  return QFileInfo::exists(dir + QStringLiteral("libq%1.so").arg(QString::fromStdString(platform)));
}

// Qt ends the process when its platform cannot start, so the platform is
// chosen and its display asked before the application is made: the first of
// QT_QPA_PLATFORM's names (a list separated by ';') that can start, or, with
// none named, Wayland or X11 as WAYLAND_DISPLAY and DISPLAY say.
std::string ChoosePlatform() {
  std::string named = Env("QT_QPA_PLATFORM");
  if (named.empty()) {
    if (!Env("WAYLAND_DISPLAY").empty()) named += "wayland;";
    if (!Env("DISPLAY").empty()) named += "xcb";
  }
  std::size_t start = 0;
  while (start <= named.size()) {
    std::size_t end = named.find(';', start);
    if (end == std::string::npos) end = named.size();
    std::string platform = named.substr(start, end - start);
    const std::string plugin = platform.substr(0, platform.find(':'));  // "offscreen:size=..." takes options
    start = end + 1;
    if (plugin.empty() || !PluginExists(plugin)) continue;
    if (plugin == "xcb" && !X11DisplayAnswers()) continue;
    if (plugin.rfind("wayland", 0) == 0 && !WaylandDisplayAnswers()) continue;
    return platform;
  }
  Refuse(MOX_E_NO_APPLICATION,
         "Não há tela para exibir o formulário de captura: nenhuma plataforma de QT_QPA_PLATFORM, "
         "WAYLAND_DISPLAY ou DISPLAY pôde ser aberta");
}

// Qt keeps argc and argv for the application's life.
int argc = 0;
char* argv[4];
std::string platformArgument;
char programName[] = "pkg_mox04526";
char platformOption[] = "-platform";
}  // namespace

void CheckThread() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    if (QThread::currentThread() != app->thread())
      Refuse(MOX_E_THREAD, "A captura só pode ser chamada na thread da interface do caixa");
  } else if (madeOne && std::this_thread::get_id() != madeOn) {
    Refuse(MOX_E_THREAD, "A captura só pode ser chamada na thread em que a primeira foi feita");
  }
}

QApplication& ApplicationForCapture() {
  CheckThread();
  if (QCoreApplication* app = QCoreApplication::instance()) {
    auto* widgets = qobject_cast<QApplication*>(app);
    if (!widgets)
      Refuse(MOX_E_NO_APPLICATION, "A aplicação Qt do caixa não tem widgets para exibir o formulário de captura");
    return *widgets;
  }
  platformArgument = ChoosePlatform();
  argc = 3;
  argv[0] = programName;
  argv[1] = platformOption;
  argv[2] = platformArgument.data();
  argv[3] = nullptr;
  ownApplication = new QApplication(argc, argv);
  madeOne = true;
  madeOn = std::this_thread::get_id();
  return *ownApplication;
}

void EndOwnApplication() {
  delete ownApplication.data();
}

}  // namespace MoxC
