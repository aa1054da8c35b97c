// How an error reaches a C till: the code each kind of exception maps to,
// and texts cut at a character boundary where they do not fit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CallError.h"
#include "HostCallbacks.h"
#include "capture/CaptureErrors.h"
#include "rtl/SysUtils.h"

namespace {
using MoxC::CurrentError;
using MoxC::Report;

template <typename E>
MoxC::CallError ErrorOf(const E& e) {
  try {
    throw e;
  } catch (...) {
    return CurrentError();
  }
}

TEST(CErrorReport, EachKindOfErrorHasItsCode) {
  const AnsiString m("m");
  EXPECT_EQ(ErrorOf(EVariantTypeCastError(m)).code, MOX_E_CONVERSION);
  EXPECT_EQ(ErrorOf(EVariantTypeCastError(m)).className, "EVariantTypeCastError");
  EXPECT_EQ(ErrorOf(EVariantOverflowError(m)).code, MOX_E_CONVERSION);
  EXPECT_EQ(ErrorOf(MoxC::EHostServiceError(m)).code, MOX_E_HOST);
  EXPECT_EQ(ErrorOf(MoxC::EHostServiceError(m)).className, "Exception") << "as a C++ till's service error";
  EXPECT_EQ(ErrorOf(EReadError(m)).code, MOX_E_FAILED);
  EXPECT_EQ(ErrorOf(EReadError(m)).className, "EReadError");
  EXPECT_EQ(ErrorOf(std::bad_alloc()).code, MOX_E_FAILED);
  EXPECT_EQ(ErrorOf(42).code, MOX_E_FAILED) << "anything at all";
  EXPECT_EQ(ErrorOf(MoxC::CallError{MOX_E_THREAD, "Exception", "t"}).code, MOX_E_THREAD);
}

// The entry's refusals are told apart by type alone; each keeps the class
// name and text a C++ till sees.
TEST(CErrorReport, EachRefusalOfTheEntryHasItsCode) {
  const AnsiString m = AnsiString::FromUtf8("recusa é esta");
  const struct {
    MoxC::CallError got;
    int32_t code;
  } rows[] = {
      {ErrorOf(Cli_Mox04526::ECaptureWrongThread(m)), MOX_E_THREAD},
      {ErrorOf(Cli_Mox04526::ECaptureNoApplication(m)), MOX_E_NO_APPLICATION},
      {ErrorOf(Cli_Mox04526::ECaptureBusy(m)), MOX_E_BUSY},
      {ErrorOf(Cli_Mox04526::ECaptureTooFewValues(m)), MOX_E_TOO_FEW_VALUES},
      {ErrorOf(Cli_Mox04526::ECaptureRefused(m)), MOX_E_FAILED},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.got.code, row.code) << row.got.message;
    EXPECT_EQ(row.got.className, "Exception");
    EXPECT_EQ(row.got.message, "recusa é esta");
  }
}

TEST(CErrorReport, ALongMessageIsCutBeforeTheFirstCharacterThatDoesNotFit) {
  // 'ç' takes two bytes: after two ASCII letters the 255th would take bytes
  // 511 and 512 of a buffer that holds 511 and the NUL.
  std::string message = "ab";
  for (int i = 0; i < 300; ++i) message += "ç";
  MoxError error;
  std::memset(&error, 0x55, sizeof error);
  Report(&error, MOX_E_FAILED, "Exception", message);
  EXPECT_EQ(error.code, MOX_E_FAILED);
  EXPECT_STREQ(error.class_name, "Exception");
  const std::string cut(error.message);
  EXPECT_EQ(cut.size(), 2u + 2 * 254);
  EXPECT_EQ(message.compare(0, cut.size(), cut), 0);
  EXPECT_EQ(error.message[sizeof error.message - 1], '\0');
}

TEST(CErrorReport, ANullErrorIsLeftAlone) {
  Report(nullptr, MOX_E_FAILED, "Exception", "m");  // no crash
}
}  // namespace
