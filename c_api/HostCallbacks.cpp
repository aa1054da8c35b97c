#include "HostCallbacks.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "CValues.h"
#include "CallError.h"
#include "_cmn/HostChecks.h"
#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/Utf8.h"
#include "rtl/Variant.h"
#include "vcl/ModalStop.h"

namespace MoxC {

namespace {
MoxHost registered{};
std::size_t pinpadTextSize = MOX_RESULT_MIN_SIZE;
// A PIN pad reads a CPF or CNPJ; a buffer this large is room enough even for
// a till that claims a larger result buffer than it has.
constexpr std::size_t kPinpadTextMax = 1024;

// Calls one callback with a message buffer of its own and turns a failure
// into the error a C++ till's service would raise.
template <typename Callback, typename... Args>
void CallHost(const char* service, Callback callback, Args... args) {
  char message[MOX_ERROR_MESSAGE_SIZE] = {};
  if (callback(registered.context, args..., message, sizeof message) == 0) return;
  message[sizeof message - 1] = '\0';
  if (message[0] == '\0')
    throw EHostServiceError(AnsiString::FromUtf8(std::string("O serviço ") + service + " do caixa informou um erro"));
  throw EHostServiceError(AnsiString::FromUtf8(message));
}

// Once the till asked the capture to end, no service of the till that
// would go on with it is called; the capture unwinds instead.
void RefuseWhenStopped() {
  if (ModalStopRequested()) throw EHostServiceError(AnsiString::FromUtf8("A captura foi encerrada pelo caixa"));
}

// The text the PIN pad wrote, checked as every text from the till is.
AnsiString PinpadText(const std::vector<char>& buffer) {
  const void* end = std::memchr(buffer.data(), '\0', buffer.size());
  if (!end) throw EHostServiceError(AnsiString::FromUtf8("O texto do PinPad não terminou dentro do espaço recebido"));
  const std::string_view utf8(buffer.data(), std::size_t(static_cast<const char*>(end) - buffer.data()));
  AnsiString text;
  if (!TryWindows1252FromUtf8(utf8, text))
    throw EHostServiceError(
        AnsiString::FromUtf8("O texto do PinPad não é UTF-8 ou tem caractere que o Windows-1252 não tem"));
  return text;
}

bool Check(const char* service, MoxCheck check, const AnsiString& text) {
  int32_t valid = 0;
  CallHost(service, check, text.ToUtf8().c_str(), &valid);
  return valid != 0;
}

bool CpfCheck(const AnsiString& text) {
  return Check("CPFOk", registered.cpf_ok, text);
}

bool CnpjCheck(const AnsiString& text) {
  return Check("CGCOk", registered.cnpj_ok, text);
}

void BusyOn(TComponent*, const AnsiString& text, int32_t value1, int32_t value2) {
  RefuseWhenStopped();
  CallHost("AtivaProcesso", registered.busy_on, text.ToUtf8().c_str(), value1, value2);
}

void BusyOff() {
  CallHost("DesativaProcesso", registered.busy_off);
}

void PinpadRead(const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                const AnsiString& t5, int32_t value, Variant& RetornoPinpad) {
  RefuseWhenStopped();
  const std::string utf8[5] = {t1.ToUtf8(), t2.ToUtf8(), t3.ToUtf8(), t4.ToUtf8(), t5.ToUtf8()};
  const char* texts[5] = {utf8[0].c_str(), utf8[1].c_str(), utf8[2].c_str(), utf8[3].c_str(), utf8[4].c_str()};
  int32_t status = -1;
  std::vector<char> text(pinpadTextSize, '\0');
  CallHost("DigitaCpfPinpad", registered.pinpad_read, static_cast<const char* const*>(texts), value, &status,
           text.data(), text.size());
  AnsiString read = PinpadText(text);
  RetornoPinpad[0] = Variant(status);
  RetornoPinpad[2] = Variant(std::move(read));
}

void FiscalReports(TComponent*, TObject*, Word& Key) {
  uint16_t key = Key;
  CallHost("RelFiscais", registered.fiscal_reports, &key);
  Key = key;
}
}  // namespace

namespace {
// The sizes of MoxHost that released headers declared, oldest first: a
// till's size must be one of them, so every field it covers is whole. A
// release that adds fields appends the size that ends after its last.
constexpr std::size_t kReleasedHostSizes[] = {
    offsetof(MoxHost, fiscal_reports) + sizeof(MoxFiscalReports),  // 6.25.11, MOX_CAPTURE_7
};
static_assert(kReleasedHostSizes[std::size(kReleasedHostSizes) - 1] == sizeof(MoxHost),
              "the newest released size is this header's");

std::string ReleasedHostSizes() {
  std::string sizes;
  for (const std::size_t size : kReleasedHostSizes) sizes += (sizes.empty() ? "" : ", ") + std::to_string(size);
  return sizes;
}
}  // namespace

// The till's MoxHost as this library declares it: the fields its released
// size covers are the till's, the rest (added after the till was built)
// null.
MoxHost Copy(const MoxHost* host) {
  MoxHost copy{};
  if (!host) return copy;
  if (std::find(std::begin(kReleasedHostSizes), std::end(kReleasedHostSizes), host->size) ==
      std::end(kReleasedHostSizes))
    Refuse(MOX_E_ARGUMENT, "MoxHost.size deve ser sizeof(MoxHost) de uma versão do cabeçalho: " + ReleasedHostSizes() +
                               " nesta versão (recebido " + std::to_string(host->size) + ")");
  std::memcpy(&copy, host, host->size);
  copy.size = sizeof copy;
  return copy;
}
void RegisterHost(const MoxHost* host) {
  registered = Copy(host);
  // Each service calls its callback, or is unset where the till gave none.
  SetCPFOkCheck(registered.cpf_ok ? THostCheck(CpfCheck) : THostCheck());
  SetCGCOkCheck(registered.cnpj_ok ? THostCheck(CnpjCheck) : THostCheck());
  using Ativa = decltype(AtivaProcesso)::Procedure;
  using Desativa = decltype(DesativaProcesso)::Procedure;
  using Digita = decltype(DigitaCpfPinpad)::Procedure;
  using Rel = decltype(RelFiscais)::Procedure;
  AtivaProcesso = registered.busy_on ? Ativa(BusyOn) : Ativa();
  DesativaProcesso = registered.busy_off ? Desativa(BusyOff) : Desativa();
  DigitaCpfPinpad = registered.pinpad_read ? Digita(PinpadRead) : Digita();
  RelFiscais = registered.fiscal_reports ? Rel(FiscalReports) : Rel();
}

TPinpadTextSize::TPinpadTextSize(std::size_t size) : previous_(pinpadTextSize) {
  pinpadTextSize = size < kPinpadTextMax ? size : kPinpadTextMax;
}

TPinpadTextSize::~TPinpadTextSize() {
  pinpadTextSize = previous_;
}

void CheckPinpadServices() {
  const struct {
    bool given;
    const char* callback;
    const char* procedure;
  } services[] = {{registered.busy_on != nullptr, "busy_on", AtivaProcesso.Name()},
                  {registered.pinpad_read != nullptr, "pinpad_read", DigitaCpfPinpad.Name()},
                  {registered.busy_off != nullptr, "busy_off", DesativaProcesso.Name()}};
  for (const auto& s : services)
    if (!s.given)
      Refuse(MOX_E_HOST, std::string("O caminho do PinPad precisa do serviço ") + s.procedure +
                             " do caixa: " + "registre " + s.callback + " em MoxHost (mox_set_host)");
}

}  // namespace MoxC
