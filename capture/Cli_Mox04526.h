#pragma once

// What a host needs to call the capture module, whether it links the
// package or looks CriaDadosRuvo up by name after dlopen.
#include "capture/CaptureErrors.h"
#include "capture/ModuleExport.h"
#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"  // the errors it raises
#include "rtl/Variant.h"

class TfrmDadosRuvo;

namespace Cli_Mox04526 {

// The capture form, created on the first call and kept while the host's
// QApplication lives: when the host deletes that application (or the form
// with its windows) the module lets go of it, and the next call creates a
// new one.
MOX_EXPORT extern TfrmDadosRuvo* frmDadosRuvo;

// Captures a customer identifier: a loyalty card number or a CPF/CNPJ.
// Params: the host's list (at least 17 values; indices 0 and 7 to 16 read,
// see capture/HostValues.h), as the address of its first element and the
// index of its last.
// Retorno: receives the identifier, or the empty text when none was given.
// Errors reach the host as the platform's exceptions (derived from
// Exception; its refusals as the types of capture/CaptureErrors.h); Retorno
// then keeps the host's value.
MOX_EXPORT void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno);

// Ends the running capture from outside it, wherever it is (the form, a
// dialog, the PIN-pad question), as the form's Exit key would; the call
// then raises ECaptureStopped and Retorno keeps the host's value. A PIN-pad
// read already in DigitaCpfPinpad runs to its end first, and no host
// procedure but DesativaProcesso is called after it. Does nothing when no
// capture runs: a stop never carries over to the next one. From any thread,
// and async-signal-safe: a host's SIGTERM handler may call it. Unlike
// QCoreApplication::quit(), which ends the capture only while an event
// loop of the host's (exec()) runs under it, it ends a capture called from
// anywhere.
MOX_EXPORT void PararCaptura() noexcept;

// Builds the capture form ahead of the first capture and draws it once where
// no one sees it, so that the first CriaDadosRuvo costs what a later one
// does. A till calls it once at start-up, after its QApplication exists and
// before its first capture (on the same thread); a till that never calls it
// gets the form built by its first capture. Calling it again does nothing
// more. Refused as CriaDadosRuvo refuses: from another thread, with no
// QApplication, while a capture runs.
MOX_EXPORT void PreparaDadosRuvo();

}  // namespace Cli_Mox04526

// The same routines under their plain names, for lookup with dlsym.
extern "C" MOX_EXPORT void CriaDadosRuvo(const Variant* Params, int Params_High, AnsiString& Retorno);
extern "C" MOX_EXPORT void PreparaDadosRuvo();
extern "C" MOX_EXPORT void PararCaptura() noexcept;
