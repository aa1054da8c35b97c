/*
 * Passes a component through Trad and watches whether the translator set by SetTradTranslator is
 * called. That translator is shared state, so it must be cleared after use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "_cmn/TradTranslator.h"
#include "host/TMessages.h"
#include "host/Trad.h"
#include "rtl/Exception.h"

namespace {

class TradFixture : public ::testing::Test {
 protected:
  // Translators set by the tests capture their locals, so none may outlive its test.
  void TearDown() override { SetTradTranslator({}); }
  TMessages form{nullptr};  // any component stands for the form here
};

TEST_F(TradFixture, WithoutATranslatorLeavesTheFormAsItIs) {
  form.SetName("frm");
  form.Messages()->Add("K|v");
  Trad(&form);
  EXPECT_EQ(form.Name(), AnsiString("frm"));
  EXPECT_EQ(form.Messages()->Count(), 1);
}

TEST_F(TradFixture, HandsTheFormToTheHostsTranslator) {
  std::vector<TComponent*> seen;
  SetTradTranslator([&](TComponent* f) { seen.push_back(f); });
  Trad(&form);
  EXPECT_EQ(seen, std::vector<TComponent*>{&form});
  SetTradTranslator({});
  Trad(&form);
  // Still 1: the second call found no translator.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TradFixture, ANullFormIsAnError) {
  bool called = false;
  SetTradTranslator([&](TComponent*) { called = true; });
  EXPECT_THROW(Trad(nullptr), Exception);
  EXPECT_FALSE(called);
}

}  // namespace
