/*
 * Runs one capture call and logs either its returned text or the exception that ended it.
 */
#include "CaptureCall.h"

#include "CaptureLog.h"

bool CallCaptureModule(CriaDadosRuvoFn cria, const std::vector<Variant>& params, CaptureLog& log) {
  AnsiString retorno;
  try {
    // Passes the last index, not the count: three values give 2, an empty list -1.
    cria(params.data(), static_cast<int>(params.size()) - 1, retorno);
  } catch (const Exception& e) {
    log.Error(e.ClassName(), e.Message().ToUtf8());
    return false;
  } catch (const std::exception& e) {
    log.Error("std::exception", e.what());
    return false;
  }
  log.Returned(retorno);
  return true;
}
