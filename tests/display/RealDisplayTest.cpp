// What only a real display shows: X11 keys typed by xdotool through the X
// server, the keyboard's own Caps Lock read through XKB, and the window's
// place and frame as the window manager sees them.
#include <cstdlib>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "../capture/PackageHost.h"
#include "X11Tools.h"

namespace {
using RealDisplay = PackageHost;

void EnsureCapsLock(bool on) {
  if (((GetKeyState(VK_CAPITAL) & 1) != 0) != on) Xdotool("key Caps_Lock");
  for (int i = 0; i < 50 && ((GetKeyState(VK_CAPITAL) & 1) != 0) != on; ++i) QTest::qWait(20);
  ASSERT_EQ((GetKeyState(VK_CAPITAL) & 1) != 0, on) << "XKB lock state";
}

// A till's own full-screen Qt window, which counts the taps that reach it.
class TillWindow : public QWidget {
 public:
  TillWindow() {
    setWindowTitle("Caixa");
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::darkGreen);
    setPalette(p);
    setAutoFillBackground(true);
  }
  int taps = 0;
  int keys = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++taps; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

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
// A C++ till's full-screen window under the window manager: the form is
// transient for it, takes the focus by itself, and a tap on the till while
// the form shows neither raises the till nor reaches it, then or after.
TEST_F(RealDisplay, TheFormBelongsToTheTillsWindowAndKeepsTheKeysAfterATap) {
  EnsureCapsLock(false);
  TillWindow till;
  till.showFullScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&till));
  till.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&till));
  const unsigned long tillId = till.winId();
  std::string transientFor, focusAfterTap;
  QWindow* owner = nullptr;
  unsigned long topAfterTap = 0, formId = 0;
  WhenShown([&](TForm& form) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    formId = form.winId();
    owner = form.windowHandle()->transientParent();
    transientFor = Output("xprop -id " + std::to_string(formId) + " -notype WM_TRANSIENT_FOR");
    // Nothing here activates the form: it takes the focus itself.
    for (int i = 0; i < 100 && FocusedWindow() != std::to_string(formId); ++i) QTest::qWait(20);
    Xdotool("mousemove 20 20 click 1");  // the till, outside the form
    QTest::qWait(300);
    focusAfterTap = FocusedWindow();
    const auto stacking = Stacking();
    topAfterTap = stacking.empty() ? 0 : stacking.back();
    Xdotool("type --delay 15 12345678909");
    for (int i = 0; i < 100 && Caption(form, "lblClienteRuvo").size() < 11; ++i) QTest::qWait(10);
    Xdotool("key Return");
    for (int i = 0; i < 200 && form.ModalResult() == mrNone; ++i) QTest::qWait(10);
  });
  AnsiString r;
  Call(Params(), r);
  QTest::qWait(300);  // whatever was queued for the till arrives now
  EXPECT_EQ(owner, till.windowHandle()) << "transient for the till's window";
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%lx", tillId);
  EXPECT_NE(transientFor.find(hex), std::string::npos) << transientFor;
  EXPECT_EQ(focusAfterTap, std::to_string(formId)) << "the form keeps the focus after the tap";
  EXPECT_EQ(topAfterTap, formId) << "and stays the top window";
  EXPECT_EQ(r, AnsiString("12345678909")) << "every key reached the form";
  EXPECT_EQ(till.taps, 0) << "the tap never reaches the till";
  EXPECT_EQ(till.keys, 0);
}
}  // namespace
