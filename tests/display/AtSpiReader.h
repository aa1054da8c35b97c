/*
 * Reads other programs' accessibility trees over D-Bus with blocking calls and returns plain
 * values. Connect gets the accessibility bus's address from the session bus; queries then go
 * through Call, addressed by a Node, and their replies are unpacked by First or walked as arrays.
 * A failed call yields an empty list, an empty string or false, which a caller cannot tell from a
 * real answer of that kind. FindWindow builds on this, going from the registry's root through
 * applications to their windows.
 */
#pragma once

// A screen reader's view of the accessibility bus: an AT-SPI client on a
// connection of its own, for use from a thread other than the
// application's, as a screen reader asks from its own process.
#include <optional>
#include <vector>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>
#include <QVariant>

// An object path is unique only within its service, so both are needed to address an accessible
// object.
struct Node {
  QString service;
  QString path;
};

class AtSpiReader {
 public:
  AtSpiReader() : bus_(Connect()) {}
  bool Connected() const { return bus_.isConnected(); }

  QList<Node> Children(const Node& n) {
    QDBusMessage reply = Call(n, "org.a11y.atspi.Accessible", "GetChildren", {});
    QList<Node> nodes;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return nodes;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    // The array holds (service, path) structures; each must be opened and closed for the cursor to
    // reach the next.
    arg.beginArray();
    while (!arg.atEnd()) {
      Node child;
      QDBusObjectPath path;
      arg.beginStructure();
      arg >> child.service >> path;
      arg.endStructure();
      child.path = path.path();
      nodes.push_back(child);
    }
    arg.endArray();
    return nodes;
  }
  QString RoleName(const Node& n) { return First(Call(n, "org.a11y.atspi.Accessible", "GetRoleName", {})).toString(); }
  QString Name(const Node& n) {
    // Properties.Get wraps its value in a variant of its own, hence the second unwrapping.
    const QVariant v =
        First(Call(n, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Accessible", QString("Name")}));
    return v.value<QDBusVariant>().variant().toString();
  }
  bool Press(const Node& n) { return First(Call(n, "org.a11y.atspi.Action", "DoAction", {0})).toBool(); }
  // Whether the state set holds `bit`, an AtspiStateType.
  bool Has(const Node& n, int bit) {
    const QDBusMessage reply = Call(n, "org.a11y.atspi.Accessible", "GetState", {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    std::vector<uint> words;
    arg.beginArray();
    while (!arg.atEnd()) {
      uint w = 0;
      arg >> w;
      words.push_back(w);
    }
    arg.endArray();
    // The set comes as 32-bit words, lowest states first: 43 is bit 11 of word 1. A state beyond
    // the words sent counts as unset.
    const size_t word = static_cast<size_t>(bit / 32);
    return word < words.size() && (words[word] >> (bit % 32) & 1u) != 0;
  }
  // An end offset of -1 means up to the end of the text.
  QString Text(const Node& n) { return First(Call(n, "org.a11y.atspi.Text", "GetText", {0, -1})).toString(); }

 private:
  static QDBusConnection Connect() {
    QDBusMessage ask = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 5000);
    const QString address = First(reply).toString();
    // Qt keeps connections by name, so a later reader in the same process gets the one already
    // open.
    return QDBusConnection::connectToBus(address, "screen-reader");
  }
  static QVariant First(const QDBusMessage& m) {
    return m.type() == QDBusMessage::ReplyMessage && !m.arguments().isEmpty() ? m.arguments().first() : QVariant();
  }
  QDBusMessage Call(const Node& n, const char* iface, const char* method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(n.service, n.path, iface, method);
    call.setArguments(args);
    // Blocks the calling thread for up to 5 s; the application's own thread must stay free to
    // answer.
    return bus_.call(call, QDBus::Block, 5000);
  }
  QDBusConnection bus_;
};

// AtspiStateType values.
constexpr int kAtSpiChecked = 4, kAtSpiEditable = 7, kAtSpiFocused = 12, kAtSpiSensitive = 24, kAtSpiReadOnly = 43;

// The application window named `name`, as the registry lists it.
inline std::optional<Node> FindWindow(AtSpiReader& reader, const QString& name) {
  // One pass without waiting, first match wins; callers repeat it until the window is listed.
  for (const Node& app : reader.Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
    for (const Node& window : reader.Children(app))
      if (reader.Name(window) == name) return window;
  return std::nullopt;
}
