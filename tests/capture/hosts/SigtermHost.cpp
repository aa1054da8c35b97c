// A till that stops on SIGTERM the way Qt programs usually do: the signal
// handler wakes the event loop, which calls quit() (or exit(0), when told).
// It starts one capture and prints what the call returned and when the
// event loop ended; tests/capture/sigterm_test.sh sends the signal while
// the form shows. With "stop" it captures from main, before any exec() of
// its own, and its handler calls the package's PararCaptura: the call
// raises ECaptureStopped and the till returns from main.
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <csignal>
#include <cstring>

#include "HostProgram.h"

using namespace host_program;

namespace {
int signalPipe[2];
void (*stopCapture)() = nullptr;

void OnSigtermStop(int) {
  stopCapture();
}

void OnSigterm(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
}
}  // namespace

// The guide's pattern: a capture called from the till's own code, no
// event loop of the till's running, ended by the SIGTERM handler.
int CaptureOutsideTheLoop(const char* path) {
  void* package = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  auto cria = reinterpret_cast<CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  stopCapture = reinterpret_cast<void (*)()>(dlsym(package, "PararCaptura"));
  if (!cria || !stopCapture) return 1;
  struct sigaction action {};
  action.sa_handler = OnSigtermStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  WhenFormShows([](QWidget&) { Line("host: form shown"); });
  const std::vector<Variant> params = Params();
  AnsiString retorno("valor anterior");
  try {
    cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
    Line("host: capture returned " + Printable(retorno));
    return 1;
  } catch (const Cli_Mox04526::ECaptureStopped& e) {
    Line("host: capture stopped, retorno " + Printable(retorno));
    return 0;
  } catch (const Exception& e) {
    Line("host: error " + e.Message().ToUtf8());
    return 1;
  }
}

int main(int argc, char** argv) {
  if (argc != 3 ||
      (std::strcmp(argv[2], "quit") != 0 && std::strcmp(argv[2], "exit") != 0 && std::strcmp(argv[2], "stop") != 0)) {
    std::fprintf(stderr, "usage: %s PACKAGE quit|exit|stop\n", argv[0]);
    return 2;
  }
  const bool useQuit = std::strcmp(argv[2], "quit") == 0;
  QApplication app(argc, argv);
  if (std::strcmp(argv[2], "stop") == 0) return CaptureOutsideTheLoop(argv[1]);
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return 1;
  QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [useQuit] {
    char byte;
    [[maybe_unused]] const ssize_t n = read(signalPipe[0], &byte, 1);
    Line(useQuit ? "host: SIGTERM, quit()" : "host: SIGTERM, exit(0)");
    if (useQuit)
      QCoreApplication::quit();
    else
      QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = OnSigterm;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);

  void* package = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!package) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  auto cria = reinterpret_cast<CriaDadosRuvoFn>(dlsym(package, "CriaDadosRuvo"));
  if (!cria) return 1;

  QTimer::singleShot(0, [cria] {
    WhenFormShows([](QWidget&) { Line("host: form shown"); });
    const std::vector<Variant> params = Params();
    AnsiString retorno("valor anterior");
    try {
      cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
      Line("host: capture returned " + Printable(retorno));
    } catch (const Exception& e) {
      Line("host: error " + e.Message().ToUtf8());
    }
  });
  const int status = app.exec();
  Line("host: event loop ended with " + std::to_string(status));
  return status;
}
