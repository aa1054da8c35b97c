#include "OwnerThread.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdint>

#include "CallError.h"

namespace MoxC {

namespace {
// A thread's mark, drawn from a counter on its first call: never given
// twice in a process, unlike a pthread_t (an ended thread's id is reused).
std::atomic<uint64_t> lastMark{0};

uint64_t ThisThreadMark() {
  thread_local const uint64_t mark = ++lastMark;
  return mark;
}

// Claimed with one compare-and-swap, no lock: a child forked while another
// thread held a lock would wait on it for ever.
std::atomic<uint64_t> owner{0};      // 0: not claimed
std::atomic<pid_t> ownerProcess{0};  // 0: being claimed, in this process

bool InOwnerProcess() {
  const pid_t process = ownerProcess.load();
  return process == 0 || process == getpid();
}
}  // namespace

void ClaimOrCheckOwnerThread() {
  const uint64_t mark = ThisThreadMark();
  // A till's own application fixes the thread before any call: a first call
  // from elsewhere must not claim the interface away from it.
  if (owner.load() == 0)
    if (QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
      Refuse(MOX_E_THREAD, "A primeira chamada da interface C deve vir da thread da aplicação Qt do caixa");
  uint64_t unclaimed = 0;
  if (owner.compare_exchange_strong(unclaimed, mark)) {
    ownerProcess = getpid();
    return;
  }
  // A fork copies the calling thread's mark into the child: the process tells it apart.
  if (!InOwnerProcess())
    Refuse(MOX_E_PROCESS,
           "A interface C não pode ser usada num processo filho criado com fork() depois da primeira chamada: "
           "a aplicação Qt e a tela são do processo pai");
  if (mark != unclaimed)
    Refuse(MOX_E_THREAD, "As chamadas da interface C devem vir sempre da mesma thread: a que fez a primeira chamada");
}

}  // namespace MoxC
