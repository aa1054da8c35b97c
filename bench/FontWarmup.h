#pragma once

// What a running till has done long before its first capture: its font
// database is loaded and it has drawn text in the fonts the form uses. The
// warm first-capture probes call this before their clock starts, so the
// figure leaves out font set-up that a till pays once at start-up.
namespace bench {

// Draws a line of letters, digits and accented capitals in every font
// (name, pixel size, weight) that the capture form's controls name.
void WarmFormFonts();

// True when the probe was started with --warm-fonts.
bool WantsWarmFonts(int argc, char** argv);

}  // namespace bench
