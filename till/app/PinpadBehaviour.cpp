/*
 * Reads and writes the STATUS[:TEXT] form of a PIN pad answer, accepting only a status and a text
 * that parse.
 */
#include "PinpadBehaviour.h"

#include "ParamValue.h"

std::optional<Variant> PinpadStatusValue(const std::string& status) {
  // Tried as an integer first, so "5" becomes an Integer and not a string; "d:2.5" fails here and
  // is read by its own prefix.
  if (auto n = ParseParamValue("i:" + status)) return n;
  return ParseParamValue(status);
}

std::optional<PinpadBehaviour> ParsePinpadAnswer(const std::string& answer) {
  size_t from = 0;
  for (const char* prefix : {"s:", "i:", "d:", "b:"})
    if (answer.rfind(prefix, 0) == 0) from = 2;
  // In "d:2.5:123" the search starts at 2 and finds the colon at 5.
  const size_t colon = answer.find(':', from);
  PinpadBehaviour b;
  b.status = answer.substr(0, colon);
  if (colon != std::string::npos) b.text = answer.substr(colon + 1);
  if (!PinpadStatusValue(b.status) || !ParseParamValue("s:" + b.text)) return std::nullopt;
  return b;
}

std::string PinpadAnswerText(const PinpadBehaviour& answer) {
  return answer.text.empty() ? answer.status : answer.status + ":" + answer.text;
}
