/*
 * Turns a Qt key event into a Windows virtual-key code, a shift state and at most one single-byte
 * character. Translation first records the key's time, then maps the key and modifiers, then
 * settles the character: control keys and Ctrl+letter are answered here, and other text goes
 * through KeyComposition, which may swallow it. The key times and the Caps Lock toggle live in
 * file-level state that translation updates and the query functions read, so their answers depend
 * on the events translated so far.
 */
#include "vcl/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <chrono>

#include "rtl/AnsiString.h"

#include "KeyComposition_p.h"
#include "windowing/WindowSystem.h"

namespace {
bool capsLockToggle = false;

// When the last two keys came: the window system's time where the event
// carries one, and the steady clock at translation.
struct TKeyTime {
  // 0 stands for an event without a time of its own.
  std::uint64_t event = 0;
  std::chrono::steady_clock::time_point translated;
};
TKeyTime previousKey, currentKey;  // a default time: no key yet

// Runs once per translated event, so modifier presses and auto-repeats count as keys too.
void NoteKeyTime(const QKeyEvent& e) {
  previousKey = currentKey;
  currentKey = {e.timestamp(), std::chrono::steady_clock::now()};
}

// Shifted and unshifted symbols of one US-layout key share a code, so ';' and ':' both give
// VK_OEM_1. A key with no entry gives 0.
Word VirtualKeyOf(int qtKey, bool keypad) {
  // Keypad 5 gives VK_NUMPAD0 + 5, while 5 on the main row keeps its character code, 0x35.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<Word>(keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : qtKey);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<Word>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Asterisk: return keypad ? Word{VK_MULTIPLY} : Word{'8'};
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return VK_OEM_7;
    case Qt::Key_Less:
    case Qt::Key_Greater: return VK_OEM_102;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Hyper_L: return VK_LWIN;
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_R: return VK_RWIN;
    case Qt::Key_Menu: return VK_APPS;
    default: return 0;
  }
}
}  // namespace

TTranslatedKey TranslateKeyEvent(const QKeyEvent& e) {
  NoteKeyTime(e);
  TTranslatedKey k;
  const Qt::KeyboardModifiers mods = e.modifiers();
  std::uint8_t bits = 0;
  if (mods & Qt::ShiftModifier) bits |= ssShift;
  if (mods & Qt::AltModifier) bits |= ssAlt;
  if (mods & Qt::ControlModifier) bits |= ssCtrl;
  k.key = VirtualKeyOf(e.key(), (mods & Qt::KeypadModifier) != 0);
  // Qt leaves a modifier key's own flag out of its press; the platform
  // reports the key as held.
  if (k.key == VK_SHIFT) bits |= ssShift;
  if (k.key == VK_CONTROL) bits |= ssCtrl;
  if (k.key == VK_MENU) bits |= ssAlt;
  k.shift = TShiftState::FromBits(bits);
  // A held Caps Lock repeats its key-down; counting the repeats would flip the toggle back and
  // forth.
  if (k.key == VK_CAPITAL && !e.isAutoRepeat()) capsLockToggle = !capsLockToggle;

  // Characters: the control keys that yield one, then the event's text.
  // Alt, Super, Meta and Hyper combinations are commands, not typing (the
  // desktop takes Super's); Delete yields none. A control key ends a pending
  // dead-key or Compose sequence.
  switch (k.key) {
    // Done ahead of the next switch, which returns for these same keys before Feed could see them.
    case VK_BACK:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
    case VK_DELETE: KeyComposition::Cancel(); break;
    default: break;
  }
  switch (k.key) {
    case VK_BACK:
      k.hasChar = true;
      k.ch = k.shift.Contains(ssCtrl) ? 127 : 8;
      return k;
    case VK_RETURN:
      k.hasChar = true;
      k.ch = k.shift.Contains(ssCtrl) ? 10 : 13;
      return k;
    case VK_ESCAPE:
      k.hasChar = true;
      k.ch = 27;
      return k;
    case VK_TAB:
      // Ctrl+Tab still sets ch to 9, so hasChar must be tested before ch is read.
      k.hasChar = !k.shift.Contains(ssCtrl);
      k.ch = 9;
      return k;
    case VK_DELETE: return k;
    default: break;
  }
  if (k.shift.Contains(ssAlt) || (mods & Qt::MetaModifier)) return k;
  // Ctrl+C gives 'C' - 'A' + 1 = 3. The return skips Feed.
  if (k.shift.Contains(ssCtrl) && k.key >= 'A' && k.key <= 'Z') {
    k.hasChar = true;
    k.ch = static_cast<char>(k.key - 'A' + 1);
    return k;
  }
  // Feed advances the pending sequence, so an event must pass through it once. A swallowed key
  // still returns its key code and shift state.
  const KeyComposition::TStep step = KeyComposition::Feed(e, e.text());
  if (step.swallowed) return k;
  const QString& text = step.text;
  // The size counts UTF-16 units: a surrogate pair or a longer composed text yields no character.
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F) {
    AnsiString a;
    if (AnsiString::TryFromUnicode(text, a) && a.Length() == 1) {
      k.hasChar = true;
      k.ch = a[0];
    }
  }
  return k;
}

std::int64_t MillisecondsSincePreviousKey() {
  // Event times are subtracted modulo 2^32: from 0xFFFFFFF0 to 0x10 gives 0x20, or 32 ms, across
  // the wrap.
  if (previousKey.translated == std::chrono::steady_clock::time_point{}) return -1;
  // X11 and Wayland times are 32-bit milliseconds that wrap; so may others.
  if (currentKey.event != 0 && previousKey.event != 0)
    return static_cast<std::uint32_t>(currentKey.event - previousKey.event);
  // Used when either key lacks an event time, since the two clocks cannot be mixed.
  return std::chrono::duration_cast<std::chrono::milliseconds>(currentKey.translated - previousKey.translated).count();
}

std::int16_t GetKeyState(int virtualKey) {
  if (virtualKey != VK_CAPITAL) return 0;
  // The window system's answer wins; the layer's toggle counts only when it returns no value.
  if (const std::optional<bool> locked = Windowing::Current().CapsLock()) return *locked ? 1 : 0;
  return capsLockToggle ? 1 : 0;
}

void SetCapsLockToggle(bool on) {
  capsLockToggle = on;
}
