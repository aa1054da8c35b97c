#pragma once

// The capture form's controls as plain data (kind, name, bounds, caption,
// font, and how each is drawn), generated at build time from the form source
// by form_geometry_gen. Colours are 0xRRGGBB.
namespace bench {

enum class Kind { Shape, Label, Button };

struct ControlGeometry {
  Kind kind;
  const char* name;
  int left, top, width, height;
  const char* caption;
  const char* fontName;
  int fontPixels;
  bool bold;
  unsigned ink;       // the caption's colour
  unsigned fill;      // a shape's or key's fill
  unsigned downFill;  // a key held down or toggled on
  unsigned downInk;
  unsigned offFill;  // a disabled key
  unsigned offInk;
  unsigned penColor;  // a shape's outline, none when penWidth is 0
  int penWidth;
  bool enabled;
  bool alignRight;  // a label's text
  bool wordWrap;
  bool glyphTop;  // a key's picture above its caption, else left of it
  int spacing;    // between a key's picture and caption
  // The key's pictures as BMP files, empty when it has none.
  const unsigned char* picture;
  unsigned pictureSize;
  const unsigned char* offPicture;
  unsigned offPictureSize;
};

#include "FormGeometry.inc"

}  // namespace bench
