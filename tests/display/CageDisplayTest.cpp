// What a kiosk compositor shows: cage gives the form its whole output, and
// the panel stands centred on the form's black from the first capture, with
// no part of an earlier frame left; 400 captures in a row end normally.
#include <cstdlib>

#include <QImage>
#include <QProcess>

#include "../capture/PackageHost.h"

namespace {
using CageDisplay = PackageHost;

// What the compositor shows, through its screen-copy protocol.
QImage Screenshot() {
  const QString file = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + "/shot.png";
  QProcess grim;
  grim.start("grim", {file});
  if (!grim.waitForStarted(5000)) return {};
  for (int i = 0; i < 500 && grim.state() != QProcess::NotRunning; ++i) QTest::qWait(5);
  return QImage(file);
}

bool IsFrame(const QColor& c) {  // the panel's orange-red edge, #CC5B2C
  return std::abs(c.red() - 204) < 16 && std::abs(c.green() - 91) < 16 && std::abs(c.blue() - 44) < 16;
}

// The bounds of every pixel of the panel's edge colour: one panel's edge, or
// the union of a panel and what an earlier frame left.
QRect FrameBounds(const QImage& shot) {
  QRect bounds;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (IsFrame(shot.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// Everything outside `panel` is the form's black.
bool BlackAround(const QImage& shot, const QRect& panel) {
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (!panel.contains(x, y) && shot.pixelColor(x, y) != Qt::black) return false;
  return true;
}

TEST_F(CageDisplay, FirstCaptureShowsThePanelCentredAndWhole) {
  QImage shot;
  QRect bounds, expected;
  bool black = false;
  WhenShown([&](TForm& form) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // cage maximizes the form once it has mapped it; a few frames later the
    // picture is final, and stays so.
    for (int i = 0; i < 20; ++i) {
      QTest::qWait(50);
      shot = Screenshot();
      ASSERT_FALSE(shot.isNull()) << "grim took a screenshot";
      expected = QRect((shot.width() - 725) / 2, (shot.height() - 384) / 2, 725, 384);
      bounds = FrameBounds(shot);
      if (bounds == expected) break;
    }
    black = BlackAround(shot, expected);
    form.Close();
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_GT(shot.width(), 725) << "cage's output, wider than the panel";
  EXPECT_GT(shot.height(), 384);
  EXPECT_EQ(bounds, expected) << "the panel centred, and no edge of an earlier frame anywhere";
  EXPECT_TRUE(black) << "around the panel, only the form's black";
  if (const char* keep = std::getenv("MOX_CAGE_SCREENSHOT")) shot.save(QString::fromLocal8Bit(keep));
}

TEST_F(CageDisplay, FourHundredCapturesInARow) {
  constexpr int kCaptures = 400;
  int shown = 0;
  for (int i = 0; i < kCaptures; ++i) {
    WhenShown([&](TForm& form) {
      if (QTest::qWaitForWindowExposed(&form)) ++shown;
      form.Close();
    });
    AnsiString r;
    Call(Params(), r);
  }
  EXPECT_EQ(shown, kCaptures);
}
}  // namespace
