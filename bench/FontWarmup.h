#pragma once

// What a running till has done long before its first capture: its font
// database is loaded and it has drawn text in the fonts the form uses. The
// warm first-capture probes call this before their clock starts, so the
// figure leaves out font set-up that a till pays once at start-up.
#include <QFont>

#include <functional>

namespace bench {

// A font as a host's own screens make it from a name, pixel size and weight.
using FontMaker = std::function<QFont(const char* name, int pixels, bool bold)>;

QFont PlainQtFont(const char* name, int pixels, bool bold);

// Draws a line of letters, digits and accented letters in every font
// (name, pixel size, weight) that the capture form's controls name, each
// made by `makeFont`.
void WarmFormFonts(const FontMaker& makeFont);

// True when the probe was started with --warm-fonts.
bool WantsWarmFonts(int argc, char** argv);

}  // namespace bench
