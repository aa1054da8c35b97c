#pragma once

#include <string>

// Qt wants a private runtime folder ($XDG_RUNTIME_DIR) and warns on every
// start without one, as in a root shell, a container or a service. Where the
// session has none, the till makes its own (mode 0700, under $TMPDIR or
// /tmp) for as long as it runs.
class RuntimeFolder {
 public:
  RuntimeFolder();
  ~RuntimeFolder() { Remove(); }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  // The folder made, empty where the session had one (or none could be made:
  // Qt then warns and uses its own default).
  const std::string& Made() const { return made_; }
  // Removes the folder made, with what Qt left in it; also before an _exit.
  void Remove();

 private:
  std::string made_;
};
