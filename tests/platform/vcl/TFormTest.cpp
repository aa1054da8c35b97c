#ifdef _WIN32
#include "WindowsLibrary.h"
#else
#include <dlfcn.h>
#endif
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "TTestForm.h"
#include "vcl/EventGuard.h"
#include "vcl/VclErrors.h"

namespace {

// Records what the guard shows instead of opening an error box.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetExceptionPresenter([this](const Exception& e) { shown.push_back(e.Message().ToUtf8()); });
  }
  void TearDown() override { SetExceptionPresenter(nullptr); }

  // Runs `script` once the form is showing modally; the script must end the display.
  int RunModal(TTestForm& form, std::function<void()> script) {
    QTimer::singleShot(0, [&form, script] {
      EXPECT_TRUE(form.isVisible());
      script();
      if (form.Modal()) form.Close();  // never hang a test on a failed script
    });
    return form.ShowModal();
  }

  std::vector<std::string> shown;
};

TEST_F(FormTest, ShowModalReturnsAfterCloseAndHidesTheForm) {
  TTestForm form;
  const int result = RunModal(form, [&] { form.Close(); });
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(RunModal(form, [&] { form.SetModalResult(mrOk); }), mrOk) << "a hidden form can be shown again";
}

TEST_F(FormTest, IsCentredOnTheScreen) {
  TTestForm form;
  RunModal(form, [&] {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.geometry().center(), screen.center());
  });
}

// A compositor sizes the window as it likes (a kiosk shell fills the
// screen); the form's own client area keeps its size and place within.
struct WindowSizeCase {
  const char* name;
  QSize window;
  QRect client;  // in the window
};

TEST_F(FormTest, AWindowLargerThanTheClientAreaShowsItCentredOnTheFormsColour) {
  const WindowSizeCase cases[] = {
      {"larger both ways", {400, 300}, {100, 90, 200, 120}},
      {"wider only", {300, 120}, {50, 0, 200, 120}},
      {"as given", {200, 120}, {0, 0, 200, 120}},
      {"smaller: the whole window, cut off", {150, 100}, {0, 0, 150, 100}},
  };
  TTestForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* frame = static_cast<TControl*>(form.FindComponent(AnsiString("Frame")));
  auto* title = static_cast<TControl*>(form.FindComponent(AnsiString("lblTitulo")));
  for (const WindowSizeCase& c : cases) {
    form.resize(c.window);  // as the window system does, not through the form
    EXPECT_EQ(form.size(), c.window) << c.name;
    EXPECT_EQ(frame->geometry(), c.client) << c.name << ": the alClient frame fills the client area";
    EXPECT_EQ(title->pos(), c.client.topLeft() + QPoint(10, 8)) << c.name << ": a control keeps its place in it";
    EXPECT_EQ(QPoint(title->Left(), title->Top()), QPoint(10, 8)) << c.name << ": and reports it unchanged";
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), c.client.size()) << c.name;
    const QImage shot = form.grab().toImage();
    if (c.client.left() > 0) {
      EXPECT_EQ(shot.pixelColor(2, shot.height() / 2), QColor(Qt::black)) << c.name << ": beside the client area";
      EXPECT_EQ(shot.pixelColor(c.client.left(), shot.height() / 2), QColor(0xCC, 0x5B, 0x2C))
          << c.name << ": the frame's edge";
    }
  }
  form.resize(400, 300);
  form.SetClientWidth(300);
  EXPECT_EQ(form.size(), QSize(300, 120)) << "a new client width asks for a window of the client area's size";
  EXPECT_EQ(frame->geometry(), QRect(0, 0, 300, 120));
  EXPECT_EQ(title->pos(), QPoint(10, 8));
}

TEST_F(FormTest, AHandlerThatAbortsIsSilentAndOneThatRaisesIsShownWhileTheFormStaysOpen) {
  TTestForm form;
  std::vector<bool> openAfter;
  form.onKeyDown = [](Word& key) {
    if (key == VK_RETURN) Abort();
    if (key == VK_F1) throw Exception(AnsiString::FromUtf8("falhou"));
  };
  RunModal(form, [&] {
    QTest::keyClick(&form, Qt::Key_Return);
    openAfter.push_back(form.isVisible());
    QTest::keyClick(&form, Qt::Key_F1);
    openAfter.push_back(form.isVisible());
    QTest::keyClick(&form, Qt::Key_1);
  });
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true}));
  EXPECT_EQ(shown, std::vector<std::string>{"falhou"});
  // Each key-down is followed by its key-press even when the key-down aborted.
  const std::vector<std::string> expected{"down:13:0", "press:13", "down:112:0", "down:49:0", "press:49"};
  EXPECT_EQ(std::vector<std::string>(form.calls.end() - 5, form.calls.end()), expected);
}

// What the guard shows for each kind of error a handler raises.
struct Raised {
  const char* name;
  std::function<void()> raise;
  std::vector<std::string> shown;
};

void PrintTo(const Raised& c, std::ostream* os) {
  *os << c.name;
}

class FormGuard : public FormTest, public ::testing::WithParamInterface<Raised> {};

TEST_P(FormGuard, ShowsTheErrorsOwnTextAndKeepsTheFormOpen) {
  TTestForm form;
  form.onKeyDown = [](Word& key) {
    if (key == VK_F1) GetParam().raise();
  };
  bool open = false;
  RunModal(form, [&] {
    QTest::keyClick(&form, Qt::Key_F1);
    open = form.isVisible();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FormGuard,
    ::testing::Values(Raised{"PlatformError",
                             [] { throw EConvertError(AnsiString::FromUtf8("valor inválido")); },
                             {"valor inválido"}},
                      Raised{"StandardError", [] { throw std::runtime_error("sem conexão"); }, {"sem conexão"}},
                      Raised{"StandardAllocationError", [] { throw std::bad_alloc(); }, {"std::bad_alloc"}},
                      Raised{"NotAnException", [] { throw 42; }, {"Erro desconhecido"}},
                      Raised{"SilentAbort", [] { Abort(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, AltF4ClosesUnlessTheKeyDownHandlerZeroesIt) {
  TTestForm form;
  form.onKeyDown = [](Word& key) {
    if (key == VK_F4) key = 0;
  };
  bool openAfter = false;
  RunModal(form, [&] {
    QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    openAfter = form.isVisible();
  });
  EXPECT_TRUE(openAfter);

  form.onKeyDown = nullptr;
  for (Qt::KeyboardModifiers mods : std::initializer_list<Qt::KeyboardModifiers>{
           Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::ControlModifier}) {
    bool closed = false;
    RunModal(form, [&] {
      QTest::keyClick(&form, Qt::Key_F4, mods);
      closed = form.ModalResult() != mrNone;
    });
    EXPECT_TRUE(closed) << "F4 with Alt held closes, whatever else is held";
  }
  bool closedByF4 = false;
  RunModal(form, [&] {
    QTest::keyClick(&form, Qt::Key_F4);
    closedByF4 = form.ModalResult() != mrNone;
  });
  EXPECT_FALSE(closedByF4);
}

TEST_F(FormTest, AWindowSystemCloseRequestIsTheAltF4KeyDown) {
  TTestForm form;
  form.onKeyDown = [](Word& key) {
    if (key == VK_F4) key = 0;
  };
  bool openAfter = false;
  RunModal(form, [&] {
    form.close();  // what a window manager's close button or Alt+F4 sends
    openAfter = form.isVisible();
  });
  EXPECT_TRUE(openAfter);
  EXPECT_NE(std::find(form.calls.begin(), form.calls.end(), "down:115:2"), form.calls.end());

  form.onKeyDown = nullptr;
  bool closed = false;
  RunModal(form, [&] {
    form.close();
    closed = form.ModalResult() != mrNone;
  });
  EXPECT_TRUE(closed);
}

// Qt's own step when the session manager asks the application to commit its
// data before the session ends (what the xcb platform's session manager
// calls); private to Qt, so reached by its exported name.
bool CommitDataAsTheSessionEnds() {
  struct Data : QObject {
    static QObjectData* Of(QObject* o) { return (o->*(&Data::d_ptr)).data(); }
  };
  using CommitData = void (*)(QObjectData*);
  auto commit = reinterpret_cast<CommitData>(dlsym(RTLD_DEFAULT, "_ZN22QGuiApplicationPrivate10commitDataEv"));
  if (!commit) return false;
  commit(Data::Of(QCoreApplication::instance()));
  return true;
}

TEST_F(FormTest, TheSessionEndingClosesAFormThatRefusesTheWindowSystemsClose) {
  TTestForm form;
  form.onKeyDown = [](Word& key) {
    if (key == VK_F4) key = 0;
  };
  // A till told that the session ends closes its windows; a form that refused
  // would cancel the logout.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form, [&form] { form.close(); });
  bool committed = false, closed = false;
  const int result = RunModal(form, [&] {
    committed = CommitDataAsTheSessionEnds();
    closed = !form.isVisible();
  });
  ASSERT_TRUE(committed) << "Qt 6's QGuiApplicationPrivate::commitData";
  EXPECT_TRUE(closed);
  EXPECT_EQ(result, mrCancel);
}

TEST_F(FormTest, ShowModalOfAShowingFormIsAnError) {
  TTestForm form;
  bool raised = false;
  RunModal(form, [&] {
    try {
      form.ShowModal();
    } catch (const EInvalidOperation&) {
      raised = true;
    }
  });
  EXPECT_TRUE(raised);
}

TEST_F(FormTest, ControlsNeverTakeTheFocus) {
  TTestForm form;
  for (int i = 0; i < form.ComponentCount(); ++i)
    EXPECT_EQ(static_cast<TControl*>(form.Components(i))->focusPolicy(), Qt::NoFocus);
}

TEST_F(FormTest, DestroyingTheFormDestroysWhatItOwns) {
  auto* form = new TTestForm;
  QPointer<QWidget> label = static_cast<TLabel*>(form->Components(1));
  delete form;
  EXPECT_TRUE(label.isNull());
}

}  // namespace

namespace {
// Leaving the application's loops cannot be undone in-process: this test stays
// last among those that show a form (ctest runs each test on its own anyway).
TEST(FormQuit, TheApplicationQuittingEndsTheDisplayAsACancel) {
  TTestForm form;
  int result = -1;
  // A host's own loop runs, a capture shows the form, and the host leaves
  // its loop (exit ends every loop at once; quit would first ask the windows).
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    result = form.ShowModal();
  });
  QCoreApplication::exec();
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(form.isVisible());
}
}  // namespace
