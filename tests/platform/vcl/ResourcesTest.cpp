/*
 * Looks up resources by the address of something inside a module, then by type and name, both of
 * which must match.
 */
#include <gtest/gtest.h>

#include "TTestForm.h"
#include "vcl/Resources.h"

TEST(Resources, AreFoundByTypeAndNameInTheModuleThatHoldsTheClass) {
  auto form = FindResource(&TTestForm::staticMetaObject, "RCDATA", "TTESTFORM");
  ASSERT_TRUE(form.has_value());
  ASSERT_GE(form->size(), 4u);
  // The data has no terminating zero, so the length is given.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(form->data()), 4), "TPF0");
  EXPECT_FALSE(FindResource(&TTestForm::staticMetaObject, "RCDATA", "TOUTRO").has_value());
  EXPECT_FALSE(FindResource(&TTestForm::staticMetaObject, "AVI", "TTESTFORM").has_value());
  // The layer's own library holds none of this program's resources.
  EXPECT_FALSE(FindResource(reinterpret_cast<const void*>(&ListResources), "RCDATA", "TTESTFORM").has_value());
  const auto listed = ListResources(&TTestForm::staticMetaObject);
  // Holds only while the test program carries a single resource.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].name, "TTESTFORM");
}
