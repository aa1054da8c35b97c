#pragma once

#include <string>
#include <vector>

struct TillOptions;

// The arguments that ParseTillOptions reads back as `options`, shortest
// first: only what differs from the defaults. std::invalid_argument for a
// parameter of a kind the command line cannot write.
std::vector<std::string> TillArguments(const TillOptions& options);
// The program and its arguments as one line for a POSIX shell, each word
// quoted where the shell would otherwise read it differently.
std::string ShellCommandLine(const std::string& program, const std::vector<std::string>& args);
