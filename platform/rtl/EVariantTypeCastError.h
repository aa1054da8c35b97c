#pragma once

#include "rtl/EVariantError.h"
#include "rtl/RtlExport.h"

// A variant value that does not convert to the kind asked for.
class RTL_API EVariantTypeCastError : public EVariantError {
 public:
  explicit EVariantTypeCastError(const AnsiString& message);
  ~EVariantTypeCastError() override;

  const char* ClassName() const noexcept override;
};
