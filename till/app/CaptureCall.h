#pragma once

#include <vector>

#include "capture/Cli_Mox04526.h"

class CaptureLog;

using CriaDadosRuvoFn = decltype(&::CriaDadosRuvo);

// One call of CriaDadosRuvo with the till's list; the returned text, or the
// error that reached the till with its class, goes to the log. False on an
// error.
bool CallCaptureModule(CriaDadosRuvoFn cria, const std::vector<Variant>& params, CaptureLog& log);
