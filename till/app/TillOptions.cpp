/*
 * Turns the till's command line into a TillOptions and builds the list of values for the module.
 * Parsing first gathers the switches, the count and the single values, and puts the list together
 * after the last argument, so the order of different options does not matter. The list starts from
 * the defaults, then takes the switches' values and last the values given with --param, which
 * therefore win. The first bad argument ends the parse with a message in error.
 */
#include "TillOptions.h"

#include <algorithm>
#include <charconv>

#include "ParamValue.h"
#include "capture/HostValues.h"

namespace {
// The whole text must be a number: "12x" stops at the x and fails, as do an empty text, a leading
// "+" or space and a number too large. A minus sign is accepted, so callers check the range.
bool ParseInt(const std::string& s, long long& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && !s.empty();
}
}  // namespace

// Returns the text without printing it. The options and defaults in it are written by hand and
// must be kept in step with ParseTillOptions.
const char* TillUsage() {
  return "usage: till [--package PATH] [--params COUNT] [--param N=VALUE]... [--tef] [--grouped] [--high-contrast]\n"
         "            [--keys SCRIPT] [--answer yes|no] [--caps-lock on|off] [--repeat N] [--screenshot FILE]\n"
         "            [--pinpad STATUS[:TEXT]] [--pinpad-error MESSAGE]\n"
         "\n"
         "  --package PATH         the package to load (default: the one beside the till's libraries)\n"
         "  --params COUNT         the length of the list handed to the module (default 17)\n"
         "  --param N=VALUE        value N: TEXT, s:TEXT, i:INT, d:DOUBLE, b:true|false, null or empty\n"
         "  --tef                  value 7 \"S\" and value 11 \"T\": the PIN-pad path\n"
         "  --grouped              the optional value 17 as 1: the entry shown grouped (529.982.247-25)\n"
         "  --high-contrast        the optional value 18 as \"S\": the form and its dialogs in high contrast\n"
         "  --keys SCRIPT          run scripted: each character as its key; {Enter}, {tap:NAME}, {wait:MS}, ...\n"
         "  --answer yes|no        the answer to the module's questions (default no)\n"
         "  --caps-lock on|off     Caps Lock at the start of each capture\n"
         "  --repeat N             run the capture N times\n"
         "  --screenshot FILE      save a picture of the window once it shows and after each capture\n"
         "  --pinpad STATUS[:TEXT] the simulated PIN pad's answer (default 5: cancelled)\n"
         "  --pinpad-error MESSAGE the simulated PIN pad raises an error\n"
         "  --help                 print this and exit\n"
         "\n"
         "Prints the returned text on stdout, one line per capture; see README.md.\n";
}

// The path values are set before the list is cut to its length, so a short count simply drops
// them. A count beyond the defaults adds default-constructed Variants at the end.
std::vector<Variant> DefaultParams(int count, bool tef) {
  std::vector<Variant> p = Cli_Mox04526::DefaultHostValues(true);
  if (tef) {
    p[Cli_Mox04526::HostValueIndex("tef")] = Variant(AnsiString("S"));
    p[Cli_Mox04526::HostValueIndex("pinpad")] = Variant(AnsiString("T"));
  }
  p.resize(static_cast<size_t>(count));
  return p;
}

std::optional<TillOptions> ParseTillOptions(const std::vector<std::string>& args, std::string& error) {
  TillOptions o;
  int count = Cli_Mox04526::kHostValueCount;
  // Kept in the order given and applied after the loop, so a repeated --param N leaves its last
  // value.
  std::vector<std::pair<long long, Variant>> overrides;
  bool tef = false, grouped = false, highContrast = false;
  // Held apart until the end, so it does not matter which of the two options comes first.
  std::optional<PinpadBehaviour> answer, failure;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the option's value, which the loop then skips. The value is taken as it is,
    // even if it looks like an option: after --keys, "--tef" is the script.
    auto next = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--package") {
      if (!next(o.package)) return std::nullopt;
    } else if (a == "--params") {
      long long n = 0;
      if (!next(v) || !ParseInt(v, n) || n < 0 || n > 1000) {
        // Keeps the message from next when the value is missing, and otherwise states the range.
        error = error.empty() ? "--params needs a count from 0 to 1000" : error;
        return std::nullopt;
      }
      count = static_cast<int>(n);
    } else if (a == "--param") {
      if (!next(v)) return std::nullopt;
      // Splits at the first "=", so "12=a=b" gives value 12 the text "a=b".
      const auto eq = v.find('=');
      long long n = 0;
      if (eq == std::string::npos || !ParseInt(v.substr(0, eq), n) || n < 0) {
        error = "--param needs N=VALUE";
        return std::nullopt;
      }
      auto value = ParseParamValue(v.substr(eq + 1));
      if (!value) {
        error = "--param " + v + ": bad value";
        return std::nullopt;
      }
      overrides.emplace_back(n, *value);
    } else if (a == "--help" || a == "-h") {
      // Just noted: the arguments after it are still read, and a bad one still fails the parse.
      o.help = true;
    } else if (a == "--tef") {
      tef = true;
    } else if (a == "--grouped") {
      grouped = true;
    } else if (a == "--high-contrast") {
      highContrast = true;
    } else if (a == "--keys") {
      if (!next(v)) return std::nullopt;
      o.keys = v;
    } else if (a == "--answer") {
      if (!next(v) || (v != "yes" && v != "no")) {
        // Replaces the message from next, so a missing value and a wrong one read the same.
        error = "--answer takes yes or no";
        return std::nullopt;
      }
      o.answer = v == "yes";
    } else if (a == "--caps-lock") {
      if (!next(v) || (v != "on" && v != "off")) {
        error = "--caps-lock takes on or off";
        return std::nullopt;
      }
      o.capsLock = v == "on";
    } else if (a == "--repeat") {
      long long n = 0;
      // The upper limit also keeps the count within an int for the cast below.
      if (!next(v) || !ParseInt(v, n) || n < 1 || n > 10000000) {
        error = "--repeat needs a positive count";
        return std::nullopt;
      }
      o.repeat = static_cast<int>(n);
    } else if (a == "--screenshot") {
      if (!next(o.screenshot)) return std::nullopt;
    } else if (a == "--pinpad") {
      if (!next(v)) return std::nullopt;
      answer = ParsePinpadAnswer(v);
      if (!answer) {
        error = "--pinpad " + v + ": bad STATUS[:TEXT]";
        return std::nullopt;
      }
    } else if (a == "--pinpad-error") {
      if (!next(v)) return std::nullopt;
      // With s: in front, a message such as "null" is checked as text and not as a kind of value.
      if (!ParseParamValue("s:" + v)) {
        error = "--pinpad-error: a character Windows-1252 lacks";
        return std::nullopt;
      }
      failure = PinpadBehaviour{PinpadBehaviour::Kind::Error, "5", v};
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  constexpr int kGrouped = Cli_Mox04526::HostValueIndex("groupedEntry");
  if (grouped) {
    // Lengthens the list if it is too short to hold the value: index 17 needs a count of 18, even
    // after --params 5. A longer list keeps its length.
    count = std::max(count, kGrouped + 1);
    // Put in front of the values from --param, so that an explicit --param for the same place is
    // applied later and wins.
    overrides.emplace(overrides.begin(), kGrouped, Variant(int32_t{1}));
  }
  constexpr int kHighContrast = Cli_Mox04526::HostValueIndex("highContrast");
  if (highContrast) {
    count = std::max(count, kHighContrast + 1);
    overrides.emplace(overrides.begin(), kHighContrast, Variant(AnsiString("S")));
  }
  o.params = DefaultParams(count, tef);
  for (auto& [index, value] : overrides) {
    // Checked here and not while reading, because the final count is known just now: "--param 17=1
    // --params 18" is accepted, while the same --param with the default count of 17 is refused.
    if (index >= count) {
      error = "--param " + std::to_string(index) + " is beyond the list of " + std::to_string(count);
      return std::nullopt;
    }
    o.params[static_cast<size_t>(index)] = value;
  }
  // An error raised inside the PIN pad wins over any answer it would give.
  o.pinpad = failure ? failure : answer;
  return o;
}
