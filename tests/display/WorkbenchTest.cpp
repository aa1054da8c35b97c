// The till's window on a real display: settings chosen in its fields, a
// capture run with its button, and the log it shows, line for line what the
// scripted run of the window's own command line prints.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>

#include "CaptureLogView.h"
#include "CommandLineView.h"
#include "TillWindow.h"
#include "X11Tools.h"
#include "host/TBlendedBitBtn.h"
#include "vcl/TForm.h"

namespace {
using Stream = CaptureLog::Stream;

class Workbench : public ::testing::Test {
 public:
  void SetUp() override {
    // RTLD_NOW resolves the package's functions here, so one that is missing fails this load with
    // dlerror's text instead of failing in the middle of a capture. RTLD_LOCAL keeps its symbols
    // out of the global scope, hence the dlsym on this handle.
    package_ = dlopen(MOX_PACKAGE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(package_, nullptr) << dlerror();
    cria_ = reinterpret_cast<CriaDadosRuvoFn>(dlsym(package_, "CriaDadosRuvo"));
    ASSERT_NE(cria_, nullptr);
    std::string error;
    // An empty argument list gives the window its starting settings; each test then changes only
    // what it names.
    window_ = std::make_unique<TillWindow>(cria_, package_, *ParseTillOptions({}, error), TILL_PATH);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Returns the first W whose accessible name, or whose text without the & of its shortcut, equals
  // the name. When none matches it records a failure and returns null, so the helpers check the
  // pointer before using it.
  template <typename W>
  W* Find(const QString& name) {
    for (W* w : window_->findChildren<W*>())
      if (w->accessibleName() == name || w->property("text").toString().remove('&') == name) return w;
    ADD_FAILURE() << "no field " << name.toStdString();
    return nullptr;
  }

  // Picks the first item that starts with the given text, so "0 —" is enough to choose a status
  // without its full wording.
  void Choose(const QString& combo, const QString& startOfItem) {
    QComboBox* box = Find<QComboBox>(combo);
    ASSERT_NE(box, nullptr);
    const int i = box->findText(startOfItem, Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << startOfItem.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user;
    // without this line, code listening for that signal would not hear of the choice.
    emit box->activated(i);
  }
  // Replaces the field's text key by key, so validators and the textEdited signal act as they do
  // for a person typing.
  void Type(const QString& field, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(field);
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  void Press(const QString& button) {
    QAbstractButton* b = Find<QAbstractButton>(button);
    ASSERT_NE(b, nullptr);
    // A simulated click on a disabled button does nothing, and the test would go on with the wrong
    // settings; this stops the helper with the button's name.
    ASSERT_TRUE(b->isEnabled()) << button.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // Runs a capture with the button; `onModal` handles each dialog or form
  // shown on the way, once, and anything it leaves open is closed with Esc.
  // Each runs from a timer of its own, so the poll goes on inside the
  // dialogs a handler opens.
  void Capture(std::function<void(QWidget&)> onModal = nullptr, const std::function<void()>& start = nullptr) {
    QTimer poll;
    QList<QPointer<QWidget>> handled;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || handled.contains(modal)) return;
      handled << modal;
      QTimer::singleShot(0, modal, [modal, &onModal] {
        if (onModal) onModal(*modal);
        if (modal->isVisible()) QTest::keyClick(modal, Qt::Key_Escape);
      });
    });
    poll.start(20);
    if (!start) return Press(QStringLiteral("Identificar cliente"));
    // A start that returns before the capture ends (a shortcut's delayed click): wait for it.
    bool ended = false;
    auto* key = Find<QPushButton>(QStringLiteral("Identificar cliente"));
    const QMetaObject::Connection done = QObject::connect(key, &QPushButton::clicked, [&] { ended = true; });
    start();
    for (int i = 0; i < 500 && !ended; ++i) QTest::qWait(20);
    QObject::disconnect(done);
  }

  // The lines of one stream in the form a scripted run prints them; Shown gives the Portuguese
  // text on screen instead.
  QStringList Log(Stream stream) { return window_->findChild<CaptureLogView*>()->Lines(stream); }
  QString Shown() { return window_->findChild<CaptureLogView*>()->Text(); }

  // The window's command line, `extra` added, run as a scripted till:
  // what it prints must be the window's log, stream by stream.
  void ExpectScriptedRunPrintsTheLog(const QString& extra = QString()) {
    // Keys typed on the form are not part of the window's command, so a test that typed some
    // passes them in `extra` as --keys.
    const QString command = window_->findChild<CommandLineView*>()->Command() + extra;
    QProcess till;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child opens nothing on the real display, so it cannot take the focus from the window
    // under test.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    till.setProcessEnvironment(env);
    // Run through the shell because the command is one quoted line, as a person would paste it
    // into a terminal.
    till.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    ASSERT_TRUE(till.waitForFinished(60000)) << command.toStdString();
    auto lines = [](const QByteArray& out) {
      QStringList kept;
      // Qt's own QStandardPaths warnings depend on the environment and are not the till's output.
      for (const QString& line : QString::fromUtf8(out).split('\n'))
        if (!line.startsWith(QStringLiteral("QStandardPaths"))) kept << line;
      // Drops only the empty piece after the final newline. Output "\n" splits into two empty
      // strings and keeps one, which matches a capture that returned an empty text; no output at
      // all gives an empty list.
      if (!kept.isEmpty() && kept.back().isEmpty()) kept.removeLast();
      return kept;
    };
    EXPECT_EQ(lines(till.readAllStandardError()), Log(Stream::Err)) << command.toStdString();
    EXPECT_EQ(lines(till.readAllStandardOutput()), Log(Stream::Out)) << command.toStdString();
  }

  // Also called by hand between the error cases. Resetting an empty pointer does nothing, so it
  // may follow a SetUp that stopped early.
  void TearDown() override { window_.reset(); }

  void* package_ = nullptr;
  CriaDadosRuvoFn cria_ = nullptr;
  std::unique_ptr<TillWindow> window_;
};

const QString kQuestion = QStringLiteral("dialog: Deseja informar o CPF/CNPJ no PinPad?");
// The 3 and 4 at the end are values 8 and 9 as the first test types them; a later test cuts off
// these four characters to put its own values there.
const QString kBusyOn = QStringLiteral("busy on:         Aguardando digitação do CPF/CNPJ no PinPad...|3|4");
// Five texts and a number joined by bars: value 12 comes first, value 16 fifth, and the three
// between them are empty.
const QString kPinpad = QStringLiteral("pinpad: loja 12||||porta|0");

TEST_F(Workbench, PinpadStatusZeroReturnsItsTextWithNoForm) {
  Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
  Type(QStringLiteral("Valor 8"), QStringLiteral("3"));
  Type(QStringLiteral("Valor 9"), QStringLiteral("4"));
  Type(QStringLiteral("Valor 12"), QStringLiteral("loja 12"));
  Type(QStringLiteral("Valor 16"), QStringLiteral("porta"));
  Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
  Press(QStringLiteral("Responder com o status"));
  Choose(QStringLiteral("Status do PinPad"), QStringLiteral("0 —"));
  Type(QStringLiteral("Texto devolvido pelo PinPad"), QStringLiteral("52998224725"));
  bool formShown = false;
  Capture([&](QWidget& modal) { formShown = formShown || dynamic_cast<TForm*>(&modal); });
  EXPECT_FALSE(formShown);
  EXPECT_EQ(Log(Stream::Err),
            QStringList({kQuestion, kBusyOn, kPinpad, QStringLiteral("pinpad returned: 0|52998224725"),
                         QStringLiteral("busy off")}));
  EXPECT_EQ(Log(Stream::Out), QStringList{QStringLiteral("52998224725")});
  ExpectScriptedRunPrintsTheLog();
}

TEST_F(Workbench, AFailureStatusShowsItsDialogThenTheFormTakesOver) {
  Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
  Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
  Press(QStringLiteral("Responder com o status"));
  Choose(QStringLiteral("Status do PinPad"), QStringLiteral("8 —"));
  Type(QStringLiteral("Texto devolvido pelo PinPad"), QStringLiteral("52998224725"));
  QStringList shown;
  Capture([&](QWidget& modal) {
    if (auto* form = dynamic_cast<TForm*>(&modal)) {
      shown << QStringLiteral("form");
      QTest::keyClicks(form, QStringLiteral("11222333000181"));
      QTest::keyClick(form, Qt::Key_Return);
    } else if (modal.metaObject()->className() == QByteArray("TMensagemDialog")) {
      shown << QStringLiteral("dialog");
      QTest::keyClick(&modal, Qt::Key_Return);
    }
  });
  EXPECT_EQ(shown, QStringList({QStringLiteral("dialog"), QStringLiteral("form")}));
  EXPECT_EQ(Log(Stream::Err).mid(3),
            QStringList({QStringLiteral("pinpad returned: 8|52998224725"), QStringLiteral("busy off"),
                         QStringLiteral("dialog: O TEF não está habilitado neste caixa."),
                         QStringLiteral("form takes over")}));
  EXPECT_EQ(Log(Stream::Out), QStringList{QStringLiteral("11222333000181")});
  ExpectScriptedRunPrintsTheLog(QStringLiteral(" --keys '11222333000181{Enter}'"));
}

// The reports dialog opens while the F1 key click is still being handled. The poll finds it there
// and closes it with Esc; only then does the click return, and the form gets its own Esc.
TEST_F(Workbench, F1OnTheFormAsksForTheFiscalReports) {
  QStringList shown;
  Capture([&](QWidget& modal) {
    shown << modal.metaObject()->className();
    if (auto* form = dynamic_cast<TForm*>(&modal)) QTest::keyClick(form, Qt::Key_F1);
  });
  EXPECT_EQ(shown, QStringList({QStringLiteral("TfrmDadosRuvo"), QStringLiteral("FiscalReportsDialog")}));
  EXPECT_EQ(Log(Stream::Err), QStringList{QStringLiteral("fiscal reports")});
  EXPECT_EQ(Log(Stream::Out), QStringList{QString()}) << "Esc left the form with nothing";
  ExpectScriptedRunPrintsTheLog(QStringLiteral(" --keys '{F1}{Esc}'"));
}

// The demo till full screen under the window manager: the form belongs to
// the till's window, takes the focus itself, and a tap on the till while it
// shows neither raises the till nor reaches it; every key reaches the form.
TEST_F(Workbench, TheFormStaysAboveTheFullScreenTillAndKeepsTheKeysAfterATap) {
  window_->showFullScreen();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QWindow* owner = nullptr;
  std::string focusAfterTap, formId;
  unsigned long topAfterTap = 0;
  Capture([&](QWidget& modal) {
    auto* form = dynamic_cast<TForm*>(&modal);
    if (!form) return;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    owner = form->windowHandle()->transientParent();
    formId = std::to_string(form->winId());
    for (int i = 0; i < 100 && FocusedWindow() != formId; ++i) QTest::qWait(20);
    Xdotool("mousemove 5 5 click 1");  // the till's window, outside the form
    QTest::qWait(300);
    focusAfterTap = FocusedWindow();
    const auto stacking = Stacking();
    topAfterTap = stacking.empty() ? 0 : stacking.back();
    Xdotool("type --delay 15 11222333000181");
    Xdotool("key Return");
    for (int i = 0; i < 200 && form->isVisible(); ++i) QTest::qWait(10);
  });
  QTest::qWait(300);
  EXPECT_EQ(owner, window_->windowHandle()) << "transient for the till's window";
  EXPECT_EQ(focusAfterTap, formId) << "the form keeps the focus after the tap";
  EXPECT_EQ(std::to_string(topAfterTap), formId) << "and stays the top window";
  EXPECT_EQ(Log(Stream::Out), QStringList{QStringLiteral("11222333000181")}) << "every key reached the form";
}

// The PIN-pad window keyed with its buttons or the keyboard: one '*' per
// digit, Corrige/Backspace takes one back, Entra/Enter returns status 0 and
// the digits, Anula returns 5 and the form takes over.
TEST_F(Workbench, ThePinpadWindowReturnsWhatIsKeyedOnIt) {
  struct Case {
    const char* name;
    QStringList keys;  // a digit, "Corrige", "Entra", "Anula"; keyboard: Backspace, Enter, Esc
    bool keyboard;
    QStringList shownAfterEach;  // the display after each key but the last
    QStringList tail;            // the log from the PIN pad's return on
    QString returned;
  };
  const Case cases[] = {
      {"buttons",
       {"5", "2", "9", "Corrige", "9", "9", "8", "2", "2", "4", "7", "2", "5", "Entra"},
       false,
       {"*", "**", "***", "**", "***"},
       {"pinpad returned: 0|52998224725", "busy off"},
       "52998224725"},
      {"keyboard",
       {"5", "2", "9", "Backspace", "9", "9", "8", "2", "2", "4", "7", "2", "5", "Enter"},
       true,
       {"*", "**", "***", "**", "***"},
       {"pinpad returned: 0|52998224725", "busy off"},
       "52998224725"},
      {"Anula hands over to the form",
       {"5", "2", "Anula"},
       false,
       {"*", "**"},
       {"pinpad returned: 5|52", "busy off", "form takes over"},
       "11222333000181"},
      {"Esc is Anula",
       {"5", "Esc"},
       true,
       {"*"},
       {"pinpad returned: 5|5", "busy off", "form takes over"},
       "11222333000181"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
    Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
    Press(QStringLiteral("Abrir a janela do PinPad"));
    QStringList shown;
    Capture([&](QWidget& modal) {
      if (auto* form = dynamic_cast<TForm*>(&modal)) {
        QTest::keyClicks(form, QStringLiteral("11222333000181"));
        QTest::keyClick(form, Qt::Key_Return);
        return;
      }
      if (modal.metaObject()->className() == QByteArray("TMensagemDialog"))
        return QTest::keyClick(&modal, Qt::Key_Return);
      if (modal.metaObject()->className() != QByteArray("PinpadWindow")) return;
      auto* display = modal.findChild<QLabel*>();
      for (QLabel* l : modal.findChildren<QLabel*>())
        if (l->accessibleName() == QStringLiteral("Visor do PinPad")) display = l;
      for (int i = 0; i < c.keys.size(); ++i) {
        const QString& key = c.keys[i];
        if (!c.keyboard) {
          for (QPushButton* b : modal.findChildren<QPushButton*>())
            if (b->text() == key) QTest::mouseClick(b, Qt::LeftButton);
        } else if (key.size() == 1) {
          QTest::keyClick(&modal, key[0].toLatin1());
        } else {
          QTest::keyClick(&modal, key == QStringLiteral("Backspace") ? Qt::Key_Backspace
                                  : key == QStringLiteral("Enter")   ? Qt::Key_Return
                                                                     : Qt::Key_Escape);
        }
        if (i < c.shownAfterEach.size()) shown << display->text();
      }
    });
    EXPECT_EQ(shown, c.shownAfterEach);
    const QStringList log = Log(Stream::Err);
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(
        log.mid(0, 3),
        QStringList({kQuestion, QStringLiteral("busy on:         Aguardando digitação do CPF/CNPJ no PinPad...|0|0"),
                     QStringLiteral("pinpad: |||||0")}));
    EXPECT_EQ(log.mid(3), c.tail);
    EXPECT_EQ(Log(Stream::Out), QStringList{c.returned});
  }
}

// Two PIN-pad captures in a row, as docs/workbench.png shows them: Anula,
// then the form; then digits keyed, seen masked while the window is open,
// and Entra. MOX_WORKBENCH_SCREENSHOT=FILE keeps the screen at that moment.
TEST_F(Workbench, APinpadWindowOverTheLogOfAnEarlierCapture) {
  Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
  Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
  Type(QStringLiteral("Valor 12"), QStringLiteral("loja 12"));
  Press(QStringLiteral("Abrir a janela do PinPad"));
  QString connection;
  Capture([&](QWidget& modal) {
    if (auto* form = dynamic_cast<TForm*>(&modal)) {
      QTest::keyClicks(form, QStringLiteral("6298970123456784"));
      QTest::keyClick(form, Qt::Key_Return);
    } else if (modal.metaObject()->className() == QByteArray("PinpadWindow")) {
      for (QLabel* l : modal.findChildren<QLabel*>())
        if (l->accessibleName() == QStringLiteral("Textos de conexão")) connection = l->text();
      QTest::keyClick(&modal, Qt::Key_Escape);
    }
  });
  EXPECT_TRUE(connection.startsWith(QStringLiteral("Texto 1 (valor 12): «loja 12»\nTexto 2 (valor 13): «»")))
      << connection.toStdString();
  QString shown;
  Capture([&](QWidget& modal) {
    if (modal.metaObject()->className() != QByteArray("PinpadWindow")) return;
    QTest::keyClicks(&modal, QStringLiteral("52998"));
    for (QLabel* l : modal.findChildren<QLabel*>())
      if (l->accessibleName() == QStringLiteral("Visor do PinPad")) shown = l->text();
    if (const char* file = std::getenv("MOX_WORKBENCH_SCREENSHOT")) {
      // The PIN pad over the host's values, the log from the earlier capture's
      // return on: the mask, the statuses and the hand-over in one picture.
      modal.move(window_->geometry().topLeft() + QPoint(40, 120));
      auto* log = window_->findChild<CaptureLogView*>()->findChild<QTextEdit*>();
      log->moveCursor(QTextCursor::Start);
      if (log->find(QStringLiteral("PinPad devolveu o status 5"))) {
        QScrollBar* bar = log->verticalScrollBar();
        QTextCursor at = log->textCursor();
        at.clearSelection();
        log->setTextCursor(at);
        bar->setValue(bar->value() + log->cursorRect().top() - 4);
      }
      QTest::qWait(300);  // the window manager's frame and the last repaint
      modal.screen()->grabWindow(0).save(QString::fromLocal8Bit(file));
    }
    QTest::keyClicks(&modal, QStringLiteral("224725"));
    QTest::keyClick(&modal, Qt::Key_Return);
  });
  EXPECT_EQ(shown, QStringLiteral("*****"));
  EXPECT_EQ(Log(Stream::Out), QStringList({QStringLiteral("6298970123456784"), QStringLiteral("52998224725")}));
  const QString text = Shown();
  for (const char* line : {"PinPad devolveu o status 5 e o texto «»", "O formulário assume a captura",
                           "PinPad devolveu o status 0 e o texto «52998224725»"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
}

// Errors that reach the till: its log ends with the error and its class.
TEST_F(Workbench, ErrorsReachingTheTillEndTheLogWithTheirClass) {
  struct Case {
    const char* name;
    std::function<void(Workbench&)> set;
    // Compared as a prefix, so the cast error's case fixes the class and leaves the message open.
    QString lastLine;
  };
  const Case cases[] = {
      {"the PIN pad raises",
       [](Workbench& w) {
         w.Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
         w.Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
         w.Press(QStringLiteral("Simular um erro"));
         w.Type(QStringLiteral("Mensagem do erro do PinPad"), QStringLiteral("PinPad desconectado"));
       },
       QStringLiteral("error: Exception: PinPad desconectado")},
      {"a value that does not convert",
       [](Workbench& w) {
         w.Choose(QStringLiteral("Tipo do valor 8"), QStringLiteral("texto"));
         w.Type(QStringLiteral("Valor 8"), QStringLiteral("abc"));
       },
       QStringLiteral("error: EVariantTypeCastError: ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case: otherwise the PIN pad error set by the first case would still
    // be in force in the second and hide the conversion error.
    TearDown();
    SetUp();
    c.set(*this);
    Capture();
    ASSERT_FALSE(Log(Stream::Err).isEmpty());
    EXPECT_TRUE(Log(Stream::Err).back().startsWith(c.lastLine)) << Log(Stream::Err).back().toStdString();
    // An error returns nothing, not even the empty line that leaving with Esc writes.
    EXPECT_TRUE(Log(Stream::Out).isEmpty());
    ExpectScriptedRunPrintsTheLog();
  }
}

TEST_F(Workbench, AValueThatDoesNotReadAsItsKindIsMarkedAndNeverPassedOn) {
  Choose(QStringLiteral("Tipo do valor 9"), QStringLiteral("inteiro"));
  Type(QStringLiteral("Valor 9"), QStringLiteral("4294967296"));
  QAbstractButton* capture = Find<QAbstractButton>(QStringLiteral("Identificar cliente"));
  EXPECT_FALSE(capture->isEnabled());
  EXPECT_TRUE(window_->findChild<CommandLineView*>()->Command().isEmpty());
  EXPECT_FALSE(Find<QLineEdit>(QStringLiteral("Valor 9"))->toolTip().isEmpty()) << "the field says why";
  Type(QStringLiteral("Valor 9"), QStringLiteral("-4"));
  EXPECT_TRUE(capture->isEnabled());
  EXPECT_TRUE(window_->findChild<CommandLineView*>()->Command().contains(QStringLiteral("--param 9=i:-4")));
}
// A till's screen is 1024 × 768 (the display these tests run on): the window
// and its frame fit it, and every control is on screen; the host's values
// scroll up and down, never sideways.
TEST_F(Workbench, FitsATillScreenWithEveryControlInView) {
  const QRect screen = window_->screen()->availableGeometry();
  ASSERT_EQ(window_->screen()->geometry().size(), QSize(1024, 768));
  EXPECT_LE(window_->minimumSizeHint().width(), 1000);
  EXPECT_LE(window_->minimumSizeHint().height(), 700);
  QTRY_VERIFY(window_->frameGeometry() != window_->geometry());  // the window manager's frame is on
  EXPECT_TRUE(screen.contains(window_->frameGeometry()))
      << "frame " << window_->frameGeometry().x() << "," << window_->frameGeometry().y() << " "
      << window_->frameGeometry().width() << "x" << window_->frameGeometry().height();
  auto* rows = window_->findChild<QScrollArea*>();
  ASSERT_NE(rows, nullptr);
  const QRect rowsView(rows->viewport()->mapToGlobal(QPoint(0, 0)), rows->viewport()->size());
  int checked = 0;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (!w->isVisible() ||
        !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
          qobject_cast<QSpinBox*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)))
      continue;
    if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QString name = w->accessibleName().isEmpty() ? w->property("text").toString() : w->accessibleName();
    if (rows->viewport()->isAncestorOf(w)) {
      EXPECT_GE(r.left(), rowsView.left()) << name.toStdString();
      EXPECT_LE(r.right(), rowsView.right()) << name.toStdString() << " is cut off at the right of the values";
    } else {
      EXPECT_TRUE(screen.contains(r)) << name.toStdString() << " is off screen";
    }
    ++checked;
  }
  EXPECT_GT(checked, 40) << "the host's 17 values and the window's own controls";
}

// At that size every choice of every list and every hint in an empty field
// reads whole: none is cut off at the field's edge.
TEST_F(Workbench, EveryChoiceAndHintReadsWhole) {
  int checked = 0;
  for (QComboBox* box : window_->findChildren<QComboBox*>()) {
    if (!box->isVisible()) continue;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i, ++checked)
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), field.width())
          << box->accessibleName().toStdString() << ": \"" << box->itemText(i).toStdString() << "\" is cut off";
  }
  for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
    if (!edit->isVisible() || edit->placeholderText().isEmpty()) continue;
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps 2 pixels each side of its text.
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->placeholderText()), room)
        << edit->accessibleName().toStdString() << ": \"" << edit->placeholderText().toStdString() << "\" is cut off";
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// The log in Portuguese: a heading for each capture (number, time, path), the
// module's texts in «» as passed, leading spaces and empty texts included.
TEST_F(Workbench, TheLogHeadsEachCaptureAndQuotesTheModulesTexts) {
  Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
  Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
  Press(QStringLiteral("Responder com o status"));
  Choose(QStringLiteral("Status do PinPad"), QStringLiteral("0 —"));
  Type(QStringLiteral("Texto devolvido pelo PinPad"), QStringLiteral("52998224725"));
  Capture();
  Choose(QStringLiteral("Caminho"), QStringLiteral("Formulário"));
  Capture([](QWidget& modal) {
    if (auto* form = dynamic_cast<TForm*>(&modal)) QTest::keyClick(form, Qt::Key_Escape);
  });
  const QStringList shown = Shown().split('\n', Qt::SkipEmptyParts);
  const QStringList expected = {
      QStringLiteral("^Captura 1 — \\d\\d:\\d\\d:\\d\\d — caminho: PinPad$"),
      QStringLiteral("^Diálogo: «Deseja informar o CPF/CNPJ no PinPad\\?»$"),
      QStringLiteral("^Resposta: Sim$"),
      QStringLiteral("^Indicador de espera ligado: «        Aguardando digitação do CPF/CNPJ no PinPad\\.\\.\\.», "
                     "valores 0 e 0$"),
      QStringLiteral("^PinPad chamado com os textos «», «», «», «», «» e o valor 0$"),
      QStringLiteral("^PinPad devolveu o status 0 e o texto «52998224725»$"),
      QStringLiteral("^Indicador de espera desligado$"),
      QStringLiteral("^Devolvido ao caixa: «52998224725»$"),
      QStringLiteral("^Captura 2 — \\d\\d:\\d\\d:\\d\\d — caminho: formulário$"),
      QStringLiteral("^Devolvido ao caixa: texto vazio «»$"),
  };
  ASSERT_EQ(shown.size(), expected.size()) << Shown().toStdString();
  for (int i = 0; i < shown.size(); ++i)
    EXPECT_TRUE(QRegularExpression(expected[i]).match(shown[i]).hasMatch()) << shown[i].toStdString();
  EXPECT_EQ(Log(Stream::Err).at(1), kBusyOn.left(kBusyOn.size() - 4) + QStringLiteral("|0|0"))
      << "the scripted lines stay as a scripted run prints them";
}

// The last line stays in view as the log grows, and when a problem line
// above it takes room from the log.
TEST_F(Workbench, TheLogKeepsItsLastLineInView) {
  // Each run opens the form and leaves it with Esc, adding lines until the log is taller than its
  // view.
  for (int i = 0; i < 12; ++i) Capture();
  auto* bar = window_->findChild<CaptureLogView*>()->findChild<QTextEdit*>()->verticalScrollBar();
  // Without a scroll range, value and maximum would both be 0 and the next check would prove
  // nothing.
  ASSERT_GT(bar->maximum(), 0) << "enough lines to scroll";
  EXPECT_EQ(bar->value(), bar->maximum());
  Choose(QStringLiteral("Tipo do valor 9"), QStringLiteral("inteiro"));
  Type(QStringLiteral("Valor 9"), QStringLiteral("x"));  // the problem line shows above the log
  QTest::qWait(50);
  EXPECT_EQ(bar->value(), bar->maximum());
  bar->setValue(0);  // a person scrolls up to read: the view stays there
  // A valid value removes the problem line and gives the log its room back; that resize must not
  // pull the view down to the end.
  Type(QStringLiteral("Valor 9"), QStringLiteral("4"));
  QTest::qWait(50);
  EXPECT_EQ(bar->value(), 0);
}

// A question answered on screen goes into the command line, so the scripted
// run takes the same path.
TEST_F(Workbench, TheCommandLineRecordsTheAnswerGivenOnScreen) {
  Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
  Press(QStringLiteral("Responder com o status"));
  Choose(QStringLiteral("Status do PinPad"), QStringLiteral("0 —"));
  Type(QStringLiteral("Texto devolvido pelo PinPad"), QStringLiteral("52998224725"));
  auto* command = window_->findChild<CommandLineView*>();
  EXPECT_FALSE(command->Command().contains(QStringLiteral("--answer")));
  Capture([](QWidget& modal) {
    if (auto* yes = modal.findChild<QWidget*>(QStringLiteral("btnSim"))) QTest::mouseClick(yes, Qt::LeftButton);
  });
  EXPECT_EQ(Log(Stream::Out), QStringList{QStringLiteral("52998224725")}) << "answered yes: the PIN pad's text";
  EXPECT_TRUE(command->Command().contains(QStringLiteral("--answer yes"))) << command->Command().toStdString();
  ExpectScriptedRunPrintsTheLog();
}

// The optional value 17 from the list editor: the form shows the entry
// grouped, the till gets it as typed. The window reads as a window.
TEST_F(Workbench, TheListEditorAsksForTheGroupedEntry) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window_.get())->role(), QAccessible::Window);
  QSpinBox* count = Find<QSpinBox>(QStringLiteral("Valores na lista"));
  ASSERT_NE(count, nullptr);
  count->setValue(18);
  Choose(QStringLiteral("Tipo do valor 17"), QStringLiteral("inteiro"));
  Type(QStringLiteral("Valor 17"), QStringLiteral("1"));
  QString shown;
  Capture([&](QWidget& modal) {
    if (auto* form = dynamic_cast<TForm*>(&modal)) {
      QTest::keyClicks(form, QStringLiteral("52998224725"));
      shown = dynamic_cast<TControl*>(form->FindComponent(AnsiString("lblClienteRuvo")))->Caption().ToUnicode();
      QTest::keyClick(form, Qt::Key_Return);
    }
  });
  EXPECT_EQ(shown, QStringLiteral("529.982.247-25"));
  EXPECT_EQ(Log(Stream::Out), QStringList{QStringLiteral("52998224725")});
  ExpectScriptedRunPrintsTheLog(QStringLiteral(" --keys '52998224725{Enter}'"));
}
// The optional value 18 from the list editor: the form in the high-contrast
// look, black keys where the default look has grey ones.
TEST_F(Workbench, TheListEditorAsksForHighContrast) {
  Find<QSpinBox>(QStringLiteral("Valores na lista"))->setValue(19);
  Type(QStringLiteral("Valor 18"), QStringLiteral("S"));
  TColor fill = clWhite;
  Capture([&](QWidget& modal) {
    if (auto* form = dynamic_cast<TForm*>(&modal)) {
      fill = dynamic_cast<TBlendedBitBtn*>(form->FindComponent(AnsiString("sbt1")))->Brush()->Color();
      QTest::keyClick(form, Qt::Key_Escape);
    }
  });
  EXPECT_EQ(fill, clBlack);
}
// Once the capture is over, the keyboard is back on the key that started it,
// whether the form was left with Esc or a question was answered over it.
TEST_F(Workbench, TheFocusReturnsToTheKeyThatStartedTheCapture) {
  QWidget* key = Find<QPushButton>(QStringLiteral("Identificar cliente"));
  for (const char* path : {"Formulário", "PinPad"}) {
    SCOPED_TRACE(path);
    Choose(QStringLiteral("Caminho"), QString::fromUtf8(path));
    Capture();
    for (int i = 0; i < 100 && QApplication::focusWidget() != key; ++i) QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), key) << "started with a click";
    // Started from the list with the key's shortcut, Alt+I.
    Find<QSpinBox>(QStringLiteral("Valores na lista"))->setFocus();
    Capture(nullptr, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier); });
    for (int i = 0; i < 100 && QApplication::focusWidget() != key; ++i) QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), key)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName().toStdString() : "none");
  }
}

// The PIN-pad window stands clear of the waiting text above it.
TEST_F(Workbench, ThePinpadWindowLeavesTheWaitingTextInView) {
  Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
  Choose(QStringLiteral("Pergunta do PinPad"), QStringLiteral("responder sim"));
  Press(QStringLiteral("Abrir a janela do PinPad"));
  QRect pinpad, waiting;
  Capture([&](QWidget& modal) {
    if (modal.metaObject()->className() != QByteArray("PinpadWindow")) return;
    (void)QTest::qWaitForWindowExposed(&modal);
    QTest::qWait(100);  // the window manager's placement
    pinpad = modal.frameGeometry();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->metaObject()->className() == QByteArray("BusyIndicator") && w->isVisible()) waiting = w->frameGeometry();
    QTest::keyClick(&modal, Qt::Key_Escape);
  });
  ASSERT_FALSE(waiting.isEmpty()) << "the waiting text shows";
  ASSERT_FALSE(pinpad.isEmpty());
  EXPECT_FALSE(pinpad.intersects(waiting)) << "PIN pad " << pinpad.y() << "+" << pinpad.height() << ", waiting text "
                                           << waiting.y() << "+" << waiting.height();
}

// The question's answer given on screen is in the window's log, after the
// question; the scripted lines stay as a scripted run prints them.
TEST_F(Workbench, TheLogSaysHowTheQuestionWasAnswered) {
  for (const char* key : {"btnSim", "btnNao"}) {
    SCOPED_TRACE(key);
    TearDown();
    SetUp();
    Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
    Press(QStringLiteral("Responder com o status"));
    Choose(QStringLiteral("Status do PinPad"), QStringLiteral("0 —"));
    Type(QStringLiteral("Texto devolvido pelo PinPad"), QStringLiteral("52998224725"));
    Capture([&](QWidget& modal) {
      if (auto* answer = modal.findChild<QWidget*>(QString::fromLatin1(key))) QTest::mouseClick(answer, Qt::LeftButton);
    });
    const QStringList shown = Shown().split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[1], QStringLiteral("Diálogo: «Deseja informar o CPF/CNPJ no PinPad?»"));
    EXPECT_EQ(shown[2],
              key == std::string("btnSim") ? QStringLiteral("Resposta: Sim") : QStringLiteral("Resposta: Não"));
    EXPECT_EQ(Log(Stream::Err).at(0), kQuestion);
    ExpectScriptedRunPrintsTheLog(key == std::string("btnSim") ? QString() : QStringLiteral(" --keys '{Esc}'"));
  }
}

// The controls under the log keep their place as the log fills, its scroll
// bar appears and the note under the command line changes (a question
// answered on screen shortens it), in a roomy window and in the smallest.
TEST_F(Workbench, TheLogKeepsTheControlsInPlaceAsItFills) {
  for (bool smallest : {false, true}) {
    SCOPED_TRACE(smallest ? "smallest" : "roomy");
    TearDown();
    SetUp();
    if (smallest) window_->resize(window_->minimumSizeHint());
    Choose(QStringLiteral("Caminho"), QStringLiteral("PinPad"));
    QTest::qWait(50);
    auto* command = window_->findChild<CommandLineView*>();
    auto* log = window_->findChild<CaptureLogView*>();
    auto* bar = log->findChild<QTextEdit*>()->verticalScrollBar();
    const QPoint commandAt = command->mapTo(window_.get(), QPoint());
    const QSize logSize = log->size();
    for (int i = 0; i < 12 && bar->maximum() == 0; ++i)
      Capture([](QWidget& modal) {
        if (auto* yes = modal.findChild<QWidget*>(QStringLiteral("btnSim"))) QTest::mouseClick(yes, Qt::LeftButton);
      });
    ASSERT_GT(bar->maximum(), 0) << "enough lines to scroll";
    QTest::qWait(50);
    EXPECT_EQ(command->mapTo(window_.get(), QPoint()), commandAt);
    EXPECT_EQ(log->size(), logSize);
  }
}
}  // namespace
