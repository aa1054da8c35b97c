#pragma once

#include <optional>
#include <string>
#include <vector>

class TForm;

// One step of a --keys script: a physical key (Qt key, modifiers, text), a
// tap on the on-screen key of that name, or a pause with the form left up.
struct KeyStep {
  int qtKey = 0;
  int modifiers = 0;
  std::string text;  // UTF-8
  std::string tap;   // component name when this is a tap
  int waitMs = 0;    // a pause of this long when positive; nothing is delivered
};

// Parses a script such as "6298{Backspace}{tap:sbt7}{wait:500}{Enter}";
// nullopt and `error` on a token it does not know.
std::optional<std::vector<KeyStep>> ParseKeyScript(const std::string& script, std::string& error);

// Delivers one step to the form as real Qt events.
void DeliverKeyStep(TForm& form, const KeyStep& step);
