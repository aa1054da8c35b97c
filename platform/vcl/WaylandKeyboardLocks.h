#pragma once

#include <optional>

// The keyboard's Caps Lock as the Wayland compositor last told this program
// (wl_keyboard.modifiers, the locked set). The compositor tells a program
// only while one of its windows holds the keyboard focus, and at once when
// a window of it gains the focus; after the focus has gone elsewhere the
// state is the one it had then. Empty when Qt runs on another platform, or
// before the compositor has said anything (no keyboard, no focus yet).
std::optional<bool> WaylandCapsLock();
