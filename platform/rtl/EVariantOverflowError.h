#pragma once

#include "rtl/EVariantError.h"
#include "rtl/RtlExport.h"

// A variant value that converts but lies outside the target's range.
class RTL_API EVariantOverflowError : public EVariantError {
 public:
  explicit EVariantOverflowError(const AnsiString& message);
  ~EVariantOverflowError() override;

  const char* ClassName() const noexcept override;
};
