#pragma once

#include <optional>
#include <string>

#include "rtl/Variant.h"

// What the simulated PIN pad does when the module hands it the capture.
struct PinpadBehaviour {
  enum class Kind {
    Answer,  // fills the result with `status` and `text`
    Error,   // raises an Exception with `text` as its message
    Window,  // the PIN-pad window, for a person to key the number
  };
  Kind kind = Kind::Answer;
  std::string status = "5";  // a whole number, or any parameter value (d:2.5, null...)
  std::string text;          // UTF-8

  friend bool operator==(const PinpadBehaviour&, const PinpadBehaviour&) = default;
};

// The answer as --pinpad writes it, STATUS[:TEXT]. A status with a kind
// (i:, d:, b:, s:) runs to the colon after its value: "d:2.5:123" is the
// status 2.5 with the text 123. nullopt when the status or the text does not
// read (a bad number, a character that Windows-1252 lacks).
std::optional<PinpadBehaviour> ParsePinpadAnswer(const std::string& answer);
// STATUS[:TEXT], as ParsePinpadAnswer reads it back.
std::string PinpadAnswerText(const PinpadBehaviour& answer);
// The status as the PIN pad leaves it in the result: a whole number as an
// Integer, anything else as the parameter value it reads as.
std::optional<Variant> PinpadStatusValue(const std::string& status);
