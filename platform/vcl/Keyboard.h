#pragma once

#include <cstdint>

#include "vcl/Types.h"
#include "vcl/VclExport.h"

class QKeyEvent;

// A Qt key event as the platform delivers it: a key-down with the Windows
// virtual-key code and the held modifiers, then, when the key yields a
// character, a key-press with that Windows-1252 character.
struct TTranslatedKey {
  Word key = 0;  // 0 when the key has no virtual-key code
  TShiftState shift;
  bool hasChar = false;
  char ch = 0;
};

// Characters are what typing gives: none while Alt, Super, Meta or Hyper is
// held (Ctrl gives the control characters), and a dead key or the Compose key
// gives nothing itself, then the character its sequence stands for in the
// user's locale (X11, Wayland, offscreen; Windows composes by itself).
VCL_API TTranslatedKey TranslateKeyEvent(const QKeyEvent& e);

// Milliseconds between the key translated last and the one before it: the
// window system's own key times where the events carry them (so a program
// that was busy still sees how fast the keys were typed), else the times
// they were translated; -1 before the second key. A handler tells a
// device's burst of keys (a card reader, a scanner) from a person's typing.
VCL_API std::int64_t MillisecondsSincePreviousKey();

// Bit 0: the key's toggle (only Caps Lock is tracked); bit 15: held (never set).
// On X11 Caps Lock is read from the keyboard's lock state; on Wayland from
// the lock state the last key carried (platform/windowing);
// elsewhere, and on Wayland before any key has come, from the
// toggle the layer keeps, flipped by each Caps Lock key-down it translates.
VCL_API std::int16_t GetKeyState(int virtualKey);
// Sets the layer's own Caps Lock toggle (tests, scripted runs without X11).
VCL_API void SetCapsLockToggle(bool on);
