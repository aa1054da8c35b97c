#pragma once

#include "rtl/EVariantError.h"
#include "rtl/RtlExport.h"

// An array index outside the bounds, or array access on a value that is no array.
class RTL_API EVariantBadIndexError : public EVariantError {
 public:
  explicit EVariantBadIndexError(const AnsiString& message);
  ~EVariantBadIndexError() override;

  const char* ClassName() const noexcept override;
};
