#pragma once

#ifdef _WIN32
#include "WindowsLibrary.h"
#else
#include <dlfcn.h>
#endif

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "_cmn/MensagemPresenter.h"
#include "_cmn/TradTranslator.h"
#include "capture/HostValues.h"
#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "vcl/EventGuard.h"
#include "vcl/Keyboard.h"
#include "vcl/TForm.h"

// A host that loads the package with dlopen, as a till does, with recording
// dialog presenter and host procedures. Each test runs in its own process,
// so every test starts with the package's form not yet created.
class PackageHost : public ::testing::Test {
 protected:
  using Cria = void (*)(const Variant*, int, AnsiString&);

  void SetUp() override {
    handle = dlopen(MOX_PACKAGE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    cria = reinterpret_cast<Cria>(dlsym(handle, "CriaDadosRuvo"));
    ASSERT_NE(cria, nullptr);
    SetMensagemPresenter([this](const MensagemArgs& m) {
      dialogs.push_back(m);
      calls.push_back("dialog:" + m.Texto.ToUtf8());
      if (onDialog) onDialog(m);
      return answer;
    });
    SetExceptionPresenter([this](const Exception& e) { calls.push_back("error:" + e.Message().ToUtf8()); });
    SetTradTranslator([this](TComponent*) { ++translations; });
    AtivaProcesso = [this](TComponent* form, const AnsiString& text, int32_t a, int32_t b) {
      busyForm = form;
      busyText = text;
      calls.push_back("busy on:" + std::to_string(a) + "|" + std::to_string(b));
    };
    DesativaProcesso = [this] { calls.push_back("busy off"); };
    DigitaCpfPinpad = [this](const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                             const AnsiString& t5, int32_t value, Variant& retorno) {
      calls.push_back("pinpad:" + t1.ToUtf8() + "|" + t2.ToUtf8() + "|" + t3.ToUtf8() + "|" + t4.ToUtf8() + "|" +
                      t5.ToUtf8() + "|" + std::to_string(value));
      pinpadArrayKind = retorno.VarType();
      if (pinpad) pinpad(retorno);
    };
    SetCapsLockToggle(false);
  }

  void TearDown() override {
    ++Generation();
    SetMensagemPresenter(nullptr);
    SetExceptionPresenter(nullptr);
    SetTradTranslator(nullptr);
    AtivaProcesso = nullptr;
    DesativaProcesso = nullptr;
    DigitaCpfPinpad = nullptr;
    // The package is left open: its form belongs to this process's application.
  }

  static std::vector<Variant> Params() { return Cli_Mox04526::DefaultHostValues(); }

  // The PIN-pad path, each of the PIN pad's texts its own.
  static std::vector<Variant> TefParams() {
    auto p = Params();
    p[Cli_Mox04526::HostValueIndex("tef")] = Variant(AnsiString("S"));
    p[Cli_Mox04526::HostValueIndex("pinpad")] = Variant(AnsiString("T"));
    for (int i = 12; i <= 16; ++i) p[static_cast<size_t>(i)] = Variant(AnsiString(("c" + std::to_string(i)).c_str()));
    return p;
  }

  static TForm* ShowingForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TForm*>(w); f && f->Modal()) return f;
    return nullptr;
  }

  // Queues what to do with the form each time it shows; a display with no
  // script left is ended with Esc, so no test can hang.
  void WhenShown(std::function<void(TForm&)> script) { scripts.push_back(std::move(script)); }

  // Calls CriaDadosRuvo, delivering the queued scripts to the form.
  void Call(const std::vector<Variant>& params, AnsiString& retorno) {
    Watch(++Generation());
    cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
  }

  // A component's caption, read through the layer as a host would.
  static std::string Caption(TForm& form, const char* component) {
    auto* control = dynamic_cast<TControl*>(form.FindComponent(AnsiString(component)));
    return control ? control->Caption().bytes() : "<none>";
  }

  static void Type(TForm& form, const std::string& keys) {
    for (char c : keys) QTest::keyClick(&form, c);
  }
  static void Key(TForm& form, Qt::Key key, const char* text = "") {
    QTest::sendKeyEvent(QTest::KeyAction::Click, &form, key, QString::fromLatin1(text), Qt::NoModifier);
  }

  void* handle = nullptr;
  Cria cria = nullptr;
  std::vector<MensagemArgs> dialogs;
  std::vector<std::string> calls;
  std::function<void(const MensagemArgs&)> onDialog;
  std::function<void(Variant&)> pinpad;
  bool answer = false;
  int translations = 0;
  int shows = 0;
  TComponent* busyForm = nullptr;
  AnsiString busyText;
  TVarType pinpadArrayKind = varEmpty;
  std::deque<std::function<void(TForm&)>> scripts;

 private:
  // Polls the event loop for the form. A poll left from an earlier call, or
  // from an earlier test's fixture, sees a newer generation and stops before
  // it touches its fixture.
  static unsigned& Generation() {
    static unsigned generation = 0;
    return generation;
  }

  void Watch(unsigned generation) {
    QTimer::singleShot(0, qApp, [this, generation] {
      if (generation != Generation()) return;
      TForm* form = ShowingForm();
      if (form && form->ModalResult() == mrNone) {
        ++shows;
        calls.push_back("form shown");
        auto script = scripts.empty() ? std::function<void(TForm&)>() : scripts.front();
        if (!scripts.empty()) scripts.pop_front();
        if (script) script(*form);
        if (form->Modal() && form->ModalResult() == mrNone) Key(*form, Qt::Key_Escape, "\x1b");
      }
      Watch(generation);
    });
  }
};
