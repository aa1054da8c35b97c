#pragma once

// What the X server and its window manager say, asked through xdotool and
// xprop: the display tests of the form and of the demo till share these.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Runs xdotool against the focused window; the keys queue up in the X
// server and reach the form once the modal loop runs again.
inline void Xdotool(const std::string& args) {
  const std::string command = "xdotool " + args;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The window that holds the X input focus, as a decimal id.
inline std::string FocusedWindow() {
  FILE* out = popen("xdotool getwindowfocus 2>/dev/null", "r");
  if (!out) return {};
  char line[64] = {};
  const bool read = fgets(line, sizeof line, out) != nullptr;
  pclose(out);
  std::string id = read ? line : "";
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// A command's whole output, its last newline dropped.
inline std::string Output(const std::string& command) {
  FILE* out = popen(command.c_str(), "r");
  if (!out) return {};
  std::string all;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, out)) all += buffer;
  pclose(out);
  while (!all.empty() && (all.back() == '\n' || all.back() == ' ')) all.pop_back();
  return all;
}

// The window manager's stacking of its clients, bottom to top, as window ids.
inline std::vector<unsigned long> Stacking() {
  const std::string line = Output("xprop -root -notype _NET_CLIENT_LIST_STACKING");
  std::vector<unsigned long> ids;
  for (size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2))
    ids.push_back(std::stoul(line.substr(at), nullptr, 16));
  return ids;
}
