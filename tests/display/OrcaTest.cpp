// What the screen reader Orca says while a customer uses the form through
// it: the title and the entry when the form shows, the entry's new text when
// a key is pressed over AT-SPI, and the rejection dialog. Orca's own debug
// log (its "SPEECH OUTPUT" lines) is the evidence; keys are pressed from
// another thread, as Orca's own commands would come from its process.
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QCoreApplication>

#include "../capture/PackageHost.h"
#include "AtSpiReader.h"

namespace {
using Orca = PackageHost;

// Orca's debug log, read as Orca writes it: what it said ("SPEECH OUTPUT"
// lines) and the events it received ("EVENT MANAGER" lines).
class OrcaLog {
 public:
  OrcaLog() : log_(std::getenv("MOX_ORCA_LOG") ? std::getenv("MOX_ORCA_LOG") : "") {}

  // Waits up to 30 s for an utterance holding `text` (UTF-8); returns it, or
  // an empty text when none came. The utterances before it are passed over.
  std::string WaitFor(const std::string& text) { return WaitForLine("SPEECH OUTPUT: '", text, true); }
  // Waits up to 30 s for an event line that holds `text`; returns the line.
  std::string WaitForEvent(const std::string& text) { return WaitForLine("EVENT MANAGER: ", text, false); }

 private:
  std::string WaitForLine(const std::string& mark, const std::string& text, bool speech) {
    // Orca works through the events of a new window's 57 controls first,
    // which takes it seconds on a loaded machine.
    for (int i = 0; i < 600; ++i) {
      std::string line;
      while (std::getline(log_, line)) {
        const auto at = line.find(mark);
        if (at == std::string::npos) continue;
        const size_t from = at + mark.size();
        const std::string said = speech ? line.substr(from, line.find('\'', from) - from) : line.substr(from);
        if (speech) heard_.push_back(said);
        if (said.find(text) != std::string::npos) return said;
      }
      log_.clear();  // at its end for now: read on as Orca writes
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
  }

 public:
  // Everything heard so far, for a failure's message.
  std::string Heard() const {
    std::string all;
    for (const std::string& s : heard_) all += "'" + s + "' ";
    return all;
  }

 private:
  std::ifstream log_;
  std::vector<std::string> heard_;
};

std::optional<Node> Child(AtSpiReader& reader, const Node& parent, const QString& role, const QString& name) {
  for (const Node& child : reader.Children(parent))
    if (reader.RoleName(child) == role && (name.isEmpty() || reader.Name(child) == name)) return child;
  return std::nullopt;
}

// Waits for the application window named `name`.
std::optional<Node> WaitForWindow(AtSpiReader& reader, const QString& name) {
  std::optional<Node> window;
  for (int i = 0; i < 100 && !(window = FindWindow(reader, name)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return window;
}

TEST_F(Orca, ReadsTheFormTheTypedTextAndTheRejection) {
  ASSERT_NE(std::getenv("MOX_ORCA_LOG"), nullptr) << "run by run_with_orca.sh";
  SetMensagemPresenter(nullptr);  // the till's own dialog, which Orca reads
  // Qt's bridge joins the accessibility bus after the application starts; a
  // window that shows before then is never announced.
  for (int i = 0; i < 500 && !QAccessible::isActive(); ++i) QTest::qWait(10);
  ASSERT_TRUE(QAccessible::isActive()) << "Qt's AT-SPI bridge is on";
  {
    AtSpiReader reader;
    const QString self = QCoreApplication::applicationName();
    auto listed = std::async(std::launch::async, [&] {
      for (int i = 0; i < 100; ++i) {
        for (const Node& app : reader.Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
          if (reader.Name(app) == self) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return false;
    });
    while (listed.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
    ASSERT_TRUE(listed.get()) << "the registry lists the application";
  }
  const QString title = QString::fromUtf8("Cliente fidelidade");
  std::string onShow, entryOnShow, promptOnShow, echoed, echoedAgain, textEvent, valueEvent, dialogRead, okRead, heard;
  WhenShown([&](TForm& form) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::atomic<bool> done{false};
    // A dialog the questions left open is closed once they are over, so a
    // failed step cannot hold the capture open.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget(); done && dialog && dialog != &form) dialog->close();
    });
    closer.start(100);
    auto asked = std::async(std::launch::async, [&] {
      OrcaLog orca, events;
      AtSpiReader reader;
      std::optional<Node> window = WaitForWindow(reader, title);
      if (!window) return;
      onShow = orca.WaitFor(title.toStdString());
      entryOnShow = orca.WaitFor("text");
      promptOnShow = orca.WaitFor("Informe");
      if (auto seven = Child(reader, *window, "push button", "7")) reader.Press(*seven);
      echoed = orca.WaitFor("7");
      textEvent = events.WaitForEvent("object:text-changed:insert for [text | Cliente fidelidade]");
      valueEvent = events.WaitForEvent("object:property-change:accessible-value for [text | Cliente fidelidade]");
      if (auto three = Child(reader, *window, "push button", "3")) reader.Press(*three);
      echoedAgain = orca.WaitFor("73");
      // Enter as the physical key, queued to the form's thread.
      QMetaObject::invokeMethod(
          &form, [&form] { Key(form, Qt::Key_Return, "\r"); }, Qt::QueuedConnection);
      dialogRead = orca.WaitFor("CPF/CNPJ");
      okRead = orca.WaitFor("OK");
      // The dialog's own key closes it; then Exit closes the form.
      std::optional<Node> ok;
      for (int i = 0; i < 100 && !ok; ++i) {
        for (const Node& app : reader.Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
          for (const Node& w : reader.Children(app))
            if (reader.RoleName(w) == "dialog") ok = Child(reader, w, "push button", "OK");
        if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (ok) reader.Press(*ok);
      heard = orca.Heard();
      done = true;
    });
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
    // MOX_ORCA_SCREENSHOT=FILE keeps the form as Orca last read it (docs/orca-form.png).
    if (const char* keep = std::getenv("MOX_ORCA_SCREENSHOT")) form.grab().save(QString::fromLocal8Bit(keep));
    auto left = std::async(std::launch::async, [&] {
      AtSpiReader reader;
      std::optional<Node> window = FindWindow(reader, title);
      if (!window) return;
      if (auto exit = Child(reader, *window, "push button", "Sair")) reader.Press(*exit);
    });
    while (left.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
    if (form.Modal() && form.ModalResult() == mrNone) form.Close();
  });
  AnsiString r;
  auto params = Params();
  params[0] = Variant(AnsiString::FromUtf8(title.toStdString()));
  Call(params, r);
  // Orca's words are its own (English role names, Portuguese texts).
  EXPECT_EQ(onShow, "Cliente fidelidade.") << "Orca announces the form by its title; it said: " << heard;
  EXPECT_EQ(entryOnShow, "Cliente fidelidade read only text.") << "then the focused entry; it said: " << heard;
  EXPECT_EQ(promptOnShow, "Informe CPF ou CNPJ ou n\u00famero do cart\u00e3o RUVO.")
      << "and its description, the prompt; it said: " << heard;
  EXPECT_EQ(echoed, "7") << "a key pressed over AT-SPI is echoed with the entry's text; it said: " << heard;
  EXPECT_EQ(echoedAgain, "73") << "the whole new text; it said: " << heard;
  EXPECT_NE(textEvent, "") << "the entry sent text-changed";
  EXPECT_NE(valueEvent, "") << "and value-changed";
  EXPECT_EQ(dialogRead, "Cliente fidelidade dialog N\u00famero de CPF/CNPJ inv\u00e1lido.")
      << "the rejection is read under the capture's title; it said: " << heard;
  EXPECT_EQ(okRead, "OK push button.") << "then its focused key; it said: " << heard;
  EXPECT_EQ(r, AnsiString()) << "Exit ended the capture";
}
// The PIN-pad question as a blind cashier meets it: Orca names the dialog
// by the capture's title, reads the question and the focused default key,
// and the other key once Tab moves there; Esc answers "Não".
TEST_F(Orca, ReadsThePinpadQuestionAndBothKeys) {
  ASSERT_NE(std::getenv("MOX_ORCA_LOG"), nullptr) << "run by run_with_orca.sh";
  SetMensagemPresenter(nullptr);
  for (int i = 0; i < 500 && !QAccessible::isActive(); ++i) QTest::qWait(10);
  ASSERT_TRUE(QAccessible::isActive()) << "Qt's AT-SPI bridge is on";
  std::atomic<int> stage{0};  // 1: the question and Sim heard; 2: Tab pressed; 3: Não heard
  std::string question, sim, simDefault, nao, heard;
  auto listened = std::async(std::launch::async, [&] {
    OrcaLog orca;
    question = orca.WaitFor("Deseja informar");
    sim = orca.WaitFor("Sim");
    simDefault = orca.WaitFor("Enter");
    stage = 1;
    for (int i = 0; i < 600 && stage != 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    nao = orca.WaitFor("N\u00e3o");
    heard = orca.Heard();
    stage = 3;
  });
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || ShowingForm()) return;
    if (stage == 1) {
      QTest::keyClick(dialog, Qt::Key_Tab);
      stage = 2;
    } else if (stage == 3 || listened.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready) {
      QTest::keyClick(dialog, Qt::Key_Escape);
    }
  });
  driver.start(50);
  WhenShown([](TForm& form) { form.Close(); });
  auto params = TefParams();
  params[0] = Variant(AnsiString("Cliente fidelidade"));
  AnsiString r;
  Call(params, r);
  while (listened.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
  // Orca's words are its own (English role names, Portuguese texts).
  EXPECT_EQ(question, "Cliente fidelidade dialog Deseja informar o CPF/CNPJ no PinPad?")
      << "the dialog by the capture's title, then the question; it said: " << heard;
  EXPECT_EQ(sim, "Sim push button.") << "the focused default key; it said: " << heard;
  EXPECT_EQ(simDefault, "Padr\u00e3o: Enter.") << "and that Enter presses it; it said: " << heard;
  EXPECT_EQ(nao, "N\u00e3o push button.") << "the other key, once Tab moves there; it said: " << heard;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "form shown") << "Esc answered \"N\u00e3o\": the form, not the PIN pad";
}
}  // namespace
