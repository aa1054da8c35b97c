#pragma once

#include <vector>

#include "capture/Cli_Mox04526.h"

class CaptureLog;

using CriaDadosRuvoFn = decltype(&::CriaDadosRuvo);
using PreparaDadosRuvoFn = decltype(&::PreparaDadosRuvo);

// One call of CriaDadosRuvo with the till's list; the returned text, or the
// error that reached the till with its class, goes to the log. False on an
// error.
bool CallCaptureModule(CriaDadosRuvoFn cria, const std::vector<Variant>& params, CaptureLog& log);

// Builds the capture form at the till's start-up, so that its first capture
// costs what a later one does; a package without the call is left to build
// the form on its first capture. An error goes to the log; false then.
bool PrepareCaptureModule(void* package, CaptureLog& log);
