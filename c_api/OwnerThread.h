#pragma once

namespace MoxC {

// The rule of the interface's calls: one fixed thread, the one that made the
// first call, in the process that made it. The first call claims the thread
// with one compare-and-swap, so any number of threads may race it: one wins, the others
// are refused. Refuses with MOX_E_THREAD from another thread, MOX_E_PROCESS
// in a child forked after the claim. With a Qt application already running
// (the till's own), only its thread may make the first call.
void ClaimOrCheckOwnerThread();

}  // namespace MoxC
