// What a kiosk compositor shows: cage gives the form its whole output, and
// the panel stands centred on the form's black, whole, with no part of an
// earlier frame left, in every screenshot from the first capture on, with
// the small host and with the demo till; 400 captures in a row end normally.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <QFile>
#include <QImage>
#include <QProcess>

#include "DialogShots.h"

namespace {
using CageDisplay = DialogShotsHost;

constexpr QSize kPanel(725, 384);

// The bounds of every pixel of the panel's edge colour: one panel's edge, or
// the union of a panel and what an earlier frame left.
QRect FrameBounds(const QImage& shot) {
  int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x)
      if (IsFrame(line[x])) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = y;
      }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Everything outside `panel` is the form's black, and the edge runs all
// round it: no part of it is missing or covered.
bool WholeOnBlack(const QImage& shot, const QRect& panel) {
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x)
      if ((line[x] & 0xFFFFFF) != 0 && !panel.contains(x, y)) return false;
  }
  for (int x = panel.left(); x <= panel.right(); ++x)
    if (!IsFrame(shot.pixel(x, panel.top())) || !IsFrame(shot.pixel(x, panel.bottom()))) return false;
  for (int y = panel.top(); y <= panel.bottom(); ++y)
    if (!IsFrame(shot.pixel(panel.left(), y)) || !IsFrame(shot.pixel(panel.right(), y))) return false;
  return true;
}

// Screenshots taken one after another while a form comes up and stays up,
// judged together. A shot with no pixel of the panel's edge is fine before
// the form maps and once it has closed. Every other one shows the panel
// whole on black, centred on the output, and the same in every such shot,
// with one exception: cage 0.1.4 maximizes a window only once its first
// picture has arrived, so for one frame it shows that picture, the form at
// its own size, at the top-left; a shot may catch that frame before the
// first centred one, and only whole on black.
class PanelShots {
 public:
  void Add(const QImage& shot) {
    ++taken_;
    lastCentred_ = false;
    if (shot.isNull()) return Fault("grim took no screenshot");
    const QRect bounds = FrameBounds(shot);
    if (bounds.isNull()) {
      gone_ = !centred_.isNull();
      return;
    }
    if (gone_) return Fault("the panel went and came back");
    const QRect centred(QPoint((shot.width() - kPanel.width()) / 2, (shot.height() - kPanel.height()) / 2), kPanel);
    if (bounds == centred && WholeOnBlack(shot, centred)) {
      if (!centred_.isNull() && shot != centred_) return Fault("the centred panel differs from the first centred shot");
      if (centred_.isNull()) centred_ = shot;
      ++centredShots_;
      lastCentred_ = true;
      return;
    }
    if (bounds == QRect(QPoint(0, 0), kPanel) && centred_.isNull() && WholeOnBlack(shot, bounds)) {
      ++mapFrames_;
      return;
    }
    std::ostringstream s;
    s << "the panel's edge spans " << bounds.width() << "x" << bounds.height() << " at (" << bounds.x() << ", "
      << bounds.y() << ") of " << shot.width() << "x" << shot.height() << ", not the centred " << centred.x() << ", "
      << centred.y() << ", or not whole on black";
    Fault(s.str());
  }

  int Taken() const { return taken_; }
  int CentredShots() const { return centredShots_; }
  int MapFrames() const { return mapFrames_; }
  bool LastCentred() const { return lastCentred_; }
  const QImage& Centred() const { return centred_; }
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Fault(const std::string& what) { faults_.push_back("shot " + std::to_string(taken_) + ": " + what); }

  int taken_ = 0, centredShots_ = 0, mapFrames_ = 0;
  bool lastCentred_ = false;
  bool gone_ = false;  // a shot without the panel after a centred one: the form has closed
  QImage centred_;
  std::vector<std::string> faults_;
};

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// How many shots caught cage's frame of the form at its own size.
void Report(const char* host, const PanelShots& shots) {
  std::printf("%s: %d shots, %d centred, %d of the form at its own size before cage maximized it\n", host,
              shots.Taken(), shots.CentredShots(), shots.MapFrames());
}

TEST_F(CageDisplay, FirstCaptureShowsThePanelCentredAndWhole) {
  PanelShots shots;
  WhenShown([&](TForm& form) {
    // From right after the form's show, before cage has mapped it.
    for (int i = 0; i < 30; ++i) shots.Add(Screenshot());
    form.Close();
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_EQ(Join(shots.Faults()), "");
  EXPECT_GE(shots.CentredShots(), 5) << "of " << shots.Taken() << " shots, the rest before cage showed the form";
  EXPECT_TRUE(shots.LastCentred()) << "the picture it settles on";
  EXPECT_GT(shots.Centred().width(), kPanel.width()) << "cage's output, wider than the panel";
  EXPECT_GT(shots.Centred().height(), kPanel.height());
  Report("small host", shots);
  Keep("MOX_CAGE_SCREENSHOT", shots.Centred());
}

// The demo till as a kiosk runs it, a program of its own: its first capture,
// the form left up for a while by the script, then Esc.
TEST_F(CageDisplay, TillsFirstCaptureShowsThePanelCentredAndWhole) {
  // An earlier test's form leaves the output once its hiding reaches cage.
  bool clear = false;
  for (int i = 0; i < 100 && !clear; ++i) clear = FrameBounds(Screenshot()).isNull();
  ASSERT_TRUE(clear) << "no panel on the output before the till starts";
  QProcess till;
  till.start(MOX_TILL_PATH, {"--keys", "{wait:2500}{Esc}"});
  ASSERT_TRUE(till.waitForStarted(5000));
  PanelShots shots;
  for (int i = 0; i < 200 && till.state() != QProcess::NotRunning; ++i) shots.Add(Screenshot());
  if (!till.waitForFinished(10000)) till.kill();
  const std::string err = till.readAllStandardError().toStdString();
  EXPECT_EQ(till.exitStatus(), QProcess::NormalExit) << err;
  EXPECT_EQ(till.exitCode(), 0) << err;
  EXPECT_EQ(till.readAllStandardOutput().toStdString(), "\n") << "Esc: nothing given";
  EXPECT_EQ(Join(shots.Faults()), "");
  EXPECT_GE(shots.CentredShots(), 5) << "of " << shots.Taken() << " shots while the till ran";
  Report("demo till", shots);
  Keep("MOX_CAGE_TILL_SCREENSHOT", shots.Centred());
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
// The rejection over the form, and the PIN-pad question before it (with no
// window of the host's to belong to): each whole and centred on the output,
// never at the corner or the whole height of the screen.
TEST_F(CageDisplay, TheRejectionAndThePinpadQuestionShowCentred) {
  CheckDialogsCentred("MOX_CAGE_DIALOG_SCREENSHOT", "MOX_CAGE_QUESTION_SCREENSHOT");
}
}  // namespace
