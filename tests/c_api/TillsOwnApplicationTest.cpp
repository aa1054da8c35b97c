// A till that runs its own QApplication and calls the C interface: the
// interface captures in that application and never ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <thread>
#include <vector>

#include "c_api/mox_capture.h"

namespace {
std::vector<MoxValue> Values() {
  std::vector<MoxValue> values(17, MoxValue{MOX_TEXT, 0, 0, 0.0, ""});
  values[7].text = "N";
  values[11].text = "F";
  for (int i = 8; i <= 10; ++i) values[static_cast<size_t>(i)] = MoxValue{MOX_INTEGER, 0, 0, 0.0, nullptr};
  return values;
}

// The till's application fixes the thread: a first call from another one
// is refused without taking the interface away from the application's.
TEST(TillsOwnApplication, AFirstCallFromAnotherThreadLeavesItToTheApplicationsThread) {
  int32_t elsewhere = MOX_OK;
  std::thread([&] { elsewhere = mox_set_host(nullptr, nullptr); }).join();
  EXPECT_EQ(elsewhere, MOX_E_THREAD);
  MoxError error;
  EXPECT_EQ(mox_set_host(nullptr, &error), MOX_OK) << error.message;
}

// Built once, unseen, before any capture; the capture then shows it.
TEST(TillsOwnApplication, PreparingBuildsTheFormAheadOfTheFirstCapture) {
  auto hiddenTopLevels = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += !w->isVisible();
    return n;
  };
  const int before = hiddenTopLevels();
  int32_t elsewhere = MOX_OK;
  std::thread([&] { elsewhere = mox_prepara_dados_ruvo(nullptr); }).join();
  EXPECT_EQ(elsewhere, MOX_E_THREAD);
  MoxError error;
  ASSERT_EQ(mox_prepara_dados_ruvo(&error), MOX_OK) << error.message;
  EXPECT_EQ(hiddenTopLevels(), before + 1) << "the form, built and hidden";
  ASSERT_EQ(mox_prepara_dados_ruvo(&error), MOX_OK) << error.message;
  EXPECT_EQ(hiddenTopLevels(), before + 1) << "a second call builds nothing more";

  int32_t duringCapture = MOX_OK;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QWidget* form = QApplication::activeModalWidget()) {
      poll.stop();
      duringCapture = mox_prepara_dados_ruvo(nullptr);
      QTest::keyClick(form, Qt::Key_Escape);
    }
  });
  poll.start(10);
  const std::vector<MoxValue> values = Values();
  char result[32] = "antes";
  EXPECT_EQ(mox_cria_dados_ruvo(values.data(), values.size(), result, sizeof result, &error), MOX_OK) << error.message;
  EXPECT_STREQ(result, "");
  EXPECT_EQ(duringCapture, MOX_E_BUSY);
  EXPECT_EQ(hiddenTopLevels(), before + 1) << "the capture used the prepared form";
}

TEST(TillsOwnApplication, IsUsedAndKept) {
  QCoreApplication* own = QCoreApplication::instance();
  ASSERT_TRUE(qobject_cast<QApplication*>(own));
  std::vector<MoxValue> values = Values();
  values[8] = MoxValue{MOX_TEXT, 0, 0, 0.0, "oito"};
  char result[32] = "antes";
  MoxError error;
  // Past every refusal of the application: the module's own conversion speaks.
  EXPECT_EQ(mox_cria_dados_ruvo(values.data(), values.size(), result, sizeof result, &error), MOX_E_CONVERSION);
  EXPECT_STREQ(error.class_name, "EVariantTypeCastError");
  EXPECT_EQ(mox_shutdown(&error), MOX_OK);
  EXPECT_EQ(QCoreApplication::instance(), own) << "the till's application stays";
}
// A handler of the till's own toolkit runs while the capture shows (Qt's
// loop runs it): every call that would change what the capture stands on
// is refused as busy, and the capture goes on until stopped.
TEST(TillsOwnApplication, CallsFromAHandlerDuringTheCaptureAreRefusedAsBusy) {
  std::vector<MoxValue> values = Values();
  int32_t owner = MOX_OK, host = MOX_OK, shutdown = MOX_OK;
  QTimer::singleShot(200, [&] {
    MoxError error;
    owner = mox_set_owner_window(0, &error);
    host = mox_set_host(nullptr, &error);
    shutdown = mox_shutdown(&error);
    mox_stop();
  });
  char result[32] = "antes";
  MoxError error;
  EXPECT_EQ(mox_cria_dados_ruvo(values.data(), values.size(), result, sizeof result, &error), MOX_E_STOPPED)
      << error.message;
  EXPECT_EQ(owner, MOX_E_BUSY) << "mox_set_owner_window";
  EXPECT_EQ(host, MOX_E_BUSY) << "mox_set_host";
  EXPECT_EQ(shutdown, MOX_E_BUSY) << "mox_shutdown";
  EXPECT_STREQ(result, "antes");
}
}  // namespace
