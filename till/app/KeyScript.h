#pragma once

#include <optional>
#include <string>
#include <vector>

class TForm;

// One step of a --keys script: a physical key (Qt key, modifiers, text) or
// a tap on the on-screen key of that name.
struct KeyStep {
  int qtKey = 0;
  int modifiers = 0;
  std::string text;  // UTF-8
  std::string tap;   // component name when this is a tap
};

// Parses a script such as "6298{Backspace}{tap:sbt7}{Enter}"; nullopt and
// `error` on a token it does not know.
std::optional<std::vector<KeyStep>> ParseKeyScript(const std::string& script, std::string& error);

// Delivers one step to the form as real Qt events.
void DeliverKeyStep(TForm& form, const KeyStep& step);
