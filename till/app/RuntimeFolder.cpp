/*
 * Makes a private temporary folder and names it in XDG_RUNTIME_DIR when that is unset or empty;
 * the object must exist before Qt reads the variable.
 */
#include "RuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

RuntimeFolder::RuntimeFolder() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given && *given) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/till-runtime.XXXXXX";
  if (!mkdtemp(pattern.data())) return;  // mkdtemp makes it 0700
  made_ = pattern;
  setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

void RuntimeFolder::Remove() {
  if (made_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(made_, ignored);
  // Makes a second call, such as the destructor's, do nothing.
  made_.clear();
}
