// A host that deletes its QApplication and creates another between captures.
// The test makes and deletes the applications itself, so this program has a
// main of its own that starts with none.
#include "PackageHost.h"

#include <memory>

namespace {
struct Ending {
  const char* name;
  bool windowsDeletedFirst;  // the host deletes its top-level windows, the form among them
};

void PrintTo(const Ending& c, std::ostream* os) {
  *os << c.name;
}

class ApplicationLife : public PackageHost, public ::testing::WithParamInterface<Ending> {
 protected:
  static std::unique_ptr<QApplication> NewApplication() {
    static int argc = 1;
    static char name[] = "capture_app_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
  }

  void Capture(const std::string& keys, AnsiString& r) {
    WhenShown([keys](TForm& f) {
      Type(f, keys);
      Key(f, Qt::Key_Return, "\r");
    });
    Call(Params(), r);
  }
};

TEST_P(ApplicationLife, ACaptureUnderANewApplicationWorksAsAFirstOne) {
  auto** variable = reinterpret_cast<TForm**>(dlsym(handle, "_ZN12Cli_Mox0452612frmDadosRuvoE"));
  auto app = NewApplication();
  AnsiString r;
  Capture("6298970123456784", r);
  EXPECT_EQ(r, AnsiString("6298970123456784"));
  ASSERT_NE(*variable, nullptr);

  if (GetParam().windowsDeletedFirst) qDeleteAll(QApplication::topLevelWidgets());
  app.reset();
  EXPECT_EQ(*variable, nullptr) << "the form went with its application";

  app = NewApplication();
  Capture("52998224725", r);
  EXPECT_EQ(r, AnsiString("52998224725"));
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(translations, 2) << "a new form, created as the first one was";
  app.reset();
}

INSTANTIATE_TEST_SUITE_P(Hosts, ApplicationLife,
                         ::testing::Values(Ending{"ApplicationDeleted", false},
                                           Ending{"WindowsThenApplicationDeleted", true}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
