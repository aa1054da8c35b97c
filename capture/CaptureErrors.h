#pragma once

// The refusals of CriaDadosRuvo, one type each, so a host (the C interface
// among them) can tell them apart without reading their texts. Each is an
// Exception and names itself "Exception", as every refusal always has: a
// host that catches Exception and prints ClassName() sees what it saw before.
// Defined here in full, with default visibility: a host built on its own
// catches them by type.
#include "capture/ModuleExport.h"
#include "rtl/Exception.h"

namespace Cli_Mox04526 {

// A call the module refused before it touched anything.
class MOX_HEADER_TYPE ECaptureRefused : public Exception {
 public:
  using Exception::Exception;
};

// Called from a thread other than the QApplication's.
class MOX_HEADER_TYPE ECaptureWrongThread : public ECaptureRefused {
 public:
  using ECaptureRefused::ECaptureRefused;
};

// No QApplication (with widgets) to show the form in.
class MOX_HEADER_TYPE ECaptureNoApplication : public ECaptureRefused {
 public:
  using ECaptureRefused::ECaptureRefused;
};

// A capture is already running (a call from inside one of its host procedures).
class MOX_HEADER_TYPE ECaptureBusy : public ECaptureRefused {
 public:
  using ECaptureRefused::ECaptureRefused;
};

// A list with fewer values than capture/HostValues.h reads, or none.
class MOX_HEADER_TYPE ECaptureTooFewValues : public ECaptureRefused {
 public:
  using ECaptureRefused::ECaptureRefused;
};

// The capture ended by PararCaptura (the till's stop), not by the
// operator; Retorno keeps the host's value.
class MOX_EXPORT ECaptureStopped : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace Cli_Mox04526
