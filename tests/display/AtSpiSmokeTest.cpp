// What a screen reader reads over AT-SPI, the accessibility bus of the
// Linux desktop: the form's keys as named push buttons, and a key pressed
// through its action types as a tap. The questions come from another thread,
// on a connection of their own, as a screen reader's would from its process.
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "../capture/PackageHost.h"
#include "AtSpiReader.h"

namespace {
using AtSpi = PackageHost;

// The form as the registry lists it: the application's window named by the
// capture's title.
std::optional<Node> FindForm(AtSpiReader& reader) {
  return FindWindow(reader, QString::fromUtf8("Título"));
}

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
        sensitive[name] = reader.Has(child, kAtSpiSensitive);
        if (name == "7") seven = child;
        if (name == "Shift") shift = child;
        if (name == "Caps Lock") caps = child;
        if (name == QString::fromUtf8("Avançar")) forward = child;
      }
      if (!entry || !seven || !shift || !caps || !forward) return;
      entryRole = reader.RoleName(*entry);
      entryName = reader.Name(*entry);
      entryFocused = reader.Has(*entry, kAtSpiFocused);
      entryEditable = reader.Has(*entry, kAtSpiEditable);
      entryReadOnly = reader.Has(*entry, kAtSpiReadOnly);
      entryBefore = reader.Text(*entry);
      pressed = reader.Press(*seven);
      entryAfter = reader.Text(*entry);
      disabledPressed = reader.Press(*forward);
      toggles.emplace_back(reader.Has(*shift, kAtSpiChecked), reader.Has(*caps, kAtSpiChecked));
      reader.Press(*shift);
      toggles.emplace_back(reader.Has(*shift, kAtSpiChecked), reader.Has(*caps, kAtSpiChecked));
      reader.Press(*caps);
      toggles.emplace_back(reader.Has(*shift, kAtSpiChecked), reader.Has(*caps, kAtSpiChecked));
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
