/*
 * Turns till options back into the arguments that reproduce them. TillArguments compares the
 * parameters, in their command-line text, with what DefaultParams gives for the same count and
 * --tef choice, and writes only the differences. ShellCommandLine then joins program and
 * arguments, quoting where needed.
 */
#include "TillCommandLine.h"

#include <stdexcept>

#include "ParamValue.h"
#include "TillOptions.h"
#include "capture/HostValues.h"

namespace {
std::string Text(const Variant& v) {
  auto text = ParamValueText(v);
  if (!text) throw std::invalid_argument(std::string("no --param form for a ") + Variant::KindName(v.VarType()));
  return *text;
}

std::string ShellWord(const std::string& word) {
  // An empty word does not count as plain: unquoted, the shell would drop it.
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789_./:=@%+,-") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds \' and reopens
  // it: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
}  // namespace

std::vector<std::string> TillArguments(const TillOptions& o) {
  std::vector<std::string> args;
  auto add = [&](std::string option, std::string value) {
    args.push_back(std::move(option));
    args.push_back(std::move(value));
  };
  if (!o.package.empty()) add("--package", o.package);
  const int count = static_cast<int>(o.params.size());
  if (count != Cli_Mox04526::kHostValueCount) add("--params", std::to_string(count));
  constexpr int kTef = Cli_Mox04526::HostValueIndex("tef"), kPinpad = Cli_Mox04526::HostValueIndex("pinpad");
  // The count is tested first, so a short list is not indexed past its end. One matching value
  // alone is written as a --param instead.
  const bool tef = count > kPinpad && Text(o.params[kTef]) == "S" && Text(o.params[kPinpad]) == "T";
  if (tef) args.push_back("--tef");
  // Built with the same --tef choice, so that values 7 and 11 are not written again as --param.
  const std::vector<Variant> defaults = DefaultParams(count, tef);
  for (int i = 0; i < count; ++i) {
    const std::string value = Text(o.params[static_cast<size_t>(i)]);
    if (value != Text(defaults[static_cast<size_t>(i)])) add("--param", std::to_string(i) + "=" + value);
  }
  if (o.answer) add("--answer", *o.answer ? "yes" : "no");
  if (o.capsLock) add("--caps-lock", *o.capsLock ? "on" : "off");
  if (o.pinpad && o.pinpad->kind == PinpadBehaviour::Kind::Answer) add("--pinpad", PinpadAnswerText(*o.pinpad));
  if (o.pinpad && o.pinpad->kind == PinpadBehaviour::Kind::Error) add("--pinpad-error", o.pinpad->text);
  if (o.repeat != 1) add("--repeat", std::to_string(o.repeat));
  if (!o.screenshot.empty()) add("--screenshot", o.screenshot);
  if (o.keys) add("--keys", *o.keys);
  return args;
}

std::string ShellCommandLine(const std::string& program, const std::vector<std::string>& args) {
  std::string line = ShellWord(program);
  for (const std::string& a : args) line += " " + ShellWord(a);
  return line;
}
