#include "RuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace MoxC {

namespace {
// The folder made, removed at the latest when the process exits.
class OwnRuntimeFolder {
 public:
  ~OwnRuntimeFolder() { Remove(); }
  void MakeWhereNone() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if ((given && *given) || !made_.empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/mox-runtime.XXXXXX";
    if (!mkdtemp(pattern.data())) return;  // Qt then warns and uses its own default
    made_ = pattern;
    setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
  }
  void Remove() {
    if (made_.empty()) return;
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && made_ == given) unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(made_, ignored);
    made_.clear();
  }

 private:
  std::string made_;
};
OwnRuntimeFolder runtimeFolder;
}  // namespace

void MakeRuntimeFolderWhereNone() {
  runtimeFolder.MakeWhereNone();
}

void RemoveRuntimeFolder() {
  runtimeFolder.Remove();
}

}  // namespace MoxC
