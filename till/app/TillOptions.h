#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rtl/Variant.h"

// The till's command line; see README.md for the options.
struct TillOptions {
  std::string package;              // empty: Pkg_Mox04526.so beside the till's libraries
  std::vector<Variant> params;      // the list handed to CriaDadosRuvo
  std::optional<std::string> keys;  // a scripted run when set
  bool answerYes = false;
  std::optional<bool> capsLock;
  int repeat = 1;
  std::string screenshot;
  std::optional<std::string> pinpad;       // STATUS[:TEXT]
  std::optional<std::string> pinpadError;  // message raised by the PIN pad
};

// Parses argv; on a usage error returns nullopt and fills `error`.
std::optional<TillOptions> ParseTillOptions(const std::vector<std::string>& args, std::string& error);
// A --param value: plain text, or i:INT, d:DOUBLE, b:true|false, null, empty.
std::optional<Variant> ParseParamValue(const std::string& value);
