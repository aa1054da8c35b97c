#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PinpadBehaviour.h"
#include "rtl/Variant.h"

// The till's command line; see README.md for the options. With a display
// and no --keys they are the window's first settings.
struct TillOptions {
  std::string package;              // empty: Pkg_Mox04526.so beside the till's libraries
  std::vector<Variant> params;      // the list handed to CriaDadosRuvo
  std::optional<std::string> keys;  // a scripted run when set
  std::optional<bool> answer;       // to the module's questions; unset: no when scripted, asked on screen
  std::optional<bool> capsLock;
  int repeat = 1;
  std::string screenshot;
  std::optional<PinpadBehaviour> pinpad;  // unset: status 5 when scripted, the PIN-pad window on screen
  bool help = false;                      // --help: print TillUsage() and run nothing
};

// What `till --help` prints.
const char* TillUsage();

// The till's list of `count` values: the defaults of capture/HostValues.h
// (with tef, 7 "S" and 11 "T", the PIN-pad path), cut short or followed by
// empty values.
std::vector<Variant> DefaultParams(int count, bool tef);
// Parses argv; on a usage error returns nullopt and fills `error`.
std::optional<TillOptions> ParseTillOptions(const std::vector<std::string>& args, std::string& error);
