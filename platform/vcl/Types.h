/*
 * Defines virtual-key codes, a one-byte set of modifier keys and the modal results. The set is a
 * plain value that can be built, tested and compared in constant expressions, and both ways of
 * filling it keep to the bits of TShiftStateElement.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "vcl/VclExport.h"

using Word = std::uint16_t;

// Windows virtual-key codes the layer produces and handlers compare against.
enum : Word {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_PAUSE = 19,
  VK_CAPITAL = 20,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_LWIN = 91,
  VK_RWIN = 92,
  VK_APPS = 93,
  VK_NUMPAD0 = 96,
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F1 = 112,
  VK_F4 = 115,
  VK_F12 = 123,
  VK_NUMLOCK = 144,
  VK_SCROLL = 145,
  VK_OEM_1 = 186,
  VK_OEM_PLUS = 187,
  VK_OEM_COMMA = 188,
  VK_OEM_MINUS = 189,
  VK_OEM_PERIOD = 190,
  VK_OEM_2 = 191,
  VK_OEM_3 = 192,
  VK_OEM_4 = 219,
  VK_OEM_5 = 220,
  VK_OEM_6 = 221,
  VK_OEM_7 = 222,
  VK_OEM_102 = 226,
};

// Each element has a bit of its own, so a set is their OR: ssShift with ssCtrl is 1 | 4 = 5.
enum TShiftStateElement : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// The set of modifier keys held during a key event.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateElement> elements) {
    for (auto e : elements) bits_ |= e;
  }
  // Bits outside the three elements are dropped, so 13 becomes 5 and equality depends on known
  // modifiers alone.
  static constexpr TShiftState FromBits(std::uint8_t bits) {
    TShiftState s;
    s.bits_ = bits & (ssShift | ssAlt | ssCtrl);
    return s;
  }
  constexpr bool Contains(TShiftStateElement e) const { return (bits_ & e) != 0; }
  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool operator==(const TShiftState&) const = default;

 private:
  std::uint8_t bits_ = 0;
};

// Modal results of TForm::ShowModal.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2 };
