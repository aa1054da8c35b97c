#pragma once

#include "rtl/Exception.h"
#include "rtl/RtlExport.h"

// A malformed resource stream, or one that names what does not exist.
class RTL_API EReadError : public Exception {
 public:
  explicit EReadError(const AnsiString& message);
  ~EReadError() override;

  const char* ClassName() const noexcept override;
};
