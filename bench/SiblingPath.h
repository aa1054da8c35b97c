#pragma once

#include <unistd.h>

#include <string>

namespace bench {

// The path of a program built beside the running one.
inline std::string SiblingPath(const char* name) {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe = n > 0 ? std::string(buf, size_t(n)) : std::string("./x");
  return exe.substr(0, exe.rfind('/') + 1) + name;
}

}  // namespace bench
