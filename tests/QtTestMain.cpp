// The main of every test program: one QApplication, on the offscreen
// platform unless the environment chose another (the real-display group runs
// under Xvfb). Qt sets the process locale from the environment here, as in a
// till; the parsers and conversions under test must not care.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
