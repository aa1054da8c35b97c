/*
 * Checks the exception classes as callers meet them: thrown, caught through a base reference, and
 * copied. A table runs each class through the same test of its name and ancestry, and the
 * remaining tests cover message encoding, copying and Abort.
 */
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct ExceptionKind {
  const char* name;
  // Throws the concrete type itself, because a stored object thrown through a base reference would
  // be cut down to that base.
  std::function<void()> raise;
  const char* className;
  bool isVariantError;
};

const ExceptionKind kKinds[] = {
    {"Exception", [] { throw Exception("x"); }, "Exception", false},
    {"EAbort", [] { Abort(); }, "EAbort", false},
    {"EConvertError", [] { throw EConvertError("x"); }, "EConvertError", false},
    {"ERangeError", [] { throw ERangeError("x"); }, "ERangeError", false},
    {"EReadError", [] { throw EReadError("x"); }, "EReadError", false},
    {"EVariantError", [] { throw EVariantError("x"); }, "EVariantError", true},
    {"EVariantTypeCastError", [] { throw EVariantTypeCastError("x"); }, "EVariantTypeCastError", true},
    {"EVariantOverflowError", [] { throw EVariantOverflowError("x"); }, "EVariantOverflowError", true},
    {"EVariantBadIndexError", [] { throw EVariantBadIndexError("x"); }, "EVariantBadIndexError", true},
};

class ExceptionHierarchy : public ::testing::TestWithParam<ExceptionKind> {};

TEST_P(ExceptionHierarchy, CaughtByBaseAndNamesItsClass) {
  const ExceptionKind& kind = GetParam();
  try {
    kind.raise();
    // Reached only when nothing was thrown. FAIL also returns, so the second raise below is
    // skipped.
    FAIL() << "nothing raised";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.ClassName(), kind.className);
    // The pointer form of dynamic_cast yields null on a mismatch, so one line checks both that
    // variant errors share their base and that the others do not.
    EXPECT_EQ(dynamic_cast<const EVariantError*>(&e) != nullptr, kind.isVariantError);
  }
  // Raises a second time to show that a handler knowing only std::exception catches it too.
  EXPECT_THROW(kind.raise(), std::exception);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, ExceptionHierarchy, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exception, MessageIsWindows1252AndWhatIsUtf8) {
  // The same message has two encodings: byte 0x80 stays a single byte in Message() and becomes the
  // euro sign, three bytes of UTF-8, in what().
  const Exception e(AnsiString("N\xE3o h\xE1 \x80"));
  EXPECT_EQ(e.Message(), AnsiString("N\xE3o h\xE1 \x80"));
  EXPECT_STREQ(e.what(), "Não há €");
}

TEST(Exception, CopyKeepsMessageAndDynamicType) {
  std::unique_ptr<Exception> kept;
  try {
    throw EVariantOverflowError("estouro");
  } catch (const EVariantOverflowError& e) {
    // The copy is made with the concrete type, since copying as Exception would lose the class
    // name. It must also outlive the handler, where the caught object ends.
    kept = std::make_unique<EVariantOverflowError>(e);
  }
  EXPECT_STREQ(kept->ClassName(), "EVariantOverflowError");
  EXPECT_EQ(kept->Message(), "estouro");
  EXPECT_STREQ(kept->what(), "estouro");
}

TEST(Abort, RaisesTheSilentAbortWithItsStandardMessage) {
  try {
    Abort();
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), "Operation aborted");
    // Leaves on success, so the failure below is reached only if Abort returned normally.
    return;
  }
  FAIL() << "Abort did not raise EAbort";
}

}  // namespace
