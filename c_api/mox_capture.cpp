// The C interface's functions: each checks what only a C till can get wrong
// (pointers, kinds, UTF-8, its thread and process), runs the C++ entry on
// the host kit and turns every error into a code. The entry's own refusals
// come back as its error types (CallError.cpp maps them).
#include "c_api/mox_capture.h"

#include <cstring>
#include <string>
#include <vector>

#include "CValues.h"
#include "CallError.h"
#include "HostCallbacks.h"
#include "OwnApplication.h"
#include "OwnerThread.h"
#include "PackageEntry.h"
#include "capture/TCaptureParams.h"
#include "rtl/Exception.h"
#include "vcl/ModalOwner.h"
#include "vcl/ModalStop.h"
#include "vcl/VclErrors.h"

using namespace MoxC;

namespace {
void RefuseWhileCapturing(const char* what) {
  if (ModalStopScopeOpen()) Refuse(MOX_E_BUSY, std::string(what) + " durante uma captura");
}

[[noreturn]] void RefuseStopped() {
  Refuse(MOX_E_STOPPED, "A captura foi encerrada pelo caixa (mox_stop)");
}

// Whether the values choose the PIN pad; values the module would refuse
// choose nothing here: the module refuses them, in its own order.
bool ChoosesPinpad(const std::vector<Variant>& list) {
  try {
    return Cli_Mox04526::TCaptureParams::Read(list.data(), int(list.size()) - 1).ChoosesPinpad();
  } catch (const Exception&) {
    return false;
  }
}
}  // namespace

extern "C" {

const char* mox_version(void) {
  return MOX_VERSION;
}

uint32_t mox_version_number(void) {
  return MOX_VERSION_NUMBER;
}

const char* mox_error_name(int32_t code) {
  return ErrorName(code);
}

int32_t mox_set_host(const MoxHost* host, MoxError* error) {
  return Guarded(error, [&] {
    ClaimOrCheckOwnerThread();
    RefuseWhileCapturing("Os serviços do caixa não podem ser trocados");
    RegisterHost(host);
  });
}

int32_t mox_cria_dados_ruvo(const MoxValue* values, size_t count, char* result, size_t result_size, MoxError* error) {
  return Guarded(error, [&] {
    ClaimOrCheckOwnerThread();
    TModalStopScope stoppable;
    const std::vector<Variant> list = ToVariants(values, count);
    if (!result || result_size < MOX_RESULT_MIN_SIZE)
      Refuse(MOX_E_RESULT_BUFFER, "O espaço para o resultado deve ter pelo menos " +
                                      std::to_string(MOX_RESULT_MIN_SIZE) + " bytes (recebidos " +
                                      std::to_string(result ? result_size : 0) + ")");
    const TCriaDadosRuvo criaDadosRuvo = PackageEntry();
    ApplicationForCapture();
    // A PIN pad the till did not register is refused before the question would be shown.
    if (ChoosesPinpad(list)) CheckPinpadServices();
    stoppable.Watch();
    if (stoppable.Stopped()) RefuseStopped();

    const TPinpadTextSize pinpadTextSize(result_size);
    AnsiString retorno;
    try {
      criaDadosRuvo(list.data(), int(list.size()) - 1, retorno);
    } catch (...) {
      // However the module unwound once it was told to stop, the till hears that it stopped.
      if (stoppable.Stopped()) RefuseStopped();
      throw;
    }
    if (stoppable.Stopped()) RefuseStopped();
    // Every text the capture can return fits (MOX_RESULT_MIN_SIZE, and the PIN
    // pad's buffer is the till's size); checked all the same.
    const std::string utf8 = retorno.ToUtf8();
    if (utf8.size() >= result_size) Refuse(MOX_E_RESULT_BUFFER, "O resultado não coube no espaço recebido");
    std::memcpy(result, utf8.c_str(), utf8.size() + 1);
  });
}

int32_t mox_prepara_dados_ruvo(MoxError* error) {
  return Guarded(error, [&] {
    ClaimOrCheckOwnerThread();
    RefuseWhileCapturing("O formulário não pode ser preparado");
    const TPreparaDadosRuvo prepare = PackagePrepare();
    ApplicationForCapture();
    prepare();
  });
}

void mox_stop(void) {
  RequestModalStop();
}

void mox_stop_from_signal(void) {
  RequestModalStop();
}

int32_t mox_set_owner_window(uint64_t window, MoxError* error) {
  return Guarded(error, [&] {
    ClaimOrCheckOwnerThread();
    RefuseWhileCapturing("A janela do caixa não pode ser trocada");
    if (window != 0) ApplicationForCapture(TTillWindowKind::X11);
    try {
      SetModalOwnerWindow(static_cast<WId>(window));
    } catch (const EInvalidOperation& e) {
      Refuse(MOX_E_ARGUMENT, e.Message().ToUtf8());
    }
  });
}

int32_t mox_set_owner_wayland(const char* handle, MoxError* error) {
  return Guarded(error, [&] {
    ClaimOrCheckOwnerThread();
    RefuseWhileCapturing("A janela do caixa não pode ser trocada");
    const std::string text = handle ? handle : "";
    if (!text.empty()) ApplicationForCapture(TTillWindowKind::Wayland);
    try {
      SetModalOwnerHandle(text);
    } catch (const EInvalidOperation& e) {
      Refuse(MOX_E_ARGUMENT, e.Message().ToUtf8());
    }
  });
}

const char* mox_platform(void) {
  return OwnApplicationPlatform();
}

int32_t mox_shutdown(MoxError* error) {
  return Guarded(error, [&] {
    ClaimOrCheckOwnerThread();
    RefuseWhileCapturing("A aplicação Qt não pode ser encerrada");
    EndOwnApplication();
  });
}

}  // extern "C"
