#pragma once

#include "rtl/Exception.h"
#include "rtl/RtlExport.h"

// The silent abort: ends a handler after the failure has been reported.
// The layer's event dispatch discards it without showing anything.
class RTL_API EAbort : public Exception {
 public:
  EAbort();
  explicit EAbort(const AnsiString& message);
  ~EAbort() override;

  const char* ClassName() const noexcept override;
};
