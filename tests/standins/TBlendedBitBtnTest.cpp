/*
 * Drives a button key on a shown panel with synthetic mouse and touch events and judges it by its
 * Down() flag, the senders its click handler recorded and the colours of a grabbed image. The
 * fixture builds a fresh key for each of its tests and gives the up, held and disabled states
 * different colours, so one pixel or one pixel count tells which state was painted. Pictures are
 * built in memory and loaded through the key's glyph objects. Parameterised suites rerun one body
 * over slides, shapes and layouts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include "host/TBlendedBitBtn.h"
#include "rtl/SysUtils.h"
#include "vcl/ClassRegistry.h"
#include "vcl/EventGuard.h"

namespace {

// The streamed form of a picture: a 4-byte size, then a 32-bit bottom-up BMP,
// as the form resource stores key pictures.
std::string PictureData(const QImage& source) {
  // Four bytes per pixel keep each row a multiple of four, so the BMP rows need no padding.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const uint32_t pixels = uint32_t(image.width() * image.height() * 4);
  // File header of 14 bytes plus info header of 40; a 12 x 12 picture gives 54 + 576 = 630, and
  // the string holds 634 with the size prefix.
  const uint32_t fileSize = 14 + 40 + pixels;
  // Zero filled, so header fields not written below, such as the compression (0 means
  // uncompressed), already hold their value.
  std::string out(4 + fileSize, '\0');
  // Writes little-endian, as BMP demands; positions count from the start of the string, hence the
  // 4 added to each BMP offset.
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  put(0, fileSize, 4);
  out[4] = 'B';
  out[5] = 'M';
  put(4 + 2, fileSize, 4);
  put(4 + 10, 54, 4);
  put(4 + 14, 40, 4);
  put(4 + 18, uint32_t(image.width()), 4);
  // A positive height marks the rows as bottom-up, which the loop below must match by starting
  // with the last row.
  put(4 + 22, uint32_t(image.height()), 4);
  put(4 + 26, 1, 2);
  put(4 + 28, 32, 2);
  put(4 + 34, pixels, 4);
  size_t at = 4 + 54;
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x, at += 4) {
      const QRgb p = image.pixel(x, y);
      out[at] = char(qBlue(p));
      out[at + 1] = char(qGreen(p));
      out[at + 2] = char(qRed(p));
      out[at + 3] = 0;  // no transparency information, as the till stores them
    }
  return out;
}

// A 12 x 12 picture: a plain ground with a 6 x 6 square of `ink` in its middle.
QImage Picture(QColor ground, QColor ink) {
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(ground);
  // Rows and columns 3 to 8 make 36 ink pixels and leave a 3-pixel border, so the lower-left pixel
  // is ground.
  for (int y = 3; y < 9; ++y)
    for (int x = 3; x < 9; ++x) image.setPixelColor(x, y, ink);
  return image;
}

// Counts exact matches only. Smoothed caption edges blend with the fill and drop out, so caption
// tests ask for more than 0, while unscaled pictures can be counted exactly.
int CountOf(const QImage& image, QColor color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) ++n;
  return n;
}

// Bounding box of the pixels of exactly this colour.
QRect BoxOf(const QImage& image, QColor color) {
  // Starts null, and uniting a null rectangle with another gives the other; with no match it stays
  // null, so isEmpty() is true.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
  return box;
}

const QColor kGrey(128, 128, 128), kBlack(0, 0, 0), kLightGrey(204, 204, 204);
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kMagenta(255, 0, 255);

// One key on a shown panel, with distinct colours for each state's caption:
// red normally, green held down, blue disabled.
class KeyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = std::make_unique<TControl>(nullptr);
    panel->resize(300, 200);
    // Made with the panel as owner and parent; TearDown resets only the panel, so this raw pointer
    // must not be used afterwards.
    key = new TBlendedBitBtn(panel.get());
    key->SetBounds(20, 20, 120, 80);
    key->SetParent(panel.get());
    key->SetParentFont(false);
    key->Font()->SetName("Arial");
    // Large bold strokes have insides of the pure font colour, which the exact colour matches
    // depend on.
    key->Font()->SetHeight(-40);
    key->Font()->SetStyle(Vcl::fsBold);
    key->Font()->SetColor(clRed);
    key->Brush()->SetColor(0x808080);
    key->Pen()->SetStyle(Vcl::psClear);
    key->SetShape(Vcl::stRoundRect);
    key->SetDownColor(clWindowText);
    key->SetDownFontColor(clLime);
    key->SetDisabledColor(0xCCCCCC);
    key->SetDisabledFontColor(clBlue);
    key->OnClick = [this](TObject* sender) {
      // Recorded before onClick runs, so a tap whose handler throws is still counted.
      senders.push_back(sender);
      if (onClick) onClick();
    };
    panel->show();
    // A fatal failure here makes gtest skip the test body, so no test runs against an unexposed
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  }
  void TearDown() override {
    // A test's presenter captures that test's local vector, which no longer exists here, so it is
    // removed before the panel goes.
    SetExceptionPresenter({});
    panel.reset();
  }

  // grab() renders the key at the time of the call, so tests need not wait for a paint event.
  QImage Shot() const { return key->grab().toImage(); }
  QColor Centre() const {
    const QImage image = Shot();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }
  // For a 120 x 80 key this is (59, 39), since QRect's right and bottom are the last pixel;
  // Centre() reads (60, 40).
  QPoint Middle() const { return key->rect().center(); }
  void Move(QPoint pos) {
    // A move changes no button, so the button is NoButton while the held set still has the left
    // one: a drag.
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), key->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(key, &e);
  }
  void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    // Qt reports the held buttons as they are after the event, so a release no longer includes its
    // own button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), key->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(key, &e);
  }

  std::unique_ptr<TControl> panel;
  TBlendedBitBtn* key = nullptr;
  std::vector<TObject*> senders;
  std::function<void()> onClick;
};

TEST_F(KeyFixture, ATapRaisesOnClickOnceWithTheKeyAsSender) {
  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  EXPECT_TRUE(senders.empty()) << "a key acts on release, not on press";
  QTest::mouseRelease(key, Qt::LeftButton, {}, Middle());
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], key);
}

TEST_F(KeyFixture, EachTapIsOneClickAQuickSecondTapIncluded) {
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  EXPECT_EQ(senders.size(), 2u);
  // What Qt delivers for a quick double tap: the second press comes as a double click.
  Send(QEvent::MouseButtonPress, Middle());
  Send(QEvent::MouseButtonRelease, Middle());
  // If the key ignored this event, the release after it would have no press and the count would
  // stop at 3.
  Send(QEvent::MouseButtonDblClick, Middle());
  Send(QEvent::MouseButtonRelease, Middle());
  EXPECT_EQ(senders.size(), 4u);
  // A release with no press before it is no tap.
  Send(QEvent::MouseButtonRelease, Middle());
  EXPECT_EQ(senders.size(), 4u);
}

TEST_F(KeyFixture, OnlyTheLeftButtonTaps) {
  QTest::mouseClick(key, Qt::RightButton, {}, Middle());
  QTest::mouseClick(key, Qt::MiddleButton, {}, Middle());
  EXPECT_TRUE(senders.empty());
  EXPECT_FALSE(key->Down());
}

TEST_F(KeyFixture, ADisabledKeyShowsNoPressAndRaisesNoClick) {
  key->SetEnabled(false);
  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  EXPECT_FALSE(key->Down());
  EXPECT_EQ(Centre(), kLightGrey);
  QTest::mouseRelease(key, Qt::LeftButton, {}, Middle());
  EXPECT_TRUE(senders.empty());
  key->SetEnabled(true);
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  EXPECT_EQ(senders.size(), 1u);
}

TEST_F(KeyFixture, DisablingAHeldKeyCancelsItsTap) {
  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  key->SetEnabled(false);
  EXPECT_FALSE(key->Down());
  QTest::mouseRelease(key, Qt::LeftButton, {}, Middle());
  EXPECT_TRUE(senders.empty());
}

struct SlideRow {
  const char* name;
  QPoint via;      // where the finger goes while held, relative to the key
  QPoint release;  // where it lifts
  bool taps;
};

std::ostream& operator<<(std::ostream& os, const SlideRow& row) {
  return os << row.name;
}

class KeySlide : public KeyFixture, public ::testing::WithParamInterface<SlideRow> {};

// The key allows a small drift past its edge. At x = 123 the finger is 4 pixels beyond the last
// column, 119, and still taps; at x = 160 it is 41 beyond and cancels. Leaving to y = 140 and
// returning to y = 40 does not revive the tap. In the last row the finger does not move outside
// before lifting at y = 120, so the release must check its own position as well.
TEST_P(KeySlide, ReleaseInsideOrWithinTheDriftTaps) {
  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  Move(GetParam().via);
  QTest::mouseRelease(key, Qt::LeftButton, {}, GetParam().release);
  EXPECT_EQ(senders.size(), GetParam().taps ? 1u : 0u);
  EXPECT_FALSE(key->Down());
}

// The key is 120 x 80.
INSTANTIATE_TEST_SUITE_P(
    Drift, KeySlide,
    ::testing::Values(SlideRow{"MoveWithinTheKey", QPoint(100, 10), QPoint(100, 10), true},
                      SlideRow{"ReleaseJustPastTheRightEdge", QPoint(123, 40), QPoint(123, 40), true},
                      SlideRow{"ReleaseJustAboveTheTopEdge", QPoint(60, -4), QPoint(60, -4), true},
                      SlideRow{"SlideOntoTheNeighbourCancels", QPoint(160, 40), QPoint(160, 40), false},
                      SlideRow{"SlideOffAndBackStaysCancelled", QPoint(60, 140), QPoint(60, 40), false},
                      SlideRow{"ReleaseFarBelowCancels", QPoint(60, 40), QPoint(60, 120), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyFixture, SlidingOffShowsTheKeyReleasedAtOnce) {
  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  EXPECT_TRUE(key->Down());
  Move(QPoint(60, 200));
  // Checked before the release, so the move alone must have let the key up.
  EXPECT_FALSE(key->Down());
  EXPECT_EQ(Centre(), kGrey);
  QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(60, 200));
}

TEST_F(KeyFixture, AKeyHeldWhileItsWindowHidesComesBackReleased) {
  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  // The key gets no release before it is hidden, so it has to drop the held state by itself.
  panel->hide();
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  EXPECT_FALSE(key->Down());
  EXPECT_EQ(Centre(), kGrey);
  QTest::mouseRelease(key, Qt::LeftButton, {}, Middle());
  EXPECT_TRUE(senders.empty());
}

TEST_F(KeyFixture, NeverTakesTheKeyboardFocus) {
  EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
  // Focus lies only in an active window; without this the checks below could hold for the wrong
  // reason.
  panel->activateWindow();
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  EXPECT_FALSE(key->hasFocus());
  EXPECT_NE(QApplication::focusWidget(), key);
  EXPECT_EQ(senders.size(), 2u);
}

TEST_F(KeyFixture, ATouchTapClicksOnceLikeTheMouse) {
  // The caller owns the device; freeing it also unregisters it.
  const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
  QPointingDevice* touch = device.get();
  // Touch points are given in the panel's coordinates: (59, 39) in the key is (79, 59) here.
  const QPoint at = key->mapTo(panel.get(), Middle());
  // Each sequence is a temporary that sends its event when destroyed at the end of the statement,
  // so press and release arrive separately.
  QTest::touchEvent(panel.get(), touch).press(0, at, panel.get());
  QTest::touchEvent(panel.get(), touch).release(0, at, panel.get());
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], key);
}

TEST_F(KeyFixture, WhileHeldShowsTheDownColours) {
  key->SetCaption("M");
  const QImage up = Shot();
  // Column 8 at mid height lies left of the centred caption and clear of the rounded corners, so
  // it shows plain fill.
  EXPECT_EQ(up.pixelColor(8, up.height() / 2), kGrey);
  EXPECT_GT(CountOf(up, kRed), 0);
  EXPECT_EQ(CountOf(up, kGreen), 0);

  QTest::mousePress(key, Qt::LeftButton, {}, QPoint(8, 40));
  const QImage down = Shot();
  EXPECT_EQ(down.pixelColor(8, down.height() / 2), kBlack);
  EXPECT_GT(CountOf(down, kGreen), 0);
  EXPECT_EQ(CountOf(down, kRed), 0);
  EXPECT_EQ(CountOf(down, kGrey), 0);

  QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(8, 40));
  const QImage after = Shot();
  EXPECT_EQ(after.pixelColor(8, after.height() / 2), kGrey);
  EXPECT_GT(CountOf(after, kRed), 0);
}

TEST_F(KeyFixture, WhileDisabledShowsTheDisabledColours) {
  key->SetCaption("M");
  key->SetEnabled(false);
  const QImage image = Shot();
  EXPECT_EQ(image.pixelColor(8, image.height() / 2), kLightGrey);
  EXPECT_GT(CountOf(image, kBlue), 0);
  EXPECT_EQ(CountOf(image, kRed), 0);
  EXPECT_EQ(CountOf(image, kGrey), 0);
}

TEST_F(KeyFixture, ACaptionSetAtRunTimeShowsAtOnce) {
  key->SetCaption("");
  EXPECT_EQ(CountOf(Shot(), kRed), 0);
  key->SetCaption("M");
  const QRect m = BoxOf(Shot(), kRed);
  EXPECT_FALSE(m.isEmpty());
  key->SetCaption("MM");
  // Half as wide again is enough to tell two letters from one: a 30-pixel M needs more than 45.
  EXPECT_GT(BoxOf(Shot(), kRed).width(), m.width() * 3 / 2) << "the wider caption is drawn";
  // The caption stays centred.
  const QRect mm = BoxOf(Shot(), kRed);
  EXPECT_NEAR(mm.center().x(), key->width() / 2, 4);
}

// A reset relabels the letter keys twice before the form shows again.
TEST_F(KeyFixture, ACaptionChangedAndChangedBackBeforeAPaintShowsTheLastOne) {
  key->SetCaption("M");
  const QRect m = BoxOf(Shot(), kRed);
  // No shot is taken between the two changes; the second must still win although it restores the
  // text painted last.
  key->SetCaption("MM");
  key->SetCaption("M");
  EXPECT_EQ(BoxOf(Shot(), kRed), m);
  key->SetCaption("MM");
  key->SetCaption("M");
  key->SetCaption("MM");
  EXPECT_GT(BoxOf(Shot(), kRed).width(), m.width() * 3 / 2);
}

TEST_F(KeyFixture, TheFontColourFollowsAFontChange) {
  key->SetCaption("M");
  key->Font()->SetColor(clLime);
  EXPECT_EQ(CountOf(Shot(), kRed), 0);
  EXPECT_GT(CountOf(Shot(), kGreen), 0);
}

struct LookRow {
  const char* name;
  Vcl::TShapeType shape;
  Vcl::TPenStyle pen;
  bool cornerFilled;  // pixel (0, 0) is the fill
  bool edgeOutlined;  // pixel (middle, 1) is the pen's colour
};

std::ostream& operator<<(std::ostream& os, const LookRow& row) {
  return os << row.name;
}

class KeyLook : public KeyFixture, public ::testing::WithParamInterface<LookRow> {};

TEST_P(KeyLook, ShapeAndPenDecideCornerAndOutline) {
  key->SetShape(GetParam().shape);
  key->Pen()->SetStyle(GetParam().pen);
  key->Pen()->SetColor(clBlue);
  key->Pen()->SetWidth(3);
  const QImage image = Shot();
  // Grey only for the plain rectangle: a rounded shape leaves the corner unfilled and a
  // rectangle's outline covers it.
  EXPECT_EQ(image.pixelColor(0, 0) == kGrey, GetParam().cornerFilled);
  EXPECT_EQ(image.pixelColor(image.width() / 2, 1), GetParam().edgeOutlined ? kBlue : kGrey);
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), kGrey);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, KeyLook,
    ::testing::Values(LookRow{"RoundRectWithoutOutline", Vcl::stRoundRect, Vcl::psClear, false, false},
                      LookRow{"RoundRectWithOutline", Vcl::stRoundRect, Vcl::psSolid, false, true},
                      LookRow{"RectangleWithoutOutlineFillsToTheCorner", Vcl::stRectangle, Vcl::psClear, true, false},
                      LookRow{"RectangleWithOutline", Vcl::stRectangle, Vcl::psSolid, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyFixture, PictureGroundTakesTheStatesFill) {
  key->SetCaption("");
  key->Glyph()->LoadFromStreamData(PictureData(Picture(kMagenta, kRed)));
  const QImage up = Shot();
  EXPECT_EQ(CountOf(up, kMagenta), 0) << "the lower-left colour is transparent";
  EXPECT_EQ(CountOf(up, kRed), 36);
  // The 12 x 12 picture starts at (54, 34) on the 120 x 80 key, so its ink spans (57, 37) to (62,
  // 42), and QRect rounds the centre down to (59, 39).
  EXPECT_EQ(BoxOf(up, kRed).center(), QPoint(59, 39));

  QTest::mousePress(key, Qt::LeftButton, {}, Middle());
  const QImage down = Shot();
  EXPECT_EQ(CountOf(down, kMagenta), 0);
  EXPECT_EQ(CountOf(down, kRed), 36);
  EXPECT_EQ(down.pixelColor(58, 38), kRed);
  // Picture pixel (1, 1), which is ground.
  EXPECT_EQ(down.pixelColor(55, 35), kBlack) << "the picture's ground shows the down fill";
  QTest::mouseRelease(key, Qt::LeftButton, {}, Middle());
}

TEST_F(KeyFixture, ADisabledKeyShowsGlyphDisabledOrElseGlyph) {
  key->Glyph()->LoadFromStreamData(PictureData(Picture(kGrey, kRed)));
  key->SetEnabled(false);
  EXPECT_EQ(CountOf(Shot(), kRed), 36) << "no GlyphDisabled: the Glyph stands in";
  key->GlyphDisabled()->LoadFromStreamData(PictureData(Picture(kLightGrey, kBlue)));
  const QImage image = Shot();
  EXPECT_EQ(CountOf(image, kRed), 0);
  EXPECT_EQ(CountOf(image, kBlue), 36);
  key->SetEnabled(true);
  EXPECT_EQ(CountOf(Shot(), kRed), 36);
  EXPECT_EQ(CountOf(Shot(), kBlue), 0);
}

struct LayoutRow {
  const char* name;
  Vcl::TButtonLayout layout;
  // Where the picture lies relative to the caption.
  bool left, right, above, below;
};

std::ostream& operator<<(std::ostream& os, const LayoutRow& row) {
  return os << row.name;
}

class KeyLayout : public KeyFixture, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(KeyLayout, PlacesPictureAndCaptionAsOneCentredGroup) {
  key->SetBounds(20, 20, 200, 140);
  key->Font()->SetHeight(-30);
  key->SetCaption("MM");
  key->Glyph()->LoadFromStreamData(PictureData(Picture(kGrey, kGreen)));
  key->SetLayout(GetParam().layout);
  const QImage image = Shot();
  const QRect glyph = BoxOf(image, kGreen), text = BoxOf(image, kRed);
  ASSERT_FALSE(glyph.isEmpty());
  ASSERT_FALSE(text.isEmpty());
  // A false flag matters too: with the picture at the left, neither above nor below may hold, so
  // the two must overlap vertically.
  EXPECT_EQ(glyph.right() < text.left(), GetParam().left);
  EXPECT_EQ(glyph.left() > text.right(), GetParam().right);
  EXPECT_EQ(glyph.bottom() < text.top(), GetParam().above);
  EXPECT_EQ(glyph.top() > text.bottom(), GetParam().below);
  const QRect group = glyph | text;
  // Ink boxes, not line boxes: a few pixels of bearing and descent either way.
  EXPECT_NEAR(group.center().x(), 100, 5);
  EXPECT_NEAR(group.center().y(), 70, 10);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyLayout,
                         ::testing::Values(LayoutRow{"GlyphLeft", Vcl::blGlyphLeft, true, false, false, false},
                                           LayoutRow{"GlyphRight", Vcl::blGlyphRight, false, true, false, false},
                                           LayoutRow{"GlyphTop", Vcl::blGlyphTop, false, false, true, false},
                                           LayoutRow{"GlyphBottom", Vcl::blGlyphBottom, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyFixture, SpacingSeparatesPictureAndCaption) {
  key->SetBounds(20, 20, 200, 80);
  key->Font()->SetHeight(-30);
  key->SetCaption("MM");
  key->Glyph()->LoadFromStreamData(PictureData(Picture(kGrey, kGreen)));
  // Measured between ink edges, so it also includes the picture's 3 ground columns and the
  // letter's side margin.
  auto gap = [&] {
    const QImage image = Shot();
    return BoxOf(image, kRed).left() - BoxOf(image, kGreen).right();
  };
  EXPECT_EQ(key->Spacing(), 4);
  const int narrow = gap();
  key->SetSpacing(20);
  // Those fixed extras cancel in the difference, leaving 20 - 4 = 16.
  EXPECT_EQ(gap() - narrow, 16);
}

TEST_F(KeyFixture, AHandlersAbortOrErrorLeavesTheKeyReleasedAndWorking) {
  std::vector<std::string> shown;
  SetExceptionPresenter([&](const Exception& e) { shown.push_back(e.Message().ToUtf8()); });
  onClick = [] { Abort(); };
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  EXPECT_FALSE(key->Down());
  EXPECT_EQ(Centre(), kGrey);
  EXPECT_TRUE(shown.empty()) << "the silent abort shows nothing";

  // An exception must not pass through Qt's event delivery, so it has to reach the presenter
  // instead of this test.
  onClick = [] { throw Exception("falhou"); };
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  EXPECT_FALSE(key->Down());
  EXPECT_EQ(shown, std::vector<std::string>{"falhou"});

  onClick = nullptr;
  QTest::mouseClick(key, Qt::LeftButton, {}, Middle());
  EXPECT_EQ(senders.size(), 3u);
}

TEST(TBlendedBitBtnClass, FormReaderCreatesItByClassName) {
  TComponentFactory factory = FindComponentClass("TBlendedBitBtn");
  ASSERT_NE(factory, nullptr);
  // Owns the created key, so the test does not delete it.
  TControl owner(nullptr);
  TComponent* created = factory(&owner);
  auto* key = dynamic_cast<TBlendedBitBtn*>(created);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Owner(), &owner);
  EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
}

}  // namespace
