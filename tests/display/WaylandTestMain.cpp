// The main of the Wayland group: one QApplication on the wayland platform.
// Qt 6.4's wayland platform can hang in its own teardown (its reading thread
// waits for a read that never comes), most often on a loaded machine; the
// results are in by then, so the program ends without that teardown.
#include <unistd.h>

#include <cstdio>

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::fflush(nullptr);
  _exit(result);
}
