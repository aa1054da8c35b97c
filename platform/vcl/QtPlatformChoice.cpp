/*
 * Picks the Qt platform by trying candidates in order until one can start. The candidates come
 * from QT_QPA_PLATFORM or, when that is empty, from DefaultPlatformOrder. Each must be a key in
 * the metadata of a Qt plug-in, and xcb and the Wayland names must also get an answer from their
 * display. The winner's probe connection moves into the returned choice, while each failure leaves
 * a reason for the final exception.
 */
#include "vcl/QtPlatformChoice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "vcl/VclErrors.h"
#include "windowing/DisplayProbe.h"

// Completed here so that the header needs no windowing type; the move constructor and destructor
// are defaulted below it because unique_ptr needs the full type to delete.
struct TQtPlatformChoice::Held {
  std::unique_ptr<Windowing::TDisplayConnection> connection;
};

namespace {
// How long a display may take to answer before it counts as not there.
constexpr int kAnswerMilliseconds = 2000;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // Building a std::string from a null pointer is undefined, so an unset variable reads as an
  // empty one.
  return value ? value : "";
}

// The folders Qt's platform factory reads, in its order.
QStringList PlatformPluginFolders() {
  QStringList folders;
  const QString own = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
  if (!own.isEmpty()) folders << own;
  // Each entry is a plug-in root: "/a:/b" adds "/a/platforms" and "/b/platforms". The variable
  // read above already names the platforms folder, so it is used as it stands.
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
      // Matched by prefix because the full identifier ends in an interface version. A file without
      // Qt metadata gives an empty string here and is skipped.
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

// Asks each display once, however many names lead to it (wayland and
// wayland-egl are one compositor), and keeps the connection of the one chosen.
class TDisplays {
 public:
  bool CanStart(const std::string& key, std::string& why) {
    if (!QtHasPlatform(key)) {
      why = "o Qt não tem esta plataforma";
      return false;
    }
    if (key == "offscreen" || key == "minimal") return true;
    if (key == "xcb") return Ask(x11_, Windowing::X11DisplayAnswers, why);
    if (key == "wayland" || key == "wayland-egl") return Ask(wayland_, Windowing::WaylandDisplayAnswers, why);
    why = "a interface C não abre esta plataforma";
    return false;
  }

  // The connection to the display of `key`, now the choice.
  std::unique_ptr<TQtPlatformChoice::Held> Take(const std::string& key) {
    // The connection stays null for offscreen and minimal. Taking it empties the stored answer, so
    // a later Ask for that display would report failure; this is called once the choice is final.
    auto held = std::make_unique<TQtPlatformChoice::Held>();
    if (key == "xcb") held->connection = std::move(x11_.connection);
    if (key == "wayland" || key == "wayland-egl") held->connection = std::move(wayland_.connection);
    return held;
  }

 private:
  struct TAnswer {
    bool asked = false;
    std::string why;
    std::unique_ptr<Windowing::TDisplayConnection> connection;
  };
  using Probe = std::unique_ptr<Windowing::TDisplayConnection> (*)(int, std::string&);

  static bool Ask(TAnswer& a, Probe probe, std::string& why) {
    // A failure is remembered like a success: if wayland gets no answer, wayland-egl receives the
    // same reason without a second wait of up to 2000 ms.
    if (!a.asked) {
      a.asked = true;
      a.connection = probe(kAnswerMilliseconds, a.why);
    }
    why = a.why;
    return a.connection != nullptr;
  }

  TAnswer x11_;
  TAnswer wayland_;
};
}  // namespace

TQtPlatformChoice::TQtPlatformChoice(std::string platform, std::string reason, std::unique_ptr<Held> held)
    : platform_(std::move(platform)), reason_(std::move(reason)), held_(std::move(held)) {}
TQtPlatformChoice::TQtPlatformChoice(TQtPlatformChoice&&) noexcept = default;
TQtPlatformChoice::~TQtPlatformChoice() = default;

TQtPlatformChoice ChooseQtPlatform(TTillWindowKind named) {
  const std::string listed = Env("QT_QPA_PLATFORM");
  std::vector<TPlatformCandidate> candidates;
  if (listed.empty()) candidates = DefaultPlatformOrder(named);
  // For "xcb;offscreen", 13 characters long, start goes 0, 4, 14 and the loop ends. The <= lets a
  // trailing ';' yield one empty name, which is skipped below.
  for (std::size_t start = 0; !listed.empty() && start <= listed.size();) {
    std::size_t end = listed.find(';', start);
    if (end == std::string::npos) end = listed.size();
    candidates.push_back({listed.substr(start, end - start), "QT_QPA_PLATFORM"});
    start = end + 1;
  }
  TDisplays displays;
  std::string reasons;
  for (const TPlatformCandidate& candidate : candidates) {
    // The key serves for matching alone, without options and in lower case; the choice keeps
    // candidate.key whole, so Qt still gets the options as written.
    std::string key = candidate.key.substr(0, candidate.key.find(':'));  // "offscreen:size=..." takes options
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key.empty()) continue;
    std::string why;
    if (displays.CanStart(key, why))
      return TQtPlatformChoice(candidate.key, key + " (" + candidate.reason + ")", displays.Take(key));
    reasons += (reasons.empty() ? "" : "; ") + key + ": " + why;
  }
  // The bracketed reasons are left out when nothing was tried, as with no display variable set or
  // a list holding just ';'.
  throw EInvalidOperation(AnsiString::FromUtf8(
      "Não há tela para exibir o formulário de captura: nenhuma plataforma de QT_QPA_PLATFORM, "
      "WAYLAND_DISPLAY ou DISPLAY pôde ser aberta (a interface C abre wayland, wayland-egl, xcb, offscreen "
      "e minimal quando a tela responde)" +
      (reasons.empty() ? std::string() : " [" + reasons + "]")));
}
