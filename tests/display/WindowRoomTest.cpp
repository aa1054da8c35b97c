// The window system's room on a real X display, as a till meets it: who
// owns a modal window, staying above, holding the input, the focus taken
// and given back. Each test is a fault a window manager or a till's other
// clients would show; the ones that need no manager run under both (the
// program runs with openbox and with none).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "X11Tools.h"
#include "rtl/Exception.h"
#include "vcl/EventGuard.h"
#include "vcl/ModalDisplay.h"
#include "vcl/ModalOwner.h"
#include "vcl/VclErrors.h"

namespace {
bool WindowManagerRuns() {
  return Output("xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos;
}

// Another X client of the till's: its own connection and windows, as Tk's
// or a focus proxy's would be.
class OtherClient {
 public:
  OtherClient() : c_(xcb_connect(nullptr, nullptr)) {}
  ~OtherClient() { xcb_disconnect(c_); }
  bool Ok() const { return xcb_connection_has_error(c_) == 0; }
  xcb_window_t Window(bool map) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    const xcb_window_t w = xcb_generate_id(c_);
    // Not managed: it maps at once, however busy a window manager is.
    const uint32_t overrideRedirect = 1;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 200, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    if (map) xcb_map_window(c_, w);
    Sync();
    return w;
  }
  void Destroy(xcb_window_t w) {
    xcb_destroy_window(c_, w);
    Sync();
  }
  void Focus(xcb_window_t w) {
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
    Sync();
  }
  // Whether this client can take the keyboard now (nobody else holds it).
  bool KeyboardFree(xcb_window_t w) {
    auto* r = xcb_grab_keyboard_reply(
        c_, xcb_grab_keyboard(c_, 0, w, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool free = r && r->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(r);
    if (free) xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    Sync();
    return free;
  }
  bool GrabKeyboard(xcb_window_t w) {
    auto* r = xcb_grab_keyboard_reply(
        c_, xcb_grab_keyboard(c_, 0, w, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool ok = r && r->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(r);
    return ok;
  }
  void Ungrab() {
    xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    Sync();
  }
  void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

 private:
  xcb_connection_t* c_;
};

// A modal window of the layer's kind, shown over the till through the one step.
class Shown {
 public:
  explicit Shown(QWidget* w) : window_(w) {
    window_->setWindowModality(Qt::ApplicationModal);
    display_ = std::make_unique<TModalDisplay>(window_);
    window_->show();
  }
  ~Shown() {
    window_->hide();
    display_.reset();
  }
  bool Exposed() { return QTest::qWaitForWindowExposed(window_); }

 private:
  QWidget* window_;
  std::unique_ptr<TModalDisplay> display_;
};

std::string Id(const QWidget& w) {
  return std::to_string(w.winId());
}

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  for (int i = 0; i < ms / 10; ++i) {
    if (done()) return true;
    QTest::qWait(10);
  }
  return done();
}

std::string NetWmState(const QWidget& w) {
  return Output("xprop -id " + Id(w) + " -notype _NET_WM_STATE");
}

class WindowRoom : public testing::Test {
 protected:
  void TearDown() override { SetModalOwnerWindow(0); }
};

TEST_F(WindowRoom, TheModalWindowShowingOwnsANewDialogBeforeTheActiveWindow) {
  QWidget till;
  till.setWindowTitle("Caixa");
  till.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&till));
  QWidget form;
  form.setWindowTitle("Formulário");
  Shown shown(&form);
  ASSERT_TRUE(shown.Exposed());
  // The till's window is active again (a window manager's choice, a focus proxy).
  QApplication::setActiveWindow(&till);
  QDialog dialog;
  EXPECT_EQ(ModalOwnerFor(&dialog), form.windowHandle()) << "the modal form, not the active till";
}

TEST_F(WindowRoom, AWindowTheTillClosedOwnsNothing) {
  OtherClient till;
  ASSERT_TRUE(till.Ok());
  const xcb_window_t w = till.Window(true);
  ASSERT_NO_THROW(SetModalOwnerWindow(w));
  QWidget form;
  ASSERT_NE(ModalOwnerFor(&form), nullptr) << "the named window owns the form";
  till.Destroy(w);
  EXPECT_TRUE(WaitFor([&] { return ModalOwnerFor(&form) == nullptr; })) << "gone, it owns nothing";
}

TEST_F(WindowRoom, AWindowIdBeyond32BitsNamesNoWindow) {
  OtherClient till;
  ASSERT_TRUE(till.Ok());
  const xcb_window_t w = till.Window(true);
  EXPECT_THROW(SetModalOwnerWindow((WId{1} << 32) | w), EInvalidOperation) << "not the window of its low 32 bits";
  EXPECT_EQ(ModalOwnerWindow(), WId{0});
}

TEST_F(WindowRoom, OnlyAFormWithNoOwnerAsksToStayAbove) {
  if (!WindowManagerRuns()) GTEST_SKIP() << "a window manager keeps the state";
  QWidget till;
  till.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&till));
  {
    QWidget form;
    form.setWindowFlag(Qt::Dialog);
    Shown shown(&form);
    ASSERT_TRUE(shown.Exposed());
    QTest::qWait(200);
    EXPECT_EQ(NetWmState(form).find("_NET_WM_STATE_ABOVE"), std::string::npos) << "owned by the till's window";
  }
  till.hide();
  QWidget form;
  form.setWindowFlag(Qt::Dialog);
  Shown shown(&form);
  ASSERT_TRUE(shown.Exposed());
  EXPECT_TRUE(WaitFor([&] { return NetWmState(form).find("_NET_WM_STATE_ABOVE") != std::string::npos; }))
      << "no owner: above every window";
}

TEST_F(WindowRoom, AGrabAnotherClientHeldIsTakenOnceItIsFree) {
  OtherClient other;
  ASSERT_TRUE(other.Ok());
  const xcb_window_t w = other.Window(true);
  ASSERT_TRUE(WaitFor([&] { return other.GrabKeyboard(w); })) << "the other client's grab";
  QWidget form;
  Shown shown(&form);
  ASSERT_TRUE(shown.Exposed());
  QTest::qWait(100);
  other.Ungrab();
  EXPECT_TRUE(WaitFor([&] { return !other.KeyboardFree(w); })) << "the form holds the keys once they are free";
}

TEST_F(WindowRoom, TheHeldFormsOwnWidgetsStillGetTheirTaps) {
  QWidget form;
  form.resize(300, 200);
  auto* key = new QPushButton("7", &form);
  key->setGeometry(50, 50, 100, 60);
  int clicks = 0;
  QObject::connect(key, &QPushButton::clicked, [&] { ++clicks; });
  Shown shown(&form);
  ASSERT_TRUE(shown.Exposed());
  OtherClient other;
  ASSERT_TRUE(WaitFor([&] { return !other.KeyboardFree(other.Window(false)); })) << "the form holds the input";
  const QPoint at = key->mapToGlobal(QPoint(50, 30));
  Xdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
  EXPECT_TRUE(WaitFor([&] { return clicks == 1; })) << "a tap on the form's own key while it holds the pointer";
}

TEST_F(WindowRoom, TheFormTakesTheFocusFromAnotherClientAndGivesItBack) {
  OtherClient till;
  ASSERT_TRUE(till.Ok());
  const xcb_window_t w = till.Window(true);
  const std::string tillId = std::to_string(w);
  ASSERT_TRUE(WaitFor([&] {
    till.Focus(w);
    return FocusedWindow() == tillId;
  })) << "the till's window has the focus before";
  auto form = std::make_unique<QWidget>();
  auto shown = std::make_unique<Shown>(form.get());
  ASSERT_TRUE(shown->Exposed());
  EXPECT_TRUE(WaitFor([&] { return FocusedWindow() == Id(*form); })) << "the form takes the focus";
  // The till's focus proxy takes it, at the server's current time.
  till.Focus(w);
  EXPECT_TRUE(WaitFor([&] { return FocusedWindow() == Id(*form); })) << "and takes it back";
  shown.reset();
  form.reset();
  // A window manager hands the focus on by its own rules; with none the layer does.
  if (!WindowManagerRuns())
    EXPECT_TRUE(WaitFor([&] { return FocusedWindow() == tillId; })) << "the window that had it gets it back";
}

TEST_F(WindowRoom, ADialogOverTheFormKeepsTheFocus) {
  OtherClient till;
  ASSERT_TRUE(till.Ok());
  const xcb_window_t w = till.Window(true);
  QWidget form;
  Shown shown(&form);
  ASSERT_TRUE(shown.Exposed());
  ASSERT_TRUE(WaitFor([&] { return FocusedWindow() == Id(form); }));
  QDialog dialog;
  Shown over(&dialog);
  ASSERT_TRUE(over.Exposed());
  EXPECT_TRUE(WaitFor([&] { return FocusedWindow() == Id(dialog); })) << "the dialog takes the focus";
  // The till's focus proxy takes it: it comes back to the dialog, never to the form under it.
  bool formFocused = false;
  const QMetaObject::Connection watch = QObject::connect(
      qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) { formFocused |= now == form.windowHandle(); });
  till.Focus(w);
  EXPECT_TRUE(WaitFor([&] { return FocusedWindow() == Id(dialog); })) << "back to the dialog";
  QTest::qWait(300);
  QObject::disconnect(watch);
  EXPECT_EQ(FocusedWindow(), Id(dialog));
  EXPECT_FALSE(formFocused) << "the form under the dialog took the focus";
}

TEST_F(WindowRoom, TheErrorBoxKeepsItsTitleWhenTheOwnerHasNone) {
  QWidget form;  // no title
  Shown shown(&form);
  ASSERT_TRUE(shown.Exposed());
  QString title = "nenhum";
  QTimer::singleShot(0, [&] {
    WaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      box->reject();
    }
  });
  ShowException(Exception(AnsiString::FromUtf8("falhou")));
  EXPECT_EQ(title, QStringLiteral("Erro"));
}
}  // namespace
