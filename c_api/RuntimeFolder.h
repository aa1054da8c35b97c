#pragma once

namespace MoxC {

// Qt wants a private runtime folder ($XDG_RUNTIME_DIR) on Linux and warns on
// every start without one (a root shell, a container, a service). Where the
// session has none, the application the interface makes gets its own (mode
// 0700, under $TMPDIR or /tmp) until it ends or the process exits. Windows'
// Qt needs none.
void MakeRuntimeFolderWhereNone();
void RemoveRuntimeFolder();

}  // namespace MoxC
