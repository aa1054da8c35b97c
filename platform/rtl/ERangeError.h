#pragma once

#include "rtl/Exception.h"
#include "rtl/RtlExport.h"

// A position or index outside the bounds of a text.
class RTL_API ERangeError : public Exception {
 public:
  explicit ERangeError(const AnsiString& message);
  ~ERangeError() override;

  const char* ClassName() const noexcept override;
};
