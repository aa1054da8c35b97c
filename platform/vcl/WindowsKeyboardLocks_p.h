#pragma once

#include <optional>

// The Caps Lock toggle as Windows keeps it, on Qt's windows platform;
// nullopt elsewhere (offscreen), where the layer's own toggle serves.
std::optional<bool> WindowsCapsLock();
