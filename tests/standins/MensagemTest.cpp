/*
 * Checks Mensagem along both of its ways: handed to a presenter the host has set, or shown in its
 * own modal dialog when none is set. A presenter stays set after a test ends, so the fixtures
 * clear it in TearDown, and the dialog tests depend on that. Mensagem does not return while its
 * dialog is open, so a dialog test first schedules its checks and key presses with WhenOpen and
 * then calls Mensagem; the dialog's own event loop runs them. The return value is compared after
 * that, once the action or the countdown has closed the dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "_cmn/MensagemPresenter.h"
#include "host/Mensagem.h"
#include "host/TBlendedBitBtn.h"
#include "rtl/Exception.h"

namespace {

AnsiString U(const char* utf8) {
  return AnsiString::FromUtf8(utf8);
}

// A host presenter that records every call and answers as told.
class RecordingPresenter : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds this fixture's `this`, so it must not stay installed once the test is over:
    // TearDown takes it out before the fixture is destroyed.
    SetMensagemPresenter([this](const MensagemArgs& args) {
      // Recorded before the throw, so a call that raises still counts, and copied, so the tests
      // can read it after Mensagem has returned.
      calls.push_back(args);
      if (raise) throw Exception("presenter falhou");
      return answer;
    });
  }
  void TearDown() override { SetMensagemPresenter({}); }

  std::vector<MensagemArgs> calls;
  bool answer = true;
  bool raise = false;
};

TEST_F(RecordingPresenter, SeesTheNineArgumentsExactly) {
  int dataSet = 0;
  // A made-up address that is only compared, never followed: it shows that the pointer arrives
  // unchanged without the need for a real data set.
  auto* dados = reinterpret_cast<TClientDataSet*>(&dataSet);
  answer = false;
  // Neighbouring arguments differ, "N" next to "S" for one, so two of them swapped on the way
  // would show.
  const bool result = Mensagem(U("Texto çã"), "Detalhe", "N", "S", tmPergunta, "padrao", U("Título"), 7, dados);
  EXPECT_FALSE(result);
  ASSERT_EQ(calls.size(), 1u);
  const MensagemArgs& a = calls[0];
  EXPECT_EQ(a.Texto, U("Texto çã"));
  EXPECT_EQ(a.Detalhe, AnsiString("Detalhe"));
  EXPECT_EQ(a.Bipe, AnsiString("N"));
  EXPECT_EQ(a.SimNao, AnsiString("S"));
  EXPECT_EQ(a.Tipo, tmPergunta);
  EXPECT_EQ(a.Padrao, AnsiString("padrao"));
  EXPECT_EQ(a.Titulo, U("Título"));
  EXPECT_EQ(a.Tempo, 7);
  EXPECT_EQ(a.Dados, dados);
}

TEST_F(RecordingPresenter, ItsAnswerIsMensagemsResult) {
  answer = true;
  EXPECT_TRUE(Mensagem("a", "", "N", "N", tmErro, "", "", 0, nullptr));
  answer = false;
  EXPECT_FALSE(Mensagem("b", "", "N", "N", tmErro, "", "", 0, nullptr));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Texto, AnsiString("b"));
  EXPECT_EQ(calls[1].Tipo, tmErro);
  EXPECT_EQ(calls[1].Dados, nullptr);
}

TEST_F(RecordingPresenter, ItsErrorReachesTheCaller) {
  raise = true;
  try {
    Mensagem("a", "", "N", "N", tmErro, "", "", 0, nullptr);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), AnsiString("presenter falhou"));
  }
}

struct BadCall {
  const char* name;
  // A plain integer, so a row can hold a kind outside TTipoMsg; the test casts it at the call.
  int32_t tipo;
  int32_t tempo;
  const char* mentions;
};

// Built on RecordingPresenter for its `calls`: an empty list afterwards shows the arguments were
// refused before the presenter was reached.
class MensagemRejects : public RecordingPresenter, public ::testing::WithParamInterface<BadCall> {};

TEST_P(MensagemRejects, BadArgumentsRaiseBeforeAnythingIsShown) {
  try {
    Mensagem("a", "", "N", "N", static_cast<TTipoMsg>(GetParam().tipo), "", "", GetParam().tempo, nullptr);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().ToUnicode().indexOf(QString::fromUtf8(GetParam().mentions)), -1) << e.what();
  }
  EXPECT_TRUE(calls.empty());
}

// Each row has one bad argument and the message must name that one: with tipo 1 and tempo -1 the
// text has to mention "tempo".
INSTANTIATE_TEST_SUITE_P(Arguments, MensagemRejects,
                         ::testing::Values(BadCall{"KindAboveError", 4, 0, "tipo"},
                                           BadCall{"NegativeKind", -1, 0, "tipo"},
                                           BadCall{"NegativeTime", 1, -1, "tempo"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Null when the dialog has no such button, which DialogKeys uses to check that a button is absent.
TBlendedBitBtn* Key(QDialog* dialog, const char* name) {
  return dialog->findChild<TBlendedBitBtn*>(QString::fromLatin1(name));
}

void Tap(TBlendedBitBtn* key) {
  ASSERT_NE(key, nullptr);
  QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
}

// The key goes to the dialog itself, not to the button with the focus, so what it does to that
// button is the dialog's doing.
void Press(QDialog* d, Qt::Key key) {
  QTest::keyClick(d, key);
}

// The built-in dialog, driven as an operator would: the action runs once the
// dialog is the active modal window.
class BuiltInDialog : public ::testing::Test {
 protected:
  void TearDown() override { SetMensagemPresenter({}); }

  // Runs `action` on the open dialog; unless `closes` is false, the action
  // must have closed it by the time it returns.
  static void WhenOpen(std::function<void(QDialog*)> action, bool closes = true) {
    // On the heap because it has to outlive this function: it ticks until the dialog is up, inside
    // the event loop that Mensagem runs. Call WhenOpen before Mensagem, or nothing will be there
    // to drive the dialog.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, closes] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Nothing to do yet; the next tick looks again. In DialogOwner the active modal widget is at
      // first the form, a plain QWidget, so the cast gives null and the poll waits for the real
      // dialog.
      if (!dialog) return;
      // Stopped first, so the action runs once: with `closes` false the dialog stays open, and a
      // running timer would start the action again 5 ms later.
      poll->stop();
      // Not a plain delete: this lambda is running from the timer's own signal and belongs to its
      // connection.
      poll->deleteLater();
      action(dialog);
      if (closes && dialog->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        // Lets Mensagem return, so a dialog that did not react fails its test and does not hang
        // the suite.
        dialog->done(QDialog::Rejected);
      }
    });
    poll->start();
  }
};

TEST_F(BuiltInDialog, IsABorderlessTouchSizedPanelShowingTextAndTitle) {
  bool seen = false;
  WhenOpen([&](QDialog* dialog) {
    // If Mensagem returned true without opening a dialog, none of the checks below would run; the
    // flag catches that.
    seen = true;
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_GE(dialog->width(), 480);
    auto* texto = dialog->findChild<QLabel*>("lblTexto");
    auto* titulo = dialog->findChild<QLabel*>("lblTitulo");
    auto* detalhe = dialog->findChild<QLabel*>("lblDetalhe");
    ASSERT_TRUE(texto && titulo && detalhe);
    EXPECT_EQ(texto->text(), QString::fromUtf8("Número de cartão inválido."));
    EXPECT_EQ(titulo->text(), QString::fromUtf8("Caixa 3"));
    EXPECT_TRUE(titulo->isVisible());
    EXPECT_FALSE(detalhe->isVisible());

    const QImage image = dialog->grab().toImage();
    const QColor edge(0xCC, 0x5B, 0x2C);
    // Columns 0 and 1 must have the edge colour and column 3 must be white, so the left border is
    // two or three pixels wide.
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), edge);
    EXPECT_EQ(image.pixelColor(1, image.height() / 2), edge);
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0), edge);
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), edge);
    EXPECT_EQ(image.pixelColor(3, image.height() / 2), QColor(Qt::white));

    TBlendedBitBtn* ok = Key(dialog, "btnOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption(), AnsiString("OK"));
    EXPECT_GE(ok->height(), 48);
    EXPECT_EQ(ok->Shape(), Vcl::stRoundRect);
    EXPECT_EQ(ok->Brush()->Color(), 0x808080);
    Tap(ok);
  });
  EXPECT_TRUE(Mensagem(U("Número de cartão inválido."), "", "N", "N", tmErro, "", "Caixa 3", 0, nullptr));
  EXPECT_TRUE(seen);
}

// What a screen reader and the window system learn of the dialog: its
// title and name, its keys that take the focus (the default one holding it),
// and the window it belongs to.
struct OwnerRow {
  const char* name;
  const char* titulo;
  // "N" makes "Não" the default key; empty leaves that to "Sim".
  const char* padrao;
  const char* expectedTitle;
  const char* focusedKey;
};

std::ostream& operator<<(std::ostream& os, const OwnerRow& row) {
  return os << row.name;
}

class DialogOwner : public BuiltInDialog, public ::testing::WithParamInterface<OwnerRow> {};

TEST_P(DialogOwner, SitsOverTheModalWindowNamedByTheCapturesTitle) {
  QWidget form(nullptr, Qt::Dialog);
  form.setWindowTitle(QStringLiteral("Cliente fidelidade"));
  form.setWindowModality(Qt::ApplicationModal);
  form.show();
  // The form must be on screen before Mensagem is called, as it is the modal window the dialog has
  // to find as its owner. Showing it also creates its window handle, so the comparison below
  // cannot pass on two null pointers.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  WhenOpen([&](QDialog* dialog) {
    EXPECT_EQ(dialog->windowHandle()->transientParent(), form.windowHandle()) << "transient for the modal window";
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(GetParam().expectedTitle));
    EXPECT_EQ(dialog->accessibleName(), QString::fromUtf8(GetParam().expectedTitle));
    for (const char* name : {"btnSim", "btnNao"})
      EXPECT_TRUE(Key(dialog, name)->focusPolicy() & Qt::TabFocus) << name << " takes the focus";
    EXPECT_EQ(dialog->focusWidget(), Key(dialog, GetParam().focusedKey)) << "the default key holds the focus";
    EXPECT_TRUE(Key(dialog, GetParam().focusedKey)->property("default").toBool());
    Press(dialog, Qt::Key_Escape);
  });
  Mensagem(U("Deseja informar o CPF/CNPJ no PinPad?"), "", "N", "S", tmPergunta, GetParam().padrao,
           U(GetParam().titulo), 0, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Titles, DialogOwner,
                         ::testing::Values(OwnerRow{"TheCapturesTitle", "Caixa 3", "", "Caixa 3", "btnSim"},
                                           OwnerRow{"NoTitleTakesTheOwnersTitle", "", "", "Cliente fidelidade",
                                                    "btnSim"},
                                           OwnerRow{"DefaultNaoHoldsTheFocus", "Caixa 3", "N", "Caixa 3", "btnNao"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuiltInDialog, EmptyTitleShowsNoTitleLineAndDetailShowsUnderTheText) {
  WhenOpen([&](QDialog* dialog) {
    // The label is still there when the title is empty; it is hidden, not left out.
    EXPECT_FALSE(dialog->findChild<QLabel*>("lblTitulo")->isVisible());
    auto* detalhe = dialog->findChild<QLabel*>("lblDetalhe");
    EXPECT_TRUE(detalhe->isVisible());
    EXPECT_EQ(detalhe->text(), QStringLiteral("Status 1"));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  Mensagem("Texto", "Status 1", "N", "N", tmAviso, "", "", 0, nullptr);
}

struct KeysRow {
  const char* name;
  TTipoMsg tipo;
  const char* simNao;
  bool yesNo;  // "Sim" and "Não" rather than "OK"
};

class DialogKeys : public BuiltInDialog, public ::testing::WithParamInterface<KeysRow> {};

TEST_P(DialogKeys, KindAndArgumentFourChooseTheKeys) {
  WhenOpen([](QDialog* dialog) {
    const bool yesNo = GetParam().yesNo;
    EXPECT_EQ(Key(dialog, "btnSim") != nullptr, yesNo);
    EXPECT_EQ(Key(dialog, "btnNao") != nullptr, yesNo);
    EXPECT_EQ(Key(dialog, "btnOK") != nullptr, !yesNo);
    if (yesNo) {
      EXPECT_EQ(Key(dialog, "btnSim")->Caption(), AnsiString("Sim"));
      EXPECT_EQ(Key(dialog, "btnNao")->Caption(), U("Não"));
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  Mensagem("Texto", "", "N", GetParam().simNao, GetParam().tipo, "", "", 0, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DialogKeys,
                         ::testing::Values(KeysRow{"InformationShowsOk", tmInformacao, "N", false},
                                           KeysRow{"QuestionShowsSimNao", tmPergunta, "N", true},
                                           KeysRow{"WarningShowsOk", tmAviso, "N", false},
                                           KeysRow{"ErrorShowsOk", tmErro, "N", false},
                                           KeysRow{"ArgumentFourSAsksSimNaoOnAnError", tmErro, "S", true},
                                           KeysRow{"ArgumentFourLowerCaseSAsksToo", tmInformacao, "s", true},
                                           KeysRow{"EmptyArgumentFourKeepsOk", tmAviso, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerRow {
  const char* name;
  TTipoMsg tipo;
  const char* padrao;
  std::function<void(QDialog*)> act;
  bool expected;
};

std::ostream& operator<<(std::ostream& os, const AnswerRow& row) {
  return os << row.name;
}

class DialogAnswers : public BuiltInDialog, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(DialogAnswers, EnterEscAndTapsGiveTheAnswer) {
  WhenOpen(GetParam().act);
  EXPECT_EQ(Mensagem("Pergunta?", "", "N", "N", GetParam().tipo, GetParam().padrao, "", 0, nullptr),
            GetParam().expected);
}

// The same key can answer differently by kind: Esc gives false on a question, where it presses
// "Não", but true on an error, where it presses "OK". The rows with Tab and the arrows show that
// Enter and Space press the focused button, even when another is the default.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogAnswers,
    ::testing::Values(
        AnswerRow{"QuestionEnterPressesSim", tmPergunta, "", [](QDialog* d) { Press(d, Qt::Key_Return); }, true},
        AnswerRow{"QuestionKeypadEnterPressesSim", tmPergunta, "", [](QDialog* d) { Press(d, Qt::Key_Enter); }, true},
        AnswerRow{"QuestionEscPressesNao", tmPergunta, "", [](QDialog* d) { Press(d, Qt::Key_Escape); }, false},
        AnswerRow{"DefaultNaoMakesEnterPressNao", tmPergunta, "N", [](QDialog* d) { Press(d, Qt::Key_Return); }, false},
        AnswerRow{"QuestionTapOnSim", tmPergunta, "", [](QDialog* d) { Tap(Key(d, "btnSim")); }, true},
        AnswerRow{"QuestionTapOnNao", tmPergunta, "", [](QDialog* d) { Tap(Key(d, "btnNao")); }, false},
        AnswerRow{"ErrorEnterPressesOk", tmErro, "", [](QDialog* d) { Press(d, Qt::Key_Return); }, true},
        AnswerRow{"ErrorEscPressesOk", tmErro, "", [](QDialog* d) { Press(d, Qt::Key_Escape); }, true},
        AnswerRow{"ErrorTapOnOk", tmErro, "", [](QDialog* d) { Tap(Key(d, "btnOK")); }, true},
        AnswerRow{"WindowCloseRequestAnswersLikeEsc", tmPergunta, "", [](QDialog* d) { d->close(); }, false},
        AnswerRow{"SpacePressesTheFocusedDefaultKey", tmPergunta, "", [](QDialog* d) { Press(d, Qt::Key_Space); },
                  true},
        AnswerRow{"TabToNaoThenEnterPressesNao", tmPergunta, "",
                  [](QDialog* d) {
                    Press(d, Qt::Key_Tab);
                    Press(d, Qt::Key_Return);
                  },
                  false},
        AnswerRow{"RightArrowToNaoThenSpacePressesNao", tmPergunta, "",
                  [](QDialog* d) {
                    Press(d, Qt::Key_Right);
                    Press(d, Qt::Key_Space);
                  },
                  false},
        AnswerRow{"LeftArrowBackToSimThenEnterPressesSim", tmPergunta, "N",
                  [](QDialog* d) {
                    Press(d, Qt::Key_Left);
                    Press(d, Qt::Key_Return);
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuiltInDialog, OtherKeysAndRepeatsOfAHeldKeyLeaveItOpen) {
  WhenOpen([](QDialog* dialog) {
    QTest::keyClick(dialog, Qt::Key_A);
    QTest::keyClick(dialog, Qt::Key_5);
    // The last argument marks the event as an auto-repeat, which keyClick does not set. A Return
    // that is held down must not answer the question.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(dialog, &repeat);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(Mensagem("Pergunta?", "", "N", "S", tmPergunta, "", "", 0, nullptr));
}

struct TimeoutRow {
  const char* name;
  TTipoMsg tipo;
  const char* padrao;
  // Must not be empty: its first caption finds the key, and a Tempo of 0 is what the tests without
  // a countdown pass.
  std::vector<AnsiString> countdown;  // the default key's captions, one a second; Tempo is their count
  bool expected;
};

std::ostream& operator<<(std::ostream& os, const TimeoutRow& row) {
  return os << row.name;
}

class DialogTimeout : public BuiltInDialog, public ::testing::WithParamInterface<TimeoutRow> {};

TEST_P(DialogTimeout, CountsDownEachSecondThenClosesWithTheDefaultAnswer) {
  const std::vector<AnsiString>& countdown = GetParam().countdown;
  // Only a guard against hanging the suite if the dialog never closes.
  bool forced = false;
  std::vector<AnsiString> seen;
  QTimer watch;  // records each caption the counting key shows, while it exists
  // Turns null when the dialog and its button are destroyed, so a late tick of `watch` reads
  // nothing that is gone.
  QPointer<TBlendedBitBtn> key;
  WhenOpen(
      [&](QDialog* dialog) {
        // The button is known by its first caption, such as "Sim (2)", so this has to run before
        // the first second is over.
        for (auto* k : dialog->findChildren<TBlendedBitBtn*>())
          if (k->Caption() == countdown.front()) key = k;
        ASSERT_NE(key, nullptr) << "no key counting down";
        QObject::connect(&watch, &QTimer::timeout, [&] {
          // Many ticks see the same caption and only a change is stored, so two seconds give "Sim
          // (2)", "Sim (1)" and not an entry for every 10 ms.
          if (key && (seen.empty() || seen.back() != key->Caption())) seen.push_back(key->Caption());
        });
        watch.start(10);
      },
      false);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      // A forced close could still give the expected answer, so the flag is checked on its own.
      forced = true;
      d->done(QDialog::Rejected);
    }
  });
  guard.start(60000);
  // Tempo is the number of captions, 2 for the row "Sim (2)", "Sim (1)", and no key is pressed:
  // the dialog has to close by itself.
  const bool result = Mensagem("Texto", "", "N", "N", GetParam().tipo, GetParam().padrao, "",
                               static_cast<int32_t>(countdown.size()), nullptr);
  watch.stop();
  EXPECT_FALSE(forced);
  // An exact match also refuses a last "Sim (0)", which would show as one entry too many.
  EXPECT_EQ(seen, countdown) << "one caption a second, and none after the last";
  EXPECT_EQ(result, GetParam().expected);
}

// The default key both counts down and gives the answer: "Não" as default ends in false, the
// others in true.
INSTANTIATE_TEST_SUITE_P(
    Seconds, DialogTimeout,
    ::testing::Values(TimeoutRow{"QuestionDefaultsToSim", tmPergunta, "", {"Sim (1)"}, true},
                      TimeoutRow{"QuestionWithDefaultNao", tmPergunta, "N", {AnsiString::FromUtf8("Não (1)")}, false},
                      TimeoutRow{"ErrorClosesWithOk", tmErro, "", {"OK (1)"}, true},
                      TimeoutRow{"TwoSecondsShowTwoThenOne", tmPergunta, "", {"Sim (2)", "Sim (1)"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
