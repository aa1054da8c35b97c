#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Qt sets the process locale from the environment; the parser must not care.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
