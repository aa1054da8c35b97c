// What a kiosk compositor shows: cage gives the form the whole output.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include "../capture/PackageHost.h"

namespace {
using CageDisplay = PackageHost;

QImage Screenshot(const QString& file) {
  QProcess grim;
  grim.start("grim", {file});
  grim.waitForStarted(5000);
  for (int i = 0; i < 500 && grim.state() != QProcess::NotRunning; ++i) QTest::qWait(10);
  return QImage(file);
}

TEST_F(CageDisplay, Experiment) {
  for (int n = 0; n < 3; ++n) {
    WhenShown([n](TForm& form) {
      Screenshot(QString("/tmp/i22/shot%1-a.png").arg(n));
      QTest::qWaitForWindowExposed(&form);
      Screenshot(QString("/tmp/i22/shot%1-b.png").arg(n));
      QTest::qWait(500);
      Screenshot(QString("/tmp/i22/shot%1-c.png").arg(n));
      QTest::keyClick(&form, '1'); QTest::keyClick(&form, '2');
      QTest::qWait(300);
      Screenshot(QString("/tmp/i22/shot%1-d.png").arg(n));
      fprintf(stderr, "form %dx%d\n", form.width(), form.height());
      form.Close();
    });
    AnsiString r;
    Call(Params(), r);
  }
}
}  // namespace
