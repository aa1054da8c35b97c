/*
 * Turns a key script into a list of steps and plays single steps on a form. Parsing walks the text
 * one character at a time: a braced token becomes a tap, a pause or a named key, and anything else
 * a key press of its own. It stops at the first bad token and then returns no steps at all.
 * Delivery sends a press and a release for a key or a tap and passes over pauses, which leaves the
 * waiting to the caller.
 */
#include "KeyScript.h"

#include <charconv>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "rtl/AnsiString.h"
#include "vcl/TForm.h"

namespace {
// Ten minutes: longer is a typo, not a demo.
constexpr int kMaxWaitMs = 600000;

// Matches the whole name, case included, so "enter" is unknown. Combinations are fixed rows and
// are not put together from their parts: a new one needs a row of its own.
std::optional<KeyStep> NamedKey(const std::string& name) {
  struct Named {
    const char* name;
    int key;
    int mods;
    const char* text;
  };
  static const Named kNamed[] = {
      {"Enter", Qt::Key_Return, 0, "\r"},
      {"Esc", Qt::Key_Escape, 0, "\x1b"},
      {"Backspace", Qt::Key_Backspace, 0, "\b"},
      {"Delete", Qt::Key_Delete, 0, "\x7f"},
      {"Shift", Qt::Key_Shift, Qt::ShiftModifier, ""},
      {"CapsLock", Qt::Key_CapsLock, 0, ""},
      {"F1", Qt::Key_F1, 0, ""},
      {"Alt+F4", Qt::Key_F4, Qt::AltModifier, ""},
      {"Alt+Shift+F4", Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier, ""},
      {"Alt+Ctrl+F4", Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier, ""},
      {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, ""},
      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, ""},
  };
  for (const Named& n : kNamed)
    if (name == n.name) return KeyStep{n.key, n.mods, n.text, {}};
  return std::nullopt;
}

// Letters and digits are offsets from Qt's codes: 'c' gives Key_A + 2 with no modifier, 'C' the
// same key with Shift. The text keeps the character as typed in either case.
KeyStep CharacterKey(const QString& ch) {
  KeyStep s;
  s.text = ch.toStdString();
  const char16_t u = ch[0].unicode();
  if (u >= '0' && u <= '9')
    s.qtKey = Qt::Key_0 + (u - '0');
  else if (u >= 'a' && u <= 'z')
    s.qtKey = Qt::Key_A + (u - 'a');
  else if (u >= 'A' && u <= 'Z') {
    s.qtKey = Qt::Key_A + (u - 'A');
    s.modifiers = Qt::ShiftModifier;
  } else if (u < 0x7F)
    s.qtKey = u;  // Qt's codes for ASCII punctuation are the characters themselves
  else
    s.qtKey = ch.toUpper()[0].unicode();
  return s;
}
}  // namespace

std::optional<std::vector<KeyStep>> ParseKeyScript(const std::string& script, std::string& error) {
  std::vector<KeyStep> steps;
  const QString s = QString::fromStdString(script);
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '{') {
      // An opening brace cannot be typed as a character, since it starts a token; a closing one
      // outside a token is an ordinary key.
      const qsizetype close = s.indexOf('}', i);
      if (close < 0) {
        error = "unclosed { in --keys";
        return std::nullopt;
      }
      const std::string token = s.mid(i + 1, close - i - 1).toStdString();
      // Leaves i on the closing brace, so the loop's increment moves on to the character after the
      // token.
      i = close;
      if (token.rfind("tap:", 0) == 0) {
        steps.push_back(KeyStep{0, 0, {}, token.substr(4)});
      } else if (token.rfind("wait:", 0) == 0) {
        const std::string ms = token.substr(5);
        KeyStep pause;
        const auto [end, ec] = std::from_chars(ms.data(), ms.data() + ms.size(), pause.waitMs);
        // from_chars stops at the first character that does not fit, so the end check turns down
        // "500ms". Zero must be refused too: a step counts as a pause only when waitMs is
        // positive.
        if (ec != std::errc() || end != ms.data() + ms.size() || ms.empty() || pause.waitMs < 1 ||
            pause.waitMs > kMaxWaitMs) {
          error = "{" + token + "} in --keys: a pause from 1 to " + std::to_string(kMaxWaitMs) + " ms";
          return std::nullopt;
        }
        steps.push_back(pause);
      } else if (auto named = NamedKey(token)) {
        steps.push_back(*named);
      } else {
        error = "unknown key {" + token + "} in --keys";
        return std::nullopt;
      }
    } else {
      steps.push_back(CharacterKey(s.mid(i, 1)));
    }
  }
  return steps;
}

void DeliverKeyStep(TForm& form, const KeyStep& step) {
  if (step.waitMs > 0) return;
  if (!step.tap.empty()) {
    auto* key = dynamic_cast<TControl*>(form.FindComponent(AnsiString(step.tap.c_str())));
    // A tap on something that is not a TControl is dropped without an error.
    if (!key) return;
    const QPointF local = QRectF(key->rect()).center();
    const QPointF global = key->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the handlers have run, so the press has taken effect before the
    // release is sent.
    QApplication::sendEvent(key, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(key, &release);
    return;
  }
  const auto mods = Qt::KeyboardModifiers(step.modifiers);
  QKeyEvent down(QEvent::KeyPress, step.qtKey, mods, QString::fromStdString(step.text));
  QApplication::sendEvent(&form, &down);
  QKeyEvent up(QEvent::KeyRelease, step.qtKey, mods, QString::fromStdString(step.text));
  QApplication::sendEvent(&form, &up);
}
