#pragma once

#include "rtl/Exception.h"
#include "rtl/RtlExport.h"

// A text or number that does not convert (StrToInt and friends).
class RTL_API EConvertError : public Exception {
 public:
  explicit EConvertError(const AnsiString& message);
  ~EConvertError() override;

  const char* ClassName() const noexcept override;
};
