#pragma once

// The capture form's controls as plain data (kind, name, bounds, caption, font),
// generated at build time from the form source by form_geometry_gen.
namespace bench {

enum class Kind { Shape, Label, Button };

struct ControlSpec {
  Kind kind;
  const char* name;
  int left, top, width, height;
  const char* caption;
  const char* fontName;
  int fontPixels;
  bool bold;
};

#include "FormGeometry.inc"

}  // namespace bench
