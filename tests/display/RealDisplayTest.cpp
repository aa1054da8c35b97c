// What only a real display shows: X11 keys typed by xdotool through the X
// server, the keyboard's own Caps Lock read through XKB, and the window's
// place and frame as the window manager sees them.
#include <cstdlib>

#include <QGuiApplication>
#include <QScreen>

#include "../capture/PackageHost.h"

namespace {
using RealDisplay = PackageHost;

// Runs xdotool against the focused window; the keys queue up in the X
// server and reach the form once the modal loop runs again.
void Xdotool(const std::string& args) {
  const std::string command = "xdotool " + args;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void EnsureCapsLock(bool on) {
  if (((GetKeyState(VK_CAPITAL) & 1) != 0) != on) Xdotool("key Caps_Lock");
  for (int i = 0; i < 50 && ((GetKeyState(VK_CAPITAL) & 1) != 0) != on; ++i) QTest::qWait(20);
  ASSERT_EQ((GetKeyState(VK_CAPITAL) & 1) != 0, on) << "XKB lock state";
}

std::string FocusedWindow() {
  FILE* out = popen("xdotool getwindowfocus 2>/dev/null", "r");
  if (!out) return {};
  char line[64] = {};
  const bool read = fgets(line, sizeof line, out) != nullptr;
  pclose(out);
  std::string id = read ? line : "";
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// The window manager gives the new window the focus; wait for it, and for
// the X server's own input focus, so the first keys are not lost.
void WaitUntilActive(TForm& form) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const std::string id = std::to_string(form.winId());
  for (int i = 0; i < 100 && FocusedWindow() != id; ++i) QTest::qWait(20);
  ASSERT_EQ(FocusedWindow(), id) << "the X server's input focus";
}

TEST_F(RealDisplay, RunsOnXcb) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
}

TEST_F(RealDisplay, TypedCardNumberIsReturned) {
  EnsureCapsLock(false);
  WhenShown([](TForm& form) {
    WaitUntilActive(form);
    Xdotool("type --delay 15 62989701234567850");
    Xdotool("key BackSpace");
    Xdotool("type --delay 15 4");
    for (int i = 0; i < 100 && Caption(form, "lblClienteRuvo").size() < 16; ++i) QTest::qWait(10);
    EXPECT_EQ(Caption(form, "lblClienteRuvo"), "6298970123456784") << "typed on the real keyboard";
    Xdotool("key Return");
    for (int i = 0; i < 200 && form.ModalResult() == mrNone; ++i) QTest::qWait(10);
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_EQ(r, AnsiString("6298970123456784"));
}

TEST_F(RealDisplay, TypedLettersGoInUpperCaseWhateverTheCapsLock) {
  for (bool on : {false, true}) {
    EnsureCapsLock(on);
    WhenShown([](TForm& form) {
      WaitUntilActive(form);
      Xdotool("type --delay 15 12abc34501de35");
      for (int i = 0; i < 100 && Caption(form, "lblClienteRuvo").size() < 14; ++i) QTest::qWait(10);
      Xdotool("key Return");
      for (int i = 0; i < 200 && form.ModalResult() == mrNone; ++i) QTest::qWait(10);
    });
    AnsiString r;
    Call(Params(), r);
    EXPECT_EQ(r, AnsiString("12ABC34501DE35")) << "Caps Lock " << on;
  }
  EnsureCapsLock(false);
}

TEST_F(RealDisplay, EscLeavesWithNothing) {
  WhenShown([](TForm& form) {
    WaitUntilActive(form);
    Xdotool("type --delay 15 123");
    Xdotool("key Escape");
    for (int i = 0; i < 200 && form.ModalResult() == mrNone; ++i) QTest::qWait(10);
  });
  AnsiString r("antes");
  Call(Params(), r);
  EXPECT_EQ(r, AnsiString());
}

TEST_F(RealDisplay, TheResetReadsTheKeyboardsCapsLock) {
  for (bool on : {true, false}) {
    EnsureCapsLock(on);
    std::string q;
    WhenShown([&](TForm& form) {
      WaitUntilActive(form);  // each show is mapped fully before it closes
      q = Caption(form, "sbtq");
    });
    AnsiString r;
    Call(Params(), r);
    EXPECT_EQ(q, on ? "Q" : "q") << "Caps Lock " << on;
  }
}

TEST_F(RealDisplay, TheRealCapsLockKeyTogglesTheKeyboardAndTheForm) {
  EnsureCapsLock(false);
  std::string before, after;
  WhenShown([&](TForm& form) {
    WaitUntilActive(form);
    before = Caption(form, "sbtq");
    Xdotool("key Caps_Lock");
    for (int i = 0; i < 100 && Caption(form, "sbtq") == before; ++i) QTest::qWait(10);
    after = Caption(form, "sbtq");
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_EQ(before, "q");
  EXPECT_EQ(after, "Q");
  EnsureCapsLock(false);
}

TEST_F(RealDisplay, OpensCentredBorderlessAt725By384) {
  QRect geometry, frame, screen;
  WhenShown([&](TForm& form) {
    WaitUntilActive(form);
    QTest::qWait(100);  // let the window manager place it
    geometry = form.geometry();
    frame = form.frameGeometry();
    screen = form.screen()->geometry();
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_EQ(geometry.size(), QSize(725, 384));
  EXPECT_EQ(frame, geometry) << "no frame around the client area";
  EXPECT_EQ(geometry.center(), screen.center());
}

TEST_F(RealDisplay, TheWindowManagersAltF4LeavesTheFormOpen) {
  bool openAfter = false;
  WhenShown([&](TForm& form) {
    WaitUntilActive(form);
    Xdotool("key alt+F4");
    QTest::qWait(300);
    openAfter = form.isVisible() && form.ModalResult() == mrNone;
    if (!openAfter) ADD_FAILURE() << "visible " << form.isVisible() << " result " << form.ModalResult();
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_TRUE(openAfter);
}
}  // namespace
