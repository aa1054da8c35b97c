// What a screen reader reads over AT-SPI, the accessibility bus of the
// Linux desktop: the form's keys as named push buttons, and a key pressed
// through its action types as a tap. The questions come from another thread,
// on a connection of their own, as a screen reader's would from its process.
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusArgument>

#include "../capture/PackageHost.h"

namespace {
using AtSpi = PackageHost;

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
    const size_t word = static_cast<size_t>(bit / 32);
    return word < words.size() && (words[word] >> (bit % 32) & 1u) != 0;
  }
  QString Text(const Node& n) { return First(Call(n, "org.a11y.atspi.Text", "GetText", {0, -1})).toString(); }

 private:
  static QDBusConnection Connect() {
    QDBusMessage ask = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 5000);
    const QString address = First(reply).toString();
    return QDBusConnection::connectToBus(address, "screen-reader");
  }
  static QVariant First(const QDBusMessage& m) {
    return m.type() == QDBusMessage::ReplyMessage && !m.arguments().isEmpty() ? m.arguments().first() : QVariant();
  }
  QDBusMessage Call(const Node& n, const char* iface, const char* method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(n.service, n.path, iface, method);
    call.setArguments(args);
    return bus_.call(call, QDBus::Block, 5000);
  }
  QDBusConnection bus_;
};

// The form as the registry lists it: the application's window named by the
// capture's title.
std::optional<Node> FindForm(AtSpiReader& reader) {
  for (const Node& app : reader.Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
    for (const Node& window : reader.Children(app))
      if (reader.Name(window) == QString::fromUtf8("Título")) return window;
  return std::nullopt;
}

// AtspiStateType values.
constexpr int kChecked = 4, kEditable = 7, kFocused = 12, kSensitive = 24, kReadOnly = 43;

TEST_F(AtSpi, KeysAreNamedPushButtonsAndPressTypes) {
  std::map<QString, QString> buttons;  // name -> role name, of the form's push buttons
  std::map<QString, bool> sensitive;
  std::vector<std::pair<bool, bool>> toggles;  // Shift's and Caps Lock's checked state, before and after Shift
  QString entryRole, entryName, entryBefore, entryAfter;
  bool entryFocused = false, entryEditable = true, entryReadOnly = false;
  bool pressed = false, disabledPressed = true, found = false;
  std::string entry;
  WhenShown([&](TForm& form) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto asked = std::async(std::launch::async, [&] {
      AtSpiReader reader;
      if (!reader.Connected()) return;
      std::optional<Node> window;
      for (int i = 0; i < 50 && !(window = FindForm(reader)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!window) return;
      found = true;
      std::optional<Node> entry, seven, shift, caps, forward;
      for (const Node& child : reader.Children(*window)) {
        const QString role = reader.RoleName(child);
        if (role == "text") entry = child;
        if (role != "push button") continue;
        const QString name = reader.Name(child);
        buttons[name] = role;
        sensitive[name] = reader.Has(child, kSensitive);
        if (name == "7") seven = child;
        if (name == "Shift") shift = child;
        if (name == "Caps Lock") caps = child;
        if (name == QString::fromUtf8("Avançar")) forward = child;
      }
      if (!entry || !seven || !shift || !caps || !forward) return;
      entryRole = reader.RoleName(*entry);
      entryName = reader.Name(*entry);
      entryFocused = reader.Has(*entry, kFocused);
      entryEditable = reader.Has(*entry, kEditable);
      entryReadOnly = reader.Has(*entry, kReadOnly);
      entryBefore = reader.Text(*entry);
      pressed = reader.Press(*seven);
      entryAfter = reader.Text(*entry);
      disabledPressed = reader.Press(*forward);
      toggles.emplace_back(reader.Has(*shift, kChecked), reader.Has(*caps, kChecked));
      reader.Press(*shift);
      toggles.emplace_back(reader.Has(*shift, kChecked), reader.Has(*caps, kChecked));
      reader.Press(*caps);
      toggles.emplace_back(reader.Has(*shift, kChecked), reader.Has(*caps, kChecked));
    });
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
    entry = Caption(form, "lblClienteRuvo");
    form.Close();
  });
  AnsiString r;
  auto params = Params();
  params[0] = Variant(AnsiString::FromUtf8("Título"));
  Call(params, r);
  ASSERT_TRUE(found) << "the registry lists the form";
  EXPECT_EQ(buttons.size(), 52u) << "every key, each under a name of its own";
  for (const char* name : {"Sair", "Apagar", "Limpar", "Espaço", "Enter", "Shift", "Caps Lock", "q", "7"})
    EXPECT_EQ(buttons.count(QString::fromUtf8(name)), 1u) << name;
  EXPECT_TRUE(pressed);
  EXPECT_EQ(entry, "7") << "Press on the key typed it";
  for (const char* name : {"Voltar", "Avançar", "%", "_"})
    EXPECT_FALSE(sensitive[QString::fromUtf8(name)]) << name << " is disabled";
  for (const char* name : {"7", "Enter", "Sair", "Shift"}) EXPECT_TRUE(sensitive[QString::fromUtf8(name)]) << name;
  EXPECT_FALSE(disabledPressed) << "a disabled key reports that it cannot act";
  const std::vector<std::pair<bool, bool>> expected = {{false, false}, {true, false}, {false, true}};
  EXPECT_EQ(toggles, expected) << "Shift, then Caps Lock (which turns Shift off), checked as they are on";
  EXPECT_EQ(entryRole, "text") << "the entry is a text field";
  EXPECT_EQ(entryName, QString::fromUtf8("Título")) << "named by the capture's title";
  EXPECT_TRUE(entryFocused) << "the shown form's entry holds the focus";
  EXPECT_FALSE(entryEditable);
  EXPECT_TRUE(entryReadOnly);
  EXPECT_EQ(entryBefore, "");
  EXPECT_EQ(entryAfter, "7") << "its text, read through the Text interface";
}
}  // namespace
