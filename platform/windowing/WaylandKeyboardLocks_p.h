#pragma once

#include <optional>

// The keyboard's Caps Lock on Wayland, as the last key that reached any
// window of this program carried it: the compositor sends the lock state
// with the keys it gives a program, so a Caps Lock set while another
// program had the focus shows with the next key this program gets. Empty
// when Qt runs on another platform, or before any key has come.
std::optional<bool> WaylandCapsLock();
