#pragma once

#include "rtl/SysUtils.h"
#include "vcl/VclExport.h"

// A request the object's state does not allow, such as showing a visible form modally.
class VCL_API EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const noexcept override;
};

// A resource the module should hold is missing.
class VCL_API EResNotFound : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const noexcept override;
};
