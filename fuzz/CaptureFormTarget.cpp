// The capture form as a host gets it: the package loaded with dlopen and
// CriaDadosRuvo called once per capture, the form reset each time. While the
// form shows, the input's events reach its window: key presses of any key
// code with any modifiers, text and auto-repeat (a press may go without its
// release), taps anywhere on any key (a press may slide off to another), and
// the window system's close request.
//
// What must hold after every event: the entry has at most 16 characters, each
// a digit or an upper-case letter; the form closes only through Exit (the key
// or Esc), a confirmed entry that the checks accept (and that the host then
// receives), or the layer's Alt+F4 with more than Alt held; no handler's
// error reaches the event guard; and nothing escapes the call.
#include <dlfcn.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ByteSource.h"
#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "_cmn/MensagemPresenter.h"
#include "capture/Cli_Mox04526.h"
#include "capture/HostValues.h"
#include "host/CmnChecks.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "validation/IdentifierKinds.h"
#include "vcl/EventGuard.h"
#include "vcl/Keyboard.h"
#include "vcl/TForm.h"

namespace fuzz {
namespace {
constexpr int kMaxCaptures = 8;
constexpr int kMaxEvents = 200;

using Cria = decltype(&::CriaDadosRuvo);

Cria LoadPackage() {
  void* handle = dlopen(MOX_PACKAGE_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw PropertyViolation(std::string("dlopen: ") + dlerror());
  auto cria = reinterpret_cast<Cria>(dlsym(handle, "CriaDadosRuvo"));
  Require(cria != nullptr, "no CriaDadosRuvo");
  return cria;
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_capture_form";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // for the process's life
}

// Keys worth a code of their own; any other code comes from the input.
const Qt::Key kKeys[] = {
    Qt::Key_0,      Qt::Key_1,     Qt::Key_2,        Qt::Key_3,     Qt::Key_4,      Qt::Key_5,
    Qt::Key_6,      Qt::Key_7,     Qt::Key_8,        Qt::Key_9,     Qt::Key_A,      Qt::Key_B,
    Qt::Key_C,      Qt::Key_Z,     Qt::Key_Return,   Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Shift, Qt::Key_CapsLock, Qt::Key_F1,    Qt::Key_F4,     Qt::Key_Space,
    Qt::Key_Tab,    Qt::Key_Alt,   Qt::Key_Control,  Qt::Key_Meta,  Qt::Key_Left,   Qt::Key_Ccedilla,
    Qt::Key_AltGr,  Qt::Key_Slash, Qt::Key_Colon,
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

Qt::KeyboardModifiers Modifiers(std::uint8_t bits) {
  Qt::KeyboardModifiers m;
  if (bits & 1) m |= Qt::ShiftModifier;
  if (bits & 2) m |= Qt::ControlModifier;
  if (bits & 4) m |= Qt::AltModifier;
  if (bits & 8) m |= Qt::MetaModifier;
  if (bits & 16) m |= Qt::KeypadModifier;
  if (bits & 32) m |= Qt::GroupSwitchModifier;
  return m;
}

QString KeyText(ByteSource& in, int key, std::uint8_t kind) {
  switch (kind % 4) {
    case 0: return QString();
    case 1:  // what the key would type
      if (key >= 0x20 && key < 0x7F) return QString(QChar(key)).toLower();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
      if (key == Qt::Key_Escape) return QStringLiteral("\x1b");
      if (key == Qt::Key_Backspace) return QStringLiteral("\b");
      return QString();
    case 2: return QString(QChar(char16_t(in.Take<std::uint8_t>())));
    default: return QString(QChar(char16_t(in.Take<std::uint16_t>())));
  }
}

TForm* ShowingForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TForm*>(w); f && f->Modal()) return f;
  return nullptr;
}

std::string Entry(TForm& form) {
  auto* label = dynamic_cast<TControl*>(form.FindComponent(AnsiString("lblClienteRuvo")));
  Require(label != nullptr, "no entry line");
  return label->Caption().bytes();
}

void RequireEntryKeepsTheKeyRules(const std::string& entry) {
  Require(entry.size() <= 16, "entry longer than 16: " + std::to_string(entry.size()));
  for (char c : entry)
    Require((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'),
            "entry holds character " + std::to_string(static_cast<unsigned char>(c)));
}

bool Accepted(const std::string& entry) {
  return validation::CheckIdentifier(AnsiString(entry), {CPFOk, CGCOk}) == validation::Rejection::None;
}

// How the event that closed the form may close it.
enum class Closes { Never, Exit, Confirm, LayerAltF4 };

Closes ForKey(const QKeyEvent& e) {
  const TTranslatedKey k = TranslateKeyEvent(e);
  if (k.key == VK_ESCAPE) return Closes::Exit;
  if (k.key == VK_RETURN) return Closes::Confirm;
  if (k.key == VK_F4 && k.shift.Contains(ssAlt) && !(k.shift == TShiftState{ssAlt})) return Closes::LayerAltF4;
  return Closes::Never;
}

// One capture's events, run on the showing form. Returns how the form closed
// (Never: still open when the events ran out, or the input asked for the end).
struct Outcome {
  bool closed = false;
  Closes how = Closes::Never;
  std::string confirmed;  // the entry when a confirmation closed the form
};

class Driver {
 public:
  Driver(ByteSource& in, int& events, const int& rejections) : in_(in), events_(events), rejections_(rejections) {}

  Outcome Run(TForm& form) {
    Require(Entry(form).empty(), "a capture starts with the entry left from the last");
    Outcome out;
    while (!in_.Empty() && events_ < kMaxEvents) {
      ++events_;
      const std::string before = Entry(form);
      const int rejectionsBefore = rejections_;
      Closes may = Closes::Never;
      switch (in_.Take<std::uint8_t>() % 8) {
        case 0:
        case 1:
        case 2: may = Key(form); break;
        case 3:
        case 4: may = Tap(form); break;
        case 5: {
          QCloseEvent close;
          QApplication::sendEvent(&form, &close);
          break;
        }
        case 6: return out;  // the end of this capture
        default: SetCapsLockToggle(in_.Take<std::uint8_t>() & 1); break;
      }
      RequireEntryKeepsTheKeyRules(Entry(form));
      if (form.ModalResult() == mrNone) continue;
      Require(may != Closes::Never, "the form closed on an event that may not close it");
      if (may == Closes::Confirm) {
        Require(rejections_ == rejectionsBefore, "the form closed after rejecting the entry");
        Require(Accepted(before), "the form confirmed an entry the checks refuse");
        out.confirmed = before;
      }
      out.closed = true;
      out.how = may;
      return out;
    }
    return out;
  }

 private:
  Closes Key(TForm& form) {
    const std::uint8_t selector = in_.Take<std::uint8_t>();
    const int key = selector < kKeyCount ? kKeys[selector] : int(in_.Take<std::uint32_t>());
    const Qt::KeyboardModifiers modifiers = Modifiers(in_.Take<std::uint8_t>());
    const std::uint8_t flags = in_.Take<std::uint8_t>();
    const QString text = KeyText(in_, key, flags >> 2);
    const bool repeat = flags & 1, release = !(flags & 2);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
    const Closes may = ForKey(press);
    QApplication::sendEvent(&form, &press);
    if (release && form.ModalResult() == mrNone) {
      QKeyEvent up(QEvent::KeyRelease, key, modifiers, text, repeat);
      QApplication::sendEvent(&form, &up);
    }
    return may;
  }

  // A press on one key (or the form), released where it was or on another.
  Closes Tap(TForm& form) {
    const QList<TControl*> controls = form.findChildren<TControl*>();
    auto target = [&](std::uint8_t i) -> QWidget* {
      return i < controls.size() ? static_cast<QWidget*>(controls[i]) : static_cast<QWidget*>(&form);
    };
    auto point = [&](QWidget* w) {
      const int x = in_.Take<std::uint8_t>(), y = in_.Take<std::uint8_t>();
      return QPoint(w->width() > 0 ? x % w->width() : 0, w->height() > 0 ? y % w->height() : 0);
    };
    QWidget* down = target(in_.Take<std::uint8_t>() % (controls.size() + 1));
    const QPoint at = point(down);
    const std::uint8_t flags = in_.Take<std::uint8_t>();
    QWidget* up = down;
    QPoint upAt = at;
    if (flags & 1) {
      up = target(in_.Take<std::uint8_t>() % (controls.size() + 1));
      upAt = point(up);
    }
    auto closes = [](QWidget* w) {
      auto* component = dynamic_cast<TComponent*>(w);
      const AnsiString name = component ? component->Name() : AnsiString();
      if (name == AnsiString("sbtSair")) return Closes::Exit;
      if (name == AnsiString("sbtEnter")) return Closes::Confirm;
      return Closes::Never;
    };
    const Qt::KeyboardModifiers modifiers = Modifiers(flags >> 1);
    QTest::mousePress(down, Qt::LeftButton, modifiers, at);
    if (form.ModalResult() == mrNone && !(flags & 0x80)) {
      // Release in the coordinates of the widget pressed, as the mouse moved there.
      QTest::mouseRelease(down, Qt::LeftButton, modifiers, down->mapFromGlobal(up->mapToGlobal(upAt)));
    }
    const Closes a = closes(down), b = closes(up);
    return a != Closes::Never ? a : b;
  }

  ByteSource& in_;
  int& events_;
  const int& rejections_;
};
}  // namespace

void CaptureForm(const std::uint8_t* data, std::size_t size) {
  EnsureApplication();
  static const Cria cria = LoadPackage();
  int rejections = 0;
  int shownErrors = 0;
  SetMensagemPresenter([&](const MensagemArgs&) {
    ++rejections;
    return false;
  });
  SetExceptionPresenter([&](const Exception&) { ++shownErrors; });
  RelFiscais = [](TComponent*, TObject*, Word&) {};
  SetCapsLockToggle(false);

  ByteSource in(data, size);
  int events = 0;
  const std::vector<Variant> params = Cli_Mox04526::DefaultHostValues();

  for (int capture = 0; capture < kMaxCaptures && !in.Empty() && events < kMaxEvents; ++capture) {
    Outcome outcome;
    bool ran = false;
    std::string failure;
    Driver driver(in, events, rejections);
    QTimer::singleShot(0, [&] {
      TForm* form = ShowingForm();
      if (!form) {
        failure = "the form is not showing";
        return;
      }
      ran = true;
      try {
        outcome = driver.Run(*form);
      } catch (const PropertyViolation& e) {
        failure = e.what();
      } catch (const std::exception& e) {
        failure = std::string("escaped an event: ") + e.what();
      }
      if (form->ModalResult() == mrNone) QTest::keyClick(form, Qt::Key_Escape);
    });
    AnsiString retorno("do host");
    try {
      cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
    } catch (const std::exception& e) {
      Require(false, std::string("escaped the call: ") + e.what());
    }
    Require(failure.empty(), failure);
    Require(ran, "the capture ended before its events ran");
    Require(shownErrors == 0, "a handler's error reached the event guard");
    if (outcome.how == Closes::Confirm)
      Require(retorno.bytes() == outcome.confirmed, "the host did not receive the confirmed entry");
    else
      Require(retorno.IsEmpty(), "the host received a text without a confirmation");
  }
  SetMensagemPresenter(nullptr);
  SetExceptionPresenter(nullptr);
  RelFiscais = nullptr;
}

}  // namespace fuzz
