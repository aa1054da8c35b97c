#pragma once

#include "rtl/Exception.h"
#include "rtl/RtlExport.h"

// Base of the errors of variant values and variant arrays.
class RTL_API EVariantError : public Exception {
 public:
  explicit EVariantError(const AnsiString& message);
  ~EVariantError() override;

  const char* ClassName() const noexcept override;
};
