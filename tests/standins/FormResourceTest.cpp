/*
 * Builds a TKeyForm and checks that its stored form description has become live objects.
 * Components are looked up by name, then their properties, pictures, click handler and message
 * list are compared with the stored values. Each test gets a fresh form from the fixture, so
 * clicks recorded by one test do not reach another.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "TKeyForm.h"
#include "host/TBlendedBitBtn.h"
#include "host/TMessages.h"

namespace {

// The host's classes as the form reader meets them: created by class name,
// every stored property set by name, the click bound to the form's handler.
class FormResource : public ::testing::Test {
 protected:
  // Gives null both for an unknown name and for a component of another class, so the tests that
  // read properties assert on it first.
  TBlendedBitBtn* Key(const char* name) { return dynamic_cast<TBlendedBitBtn*>(form.FindComponent(name)); }
  TKeyForm form;
};

TEST_F(FormResource, ReadsEveryStoredKeyProperty) {
  TBlendedBitBtn* key = Key("sbtA");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->geometry(), QRect(10, 10, 117, 46));
  EXPECT_EQ(key->Tag(), 65);
  EXPECT_EQ(key->Caption(), AnsiString("Caps Lock"));
  EXPECT_EQ(key->Font()->Name(), AnsiString("Arial"));
  EXPECT_EQ(key->Font()->Height(), -21);
  EXPECT_EQ(key->Font()->Color(), clWhite);
  EXPECT_FALSE(key->ParentFont());
  EXPECT_EQ(key->Brush()->Color(), 8421504);
  EXPECT_EQ(key->Pen()->Style(), Vcl::psClear);
  EXPECT_EQ(key->Shape(), Vcl::stRoundRect);
  EXPECT_EQ(key->DownColor(), clWindowText);
  EXPECT_EQ(key->DownFontColor(), clWindow);
  // 13421772 is 0xCCCCCC, a grey of 204 in each channel; the brush colour 8421504 is 0x808080.
  EXPECT_EQ(key->DisabledColor(), 13421772);
  EXPECT_EQ(key->DisabledFontColor(), clWhite);
  EXPECT_EQ(key->Spacing(), 20);
  EXPECT_EQ(key->Layout(), Vcl::blGlyphTop);
  EXPECT_TRUE(key->Enabled());
  EXPECT_TRUE(key->Glyph()->Empty());
}

TEST_F(FormResource, ReadsThePicturesOfADisabledKey) {
  TBlendedBitBtn* key = Key("sbtPic");
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(key->Enabled());
  EXPECT_TRUE(key->ParentFont());
  ASSERT_EQ(key->Glyph()->Image().size(), QSize(8, 8));
  ASSERT_EQ(key->GlyphDisabled()->Image().size(), QSize(8, 8));
  EXPECT_EQ(key->Glyph()->Image().pixelColor(3, 3), QColor(255, 0, 0));
  EXPECT_EQ(key->GlyphDisabled()->Image().pixelColor(3, 3), QColor(0, 0, 255));

  // Draws the key itself, so this checks which picture and face a disabled key shows and not just
  // what was loaded. The centre must be the blue of the disabled picture, the point near the left
  // edge the grey face.
  const QImage image = key->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(6, image.height() / 2), QColor(204, 204, 204));
}

TEST_F(FormResource, ATapOnTheEnabledKeyReachesTheBoundHandler) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(Key("sbtA"), Qt::LeftButton, {}, QPoint(50, 20));
  // This key is disabled, so its tap must leave no entry in the clicked list; the single entry
  // expected below belongs to sbtA.
  QTest::mouseClick(Key("sbtPic"), Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_EQ(form.clicked.size(), 1u);
  EXPECT_EQ(form.clicked[0], Key("sbtA"));
  form.hide();
}

TEST_F(FormResource, ReadsTheCataloguesList) {
  auto* catalogue = dynamic_cast<TMessages*>(form.FindComponent("msgTeste"));
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->Messages()->Count(), 2);
  EXPECT_EQ(catalogue->Msg("INF_CPF"), AnsiString("Deseja informar o CPF/CNPJ no PinPad?"));
  // The list is compared in Windows-1252 bytes: E7 is ç and E3 is ã.
  EXPECT_EQ(catalogue->Msg("ACENTO"), AnsiString("\xE7\xE3"));
  EXPECT_EQ(catalogue->DesignLeft, 220);
  EXPECT_FALSE(catalogue->Msg("NAO_TEF").IsEmpty());
}

}  // namespace
