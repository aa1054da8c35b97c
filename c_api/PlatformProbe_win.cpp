// The platform a till without a Qt application gets, on Windows: the first
// name of QT_QPA_PLATFORM that can start, or "windows" with none named. The
// windows platform needs an interactive session with a desktop the process
// may draw on: services run in session 0, which has none a user sees, and
// there Qt would make a form nobody can reach.
#include "PlatformProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>

#include <cctype>
#include <cstdlib>

#include "CallError.h"
#include "ThisLibrary.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace MoxC {

namespace {
// Whether one of the folders Qt reads for plug-ins holds the platform's.
bool QtHasPlatform(const std::string& key) {
  const QString file = QStringLiteral("q%1.dll").arg(QString::fromStdString(key));
  QStringList folders = QCoreApplication::libraryPaths();
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : folders)
    if (QDir(folder).exists(QStringLiteral("platforms/") + file)) return true;
  return false;
}

DWORD SessionOfProcess() {
  DWORD session = 0;
  return ProcessIdToSessionId(GetCurrentProcessId(), &session) ? session : 0;
}

// Whether the process's window station is one a user sees and its desktop
// takes input.
bool HasVisibleDesktop() {
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  if (!station || !GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr) ||
      !(flags.dwFlags & WSF_VISIBLE))
    return false;
  HDESK desktop = OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS);
  if (!desktop) return false;
  CloseDesktop(desktop);
  return true;
}

void RefuseNoDesktop() {
  if (SessionOfProcess() == 0)
    Refuse(MOX_E_NO_APPLICATION,
           "Não há tela para exibir o formulário de captura: o processo roda na sessão 0 do Windows (um "
           "serviço), que não tem área de trabalho para o usuário; o caixa deve rodar na sessão do usuário");
  Refuse(MOX_E_NO_APPLICATION,
         "Não há tela para exibir o formulário de captura: a sessão do Windows não tem uma área de trabalho "
         "visível que aceite entrada");
}

bool CanStart(const std::string& key) {
  if (key == "offscreen" || key == "minimal") return QtHasPlatform(key);
  if (key == "windows") {
    if (!QtHasPlatform(key)) return false;
    if (SessionOfProcess() == 0 || !HasVisibleDesktop()) RefuseNoDesktop();
    return true;
  }
  return false;
}
}  // namespace

// Windows' platforms hold no connection of the probe's while Qt starts.
struct TPlatformChoice::Held {};

TPlatformChoice::TPlatformChoice(std::string platform, std::unique_ptr<Held> held)
    : platform_(std::move(platform)), held_(std::move(held)) {}
TPlatformChoice::TPlatformChoice(TPlatformChoice&&) noexcept = default;
TPlatformChoice::~TPlatformChoice() = default;

TPlatformChoice ChoosePlatform() {
  // Qt's plug-ins sit beside this library (platforms\qwindows.dll), as
  // windeployqt lays them out beside a program: the till's program may be
  // anywhere.
  QCoreApplication::addLibraryPath(QString::fromStdWString(ThisLibraryFolder()));
  const char* value = std::getenv("QT_QPA_PLATFORM");
  std::string named = value && *value ? value : "windows";
  std::size_t start = 0;
  while (start <= named.size()) {
    std::size_t end = named.find(';', start);
    if (end == std::string::npos) end = named.size();
    std::string platform = named.substr(start, end - start);
    start = end + 1;
    std::string key = platform.substr(0, platform.find(':'));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!key.empty() && CanStart(key)) return TPlatformChoice(platform, nullptr);
  }
  Refuse(MOX_E_NO_APPLICATION,
         "Não há tela para exibir o formulário de captura: nenhuma plataforma de QT_QPA_PLATFORM pôde ser "
         "aberta (a interface C abre windows, offscreen e minimal)");
}

}  // namespace MoxC
