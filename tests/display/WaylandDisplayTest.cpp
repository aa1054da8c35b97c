// What only a Wayland compositor shows: keys typed through the compositor
// (wtype's virtual keyboard), the place and size sway gives the form with
// the shipped rule, a full-screen window, and the compositor's close.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>

#include "DialogShots.h"

namespace {
class WaylandDisplay : public DialogShotsHost {
 protected:
  // The capture's values with no title, so the form shows the default one.
  static std::vector<Variant> UntitledParams() {
    auto p = Params();
    p[0] = Variant(AnsiString());
    return p;
  }
};

// Runs a tool while the form's event loop goes on: Qt must see the virtual
// keyboard appear and bind it before the first key comes.
QByteArray RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  EXPECT_TRUE(process.waitForStarted(5000)) << tool.toStdString();
  for (int i = 0; i < 1000 && process.state() != QProcess::NotRunning; ++i) QTest::qWait(10);
  const QByteArray out = process.readAllStandardOutput();
  EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << " " << args.join(' ').toStdString() << ": "
                                   << process.readAllStandardError().toStdString() << out.toStdString();
  return out;
}

// wtype's first argument waits 200 ms, for the new keyboard to reach the form.
void Wtype(QStringList args) {
  args.prepend("200");
  args.prepend("-s");
  RunTool("wtype", args);
}

// A window's node in sway's tree, found by its title; empty while sway does not show it.
QJsonObject FindNode(const QJsonObject& node, const QString& title) {
  if (node["name"].toString() == title) return node;
  for (const char* list : {"nodes", "floating_nodes"})
    for (const QJsonValue& child : node[list].toArray())
      if (QJsonObject found = FindNode(child.toObject(), title); !found.isEmpty()) return found;
  return {};
}

// The form's title when the host passes none, which the shipped rule matches.
const QString kFormTitle = QString::fromUtf8("Identificação do cliente");

QJsonObject FormNode() {
  return FindNode(QJsonDocument::fromJson(RunTool("swaymsg", {"-t", "get_tree"})).object(), kFormTitle);
}

QRect RectOf(const QJsonValue& rect) {
  const QJsonObject r = rect.toObject();
  return QRect(r["x"].toInt(), r["y"].toInt(), r["width"].toInt(), r["height"].toInt());
}

// sway gives a new window the keyboard focus once it maps it; Qt's wayland
// platform reports no activation, so the tests wait for sway's own tree.
void WaitUntilShown(TForm& form) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (int i = 0; i < 100 && FormNode()["focused"].toBool() == false; ++i) QTest::qWait(20);
  ASSERT_TRUE(FormNode()["focused"].toBool()) << "sway shows the form and gives it the focus";
}

void WaitForResult(TForm& form) {
  for (int i = 0; i < 300 && form.Modal() && form.ModalResult() == mrNone; ++i) QTest::qWait(10);
}

TEST_F(WaylandDisplay, RunsOnWayland) {
  ASSERT_EQ(QGuiApplication::platformName(), "wayland");
}

TEST_F(WaylandDisplay, TypedCardNumberIsReturned) {
  WhenShown([](TForm& form) {
    WaitUntilShown(form);
    Wtype({"62989701234567850", "-k", "BackSpace", "4"});
    for (int i = 0; i < 100 && Caption(form, "lblClienteRuvo").size() < 16; ++i) QTest::qWait(10);
    EXPECT_EQ(Caption(form, "lblClienteRuvo"), "6298970123456784") << "typed through the compositor";
    Wtype({"-k", "Return"});
    WaitForResult(form);
  });
  AnsiString r;
  Call(UntitledParams(), r);
  EXPECT_EQ(r, AnsiString("6298970123456784"));
}

TEST_F(WaylandDisplay, EscLeavesWithNothing) {
  WhenShown([](TForm& form) {
    WaitUntilShown(form);
    Wtype({"123", "-k", "Escape"});
    WaitForResult(form);
  });
  AnsiString r("antes");
  Call(UntitledParams(), r);
  EXPECT_EQ(r, AnsiString());
}

TEST_F(WaylandDisplay, TheShippedRuleFloatsTheFormCentredAndBorderless) {
  QJsonObject node;
  QSize size;
  WhenShown([&](TForm& form) {
    WaitUntilShown(form);
    node = FormNode();
    size = form.size();
  });
  AnsiString r;
  Call(UntitledParams(), r);
  ASSERT_FALSE(node.isEmpty()) << "sway shows the form";
  EXPECT_EQ(node["type"].toString(), "floating_con");
  EXPECT_EQ(RectOf(node["rect"]), QRect((1024 - 725) / 2, (768 - 384) / 2, 725, 384)) << "centred on the output";
  EXPECT_EQ(RectOf(node["window_rect"]).size(), QSize(725, 384));
  EXPECT_EQ(node["border"].toString(), "none");
  EXPECT_EQ(size, QSize(725, 384));
}

TEST_F(WaylandDisplay, AFullScreenWindowShowsThePanelCentred) {
  QSize size;
  QRect frame, firstKey;
  QImage shot;
  WhenShown([&](TForm& form) {
    WaitUntilShown(form);
    RunTool("swaymsg", {"[title=\"" + kFormTitle + "\"]", "fullscreen", "enable"});
    for (int i = 0; i < 100 && form.size() != QSize(1024, 768); ++i) QTest::qWait(10);
    size = form.size();
    frame = dynamic_cast<QWidget*>(form.FindComponent(AnsiString("Shape1")))->geometry();
    firstKey = dynamic_cast<QWidget*>(form.FindComponent(AnsiString("sbt1")))->geometry();
    shot = form.grab().toImage();
    Wtype({"-k", "Escape"});
    WaitForResult(form);
  });
  AnsiString r;
  Call(UntitledParams(), r);
  ASSERT_EQ(size, QSize(1024, 768)) << "sway made the window fill the output";
  const QPoint corner((1024 - 725) / 2, (768 - 384) / 2);
  EXPECT_EQ(frame, QRect(corner, QSize(725, 384)));
  EXPECT_EQ(firstKey, QRect(corner + QPoint(10, 120), QSize(57, 46)));
  if (const char* dir = std::getenv("MOX_SCREENSHOT_DIR")) shot.save(QString(dir) + "/wayland-fullscreen.png");
  ASSERT_FALSE(shot.isNull());
  const qreal ratio = shot.devicePixelRatio();
  EXPECT_EQ(shot.pixelColor(QPoint(20, 20) * ratio), QColor(Qt::black)) << "the form's colour around the panel";
  EXPECT_EQ(shot.pixelColor((corner + QPoint(5, 60)) * ratio), QColor(Qt::white)) << "the panel";
}

TEST_F(WaylandDisplay, AltF4AndTheCompositorsCloseLeaveTheFormOpenAltShiftF4Closes) {
  bool openAfterAltF4 = false, openAfterKill = false;
  WhenShown([&](TForm& form) {
    WaitUntilShown(form);
    Wtype({"-M", "alt", "-k", "F4", "-m", "alt"});
    QTest::qWait(200);
    openAfterAltF4 = form.isVisible() && form.ModalResult() == mrNone;
    RunTool("swaymsg", {"[title=\"" + kFormTitle + "\"]", "kill"});
    QTest::qWait(200);
    openAfterKill = form.isVisible() && form.ModalResult() == mrNone;
    Wtype({"5", "-M", "alt", "-M", "shift", "-k", "F4", "-m", "shift", "-m", "alt"});
    WaitForResult(form);
  });
  AnsiString r("antes");
  Call(UntitledParams(), r);
  EXPECT_TRUE(openAfterAltF4) << "Alt+F4";
  EXPECT_TRUE(openAfterKill) << "swaymsg kill";
  EXPECT_EQ(r, AnsiString()) << "Alt+Shift+F4 closes as Exit does";
}
// wtype's Caps Lock modifier locks Caps Lock in the compositor with no Caps
// Lock key event: the lock state comes only with the compositor's keys.
TEST_F(WaylandDisplay, TheResetReadsTheCapsLockTheCompositorsKeysCarry) {
  SetCapsLockToggle(false);
  QWidget till;
  till.setWindowTitle("till");
  till.resize(300, 200);
  till.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&till));
  auto tillFocused = [] {
    QJsonObject node = FindNode(QJsonDocument::fromJson(RunTool("swaymsg", {"-t", "get_tree"})).object(), "till");
    return node["focused"].toBool();
  };
  for (int i = 0; i < 100 && !tillFocused(); ++i) QTest::qWait(20);
  Wtype({"-M", "capslock", "-k", "a", "-m", "capslock"});
  for (int i = 0; i < 100 && (GetKeyState(VK_CAPITAL) & 1) == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1) << "a key typed into the till with Caps Lock on";
  // A key the program sends itself (a scripted key, say) carries no masks:
  // it tells nothing of the lock.
  QKeyEvent sent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 0, 0, QStringLiteral("a"));
  QCoreApplication::sendEvent(&till, &sent);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1) << "a key the program sent itself left the lock as it was";
  std::string q;
  WhenShown([&](TForm& form) {
    q = Caption(form, "sbtq");
    form.Close();
  });
  AnsiString r;
  Call(UntitledParams(), r);
  EXPECT_EQ(q, "Q") << "the reset showed upper case";
  Wtype({"-k", "a"});
  for (int i = 0; i < 100 && (GetKeyState(VK_CAPITAL) & 1) != 0; ++i) QTest::qWait(10);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0) << "the next key, with Caps Lock off";
}

TEST_F(WaylandDisplay, TheTillRunsAScriptedCaptureOnWayland) {
  QProcess till;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "wayland");
  till.setProcessEnvironment(env);
  till.start(MOX_TILL_PATH, {"--keys", "6298970123456784{Enter}"});
  QByteArray out;
  for (int i = 0; i < 2000 && !out.endsWith('\n') && till.state() != QProcess::NotRunning; ++i) {
    till.waitForReadyRead(10);
    out += till.readAllStandardOutput();
  }
  out += till.readAllStandardOutput();
  EXPECT_EQ(out.toStdString(), "6298970123456784\n") << till.readAllStandardError().toStdString();
  // The till ends on its own, past Qt 6.4's wayland teardown, which can hang.
  const bool ended = till.waitForFinished(5000);
  if (!ended) till.kill();
  EXPECT_TRUE(ended);
  EXPECT_EQ(till.exitCode(), 0);
}
// Sway floats the rejection over the form it belongs to, and the PIN-pad
// question by the shipped rule: each centred, no code placing them.
TEST_F(WaylandDisplay, TheRejectionAndThePinpadQuestionShowCentred) {
  CheckDialogsCentred("MOX_SWAY_DIALOG_SCREENSHOT", "MOX_SWAY_QUESTION_SCREENSHOT");
}
}  // namespace
