// A till without a Qt application of its own: the interface makes one for
// its calls and mox_shutdown deletes it, so nothing of Qt is left running.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "c_api/mox_capture.h"

namespace {
TEST(InterfacesOwnApplication, IsMadeForACallAndDeletedByShutdown) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr) << "run with no application of the test's own";
  std::vector<MoxValue> values(17, MoxValue{MOX_TEXT, 0, 0, 0.0, ""});
  values[7].text = "N";
  values[11].text = "F";
  values[8].text = "oito";  // refused by the module's conversion, past the application
  values[9] = values[10] = MoxValue{MOX_INTEGER, 0, 0, 0.0, nullptr};
  char result[32] = "antes";
  MoxError error;
  EXPECT_STREQ(mox_platform(), "") << "no application made yet";
  EXPECT_EQ(mox_cria_dados_ruvo(values.data(), values.size(), result, sizeof result, &error), MOX_E_CONVERSION);
  EXPECT_NE(QCoreApplication::instance(), nullptr) << "the interface's own application";
  // The platform, and why: the one the environment names where it names one.
  const std::string platform = mox_platform();
  const std::string key = platform.substr(0, platform.find(' '));
  EXPECT_FALSE(key.empty()) << platform;
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) EXPECT_EQ(platform, key + " (QT_QPA_PLATFORM)");
  // A Wayland handle off Wayland is refused with the platform it met; forgetting is always allowed.
  EXPECT_EQ(mox_set_owner_wayland("um-identificador", &error), MOX_E_ARGUMENT);
  EXPECT_NE(std::string(error.message).find(key), std::string::npos) << error.message;
  EXPECT_EQ(mox_set_owner_wayland(nullptr, &error), MOX_OK);
  EXPECT_EQ(mox_set_owner_wayland("", &error), MOX_OK);
  EXPECT_EQ(mox_shutdown(&error), MOX_OK);
  EXPECT_EQ(QCoreApplication::instance(), nullptr) << "deleted, not only let go of";
}
}  // namespace
