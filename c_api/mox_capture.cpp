// The C interface's four functions: each checks what it is given, runs the
// C++ entry on the host kit and turns every error into a code.
#include "c_api/mox_capture.h"

#include <cstring>
#include <string>
#include <vector>

#include "CValues.h"
#include "CallError.h"
#include "HostCallbacks.h"
#include "OwnApplication.h"
#include "PackageEntry.h"
#include "capture/TCaptureParams.h"

using namespace MoxC;

namespace {
// Set for the length of a capture; the interface is used from one thread.
bool capturing = false;

class TCaptureScope {
 public:
  TCaptureScope() { capturing = true; }
  ~TCaptureScope() { capturing = false; }
  TCaptureScope(const TCaptureScope&) = delete;
  TCaptureScope& operator=(const TCaptureScope&) = delete;
};

void RefuseWhileCapturing() {
  if (capturing) Refuse(MOX_E_BUSY, "Já existe uma captura de identificação do cliente em andamento");
}
}  // namespace

extern "C" {

const char* mox_version(void) {
  return MOX_VERSION;
}

int32_t mox_set_host(const MoxHost* host, MoxError* error) {
  return Guarded(error, [&] {
    CheckThread();
    RefuseWhileCapturing();
    RegisterHost(host);
  });
}

int32_t mox_cria_dados_ruvo(const MoxValue* values, size_t count, char* result, size_t result_size, MoxError* error) {
  return Guarded(error, [&] {
    CheckThread();
    RefuseWhileCapturing();
    const std::vector<Variant> list = ToVariants(values, count);
    if (!result || result_size < MOX_RESULT_MIN_SIZE)
      Refuse(MOX_E_RESULT_BUFFER, "O espaço para o resultado deve ter pelo menos " +
                                      std::to_string(MOX_RESULT_MIN_SIZE) + " bytes (recebidos " +
                                      std::to_string(result ? result_size : 0) + ")");
    const TCriaDadosRuvo criaDadosRuvo = PackageEntry();
    ApplicationForCapture();
    // Then the module's own refusals of the values, in its order, and a PIN
    // pad the till did not register, before the question would be shown.
    const auto converted = Cli_Mox04526::TCaptureParams::Read(list.data(), int(list.size()) - 1);
    if (converted.ChoosesPinpad()) CheckPinpadServices();
    SetPinpadTextSize(result_size);

    TCaptureScope scope;
    AnsiString retorno;
    criaDadosRuvo(list.data(), int(list.size()) - 1, retorno);
    // Every text the capture can return fits (MOX_RESULT_MIN_SIZE, and the PIN
    // pad's buffer is the till's size); checked all the same.
    const std::string utf8 = retorno.ToUtf8();
    if (utf8.size() >= result_size) Refuse(MOX_E_RESULT_BUFFER, "O resultado não coube no espaço recebido");
    std::memcpy(result, utf8.c_str(), utf8.size() + 1);
  });
}

int32_t mox_shutdown(MoxError* error) {
  return Guarded(error, [&] {
    CheckThread();
    RefuseWhileCapturing();
    EndOwnApplication();
  });
}

}  // extern "C"
