#pragma once

#include <cstdint>
#include <span>

#include "vcl/VclExport.h"

class TForm;

// Reads a binary form resource (TPF0) into `root`: sets the root's own
// properties, creates each child by class name in stored order (owned by the
// root, placed in its enclosing control), sets every property by name and
// binds every event to the root's published handler of that name.
// Raises EReadError naming what was wrong; the components it created are
// destroyed first, so no half-built form is left behind.
VCL_API void ReadFormResource(TForm* root, std::span<const std::uint8_t> stream);
