#include "RuntimeFolder.h"

namespace MoxC {

// Qt on Windows keeps no runtime folder of the session's.
void MakeRuntimeFolderWhereNone() {}
void RemoveRuntimeFolder() {}

}  // namespace MoxC
