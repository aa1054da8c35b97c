/*
 * Runs the package's calls behind one guard that turns an Exception or a std::exception into a log
 * entry and a false result.
 */
#include "CaptureCall.h"

#include <dlfcn.h>

#include "CaptureLog.h"

namespace {
// Runs one call of the package; its error, if any, goes to the log.
template <typename Call>
bool Logged(CaptureLog& log, Call call) {
  try {
    call();
  } catch (const Exception& e) {
    log.Error(e.ClassName(), e.Message().ToUtf8());
    return false;
  } catch (const std::exception& e) {
    log.Error("std::exception", e.what());
    return false;
  }
  return true;
}
}  // namespace

bool PrepareCaptureModule(void* package, CaptureLog& log) {
  auto prepare = reinterpret_cast<PreparaDadosRuvoFn>(dlsym(package, "PreparaDadosRuvo"));
  return !prepare || Logged(log, prepare);
}

bool CallCaptureModule(CriaDadosRuvoFn cria, const std::vector<Variant>& params, CaptureLog& log) {
  AnsiString retorno;
  // The second argument is the last index, not the count: three parameters pass 2. When the call
  // throws, retorno is not logged.
  if (!Logged(log, [&] { cria(params.data(), static_cast<int>(params.size()) - 1, retorno); })) return false;
  log.Returned(retorno);
  return true;
}
