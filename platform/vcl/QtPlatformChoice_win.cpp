// The platform an application made for a till gets, on Windows: the first
// name of QT_QPA_PLATFORM that can start, or "windows" with none named. The
// windows platform needs an interactive session with a desktop the process
// may draw on: services run in session 0, which has none a user sees, and
// there Qt would make a form nobody can reach.
#include "vcl/QtPlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>

#include <cctype>
#include <cstdlib>

#include "vcl/VclErrors.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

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

[[noreturn]] void RefuseNoDesktop() {
  if (SessionOfProcess() == 0)
    throw EInvalidOperation(AnsiString::FromUtf8(
        "Não há tela para exibir o formulário de captura: o processo roda na sessão 0 do Windows (um "
        "serviço), que não tem área de trabalho para o usuário; o caixa deve rodar na sessão do usuário"));
  throw EInvalidOperation(AnsiString::FromUtf8(
      "Não há tela para exibir o formulário de captura: a sessão do Windows não tem uma área de trabalho "
      "visível que aceite entrada"));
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
struct TQtPlatformChoice::Held {};

TQtPlatformChoice::TQtPlatformChoice(std::string platform, std::string reason, std::unique_ptr<Held> held)
    : platform_(std::move(platform)), reason_(std::move(reason)), held_(std::move(held)) {}
TQtPlatformChoice::TQtPlatformChoice(TQtPlatformChoice&&) noexcept = default;
TQtPlatformChoice::~TQtPlatformChoice() = default;

// Every Windows till is a Windows client: the kind of window it named changes nothing.
TQtPlatformChoice ChooseQtPlatform(TTillWindowKind) {
  const char* value = std::getenv("QT_QPA_PLATFORM");
  const bool listed = value && *value;
  std::string named = listed ? value : "windows";
  std::size_t start = 0;
  while (start <= named.size()) {
    std::size_t end = named.find(';', start);
    if (end == std::string::npos) end = named.size();
    std::string platform = named.substr(start, end - start);
    start = end + 1;
    std::string key = platform.substr(0, platform.find(':'));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!key.empty() && CanStart(key))
      return TQtPlatformChoice(platform, key + (listed ? " (QT_QPA_PLATFORM)" : " (a área de trabalho do Windows)"),
                               nullptr);
  }
  throw EInvalidOperation(AnsiString::FromUtf8(
      "Não há tela para exibir o formulário de captura: nenhuma plataforma de QT_QPA_PLATFORM pôde ser "
      "aberta (a interface C abre windows, offscreen e minimal)"));
}
