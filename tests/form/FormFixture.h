/*
 * Supplies the base class on which the form tests build: it creates the form, feeds it Qt mouse
 * and key events and reads the result back from its captions. The presenters, RelFiscais and the
 * Caps Lock toggle live outside the fixture, so SetUp installs them and TearDown puts them back
 * for the next test. The installed lambdas hold a pointer to the fixture and must not outlive it.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <functional>

#include <string>
#include <vector>

#include "_cmn/MensagemPresenter.h"
#include "_cmn/TradTranslator.h"
#include "form/TfrmDadosRuvo.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "vcl/EventGuard.h"
#include "vcl/Keyboard.h"

// A fresh capture form per test, reset as for a capture, with a recording
// dialog presenter and recording host procedures.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMensagemPresenter([this](const MensagemArgs& m) {
      dialogs.push_back(m);
      // Every dialog gets the same reply, false unless a test changes answer beforehand.
      return answer;
    });
    SetExceptionPresenter([this](const Exception& e) { errors.push_back(e.Message().ToUtf8()); });
    RelFiscais = [this](TComponent* form, TObject* sender, Word& key) { fiscal.push_back({form, sender, key}); };
    // The toggle is fixed before the form exists, so that its first captions do not depend on an
    // earlier state.
    SetCapsLockToggle(false);
    form = new TfrmDadosRuvo(nullptr);
    Reset();
  }

  void TearDown() override {
    delete form;
    SetMensagemPresenter(nullptr);
    SetExceptionPresenter(nullptr);
    RelFiscais = nullptr;
    SetCapsLockToggle(false);
  }

  void Reset(const char* title = "Identifica\xE7\xE3o") {
    // The second argument of InicializaForm is the highest index, not the count: 17 elements are
    // passed as 16.
    std::vector<Variant> params(17);
    params[0] = Variant(AnsiString(title));
    form->InicializaForm(params.data(), 16);
  }

  std::string Text() const { return form->lblClienteRuvo->Caption().bytes(); }

  TBlendedBitBtn* Key(const char* name) const {
    return dynamic_cast<TBlendedBitBtn*>(form->FindComponent(AnsiString(name)));
  }

  // A tap: press and release at the key's centre.
  void Tap(const char* name) const {
    TBlendedBitBtn* key = Key(name);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(key, nullptr) << name;
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
  }

  void Type(const std::string& digits) const {
    for (char c : digits) QTest::keyClick(form, c);
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) const {
    QTest::sendKeyEvent(QTest::KeyAction::Click, form, key, text, mods);
  }

  std::string Letters() const {
    std::string s;
    // Yields 27 bytes, a to z and then the cedilla, in the same order as kLower and kUpper.
    for (char c = 'a'; c <= 'z'; ++c) s += Key(("sbt" + std::string(1, c)).c_str())->Caption().bytes();
    return s + Key("sbtCCdil")->Caption().bytes();
  }

  // Shows the form modally and runs `script` once it is up; returns whether
  // the script's keys closed the form (the fixture closes it otherwise).
  bool RunModal(const std::function<void()>& script) {
    bool closedByScript = false;
    // Queued before ShowModal because that call blocks; the timer fires inside the modal loop.
    // Capturing by reference works since the locals live until ShowModal returns.
    QTimer::singleShot(0, [&] {
      script();
      closedByScript = !form->Modal() || form->ModalResult() != mrNone;
      if (!closedByScript) form->Close();
    });
    form->ShowModal();
    return closedByScript;
  }

  struct FiscalCall {
    TComponent* form;
    TObject* sender;
    Word key;
  };

  TfrmDadosRuvo* form = nullptr;
  std::vector<MensagemArgs> dialogs;
  std::vector<std::string> errors;
  std::vector<FiscalCall> fiscal;
  bool answer = false;
};

inline const std::string kLower = "abcdefghijklmnopqrstuvwxyz\xE7";
inline const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC7";
