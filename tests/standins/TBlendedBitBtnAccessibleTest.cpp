/*
 * Checks how a TBlendedBitBtn appears to a screen reader: role, name, state and the press action.
 * The tests talk to the key through its QAccessibleInterface, and the press action ends in the
 * same OnClick as a tap. The fixture records the sender of every click and the text of every error
 * shown, which lets the tests tell a silent abort from a reported failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "host/TBlendedBitBtn.h"
#include "rtl/SysUtils.h"
#include "vcl/EventGuard.h"

namespace {

// One key on a shown panel, asked through Qt's accessibility interfaces as
// a screen reader's bridge asks.
class KeyAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = std::make_unique<TControl>(nullptr);
    panel->resize(200, 100);
    key = new TBlendedBitBtn(panel.get());
    key->SetBounds(10, 10, 80, 40);
    key->SetParent(panel.get());
    key->SetCaption(AnsiString("7"));
    // The sender is recorded before the test's own handler runs, so a click counts even when that
    // handler throws.
    key->OnClick = [this](TObject* sender) {
      senders.push_back(sender);
      if (onClick) onClick();
    };
    SetExceptionPresenter([this](const Exception& e) { errors.push_back(e.Message().ToUtf8()); });
    panel->show();
    // The key must be on a shown window before its interface is queried and its state read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    iface = QAccessible::queryAccessibleInterface(key);
    ASSERT_NE(iface, nullptr);
  }
  void TearDown() override {
    // The presenter refers to this fixture's error list, so it is removed before the fixture goes
    // away.
    SetExceptionPresenter({});
    panel.reset();
  }

  // Asks for the press by name, as an assistive tool does, with no mouse event involved.
  void Press() const { iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

  std::unique_ptr<TControl> panel;
  TBlendedBitBtn* key = nullptr;
  QAccessibleInterface* iface = nullptr;
  std::vector<TObject*> senders;
  std::vector<std::string> errors;
  std::function<void()> onClick;
};

TEST_F(KeyAccessibility, IsAPushButtonNamedByItsCaption) {
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "7");
  // The byte C7 is Ç in Windows-1252, and the accessible name must come out as that character in
  // Unicode.
  key->SetCaption(AnsiString("\xC7"));
  EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8("Ç")) << "follows a caption set at run time";
  key->setAccessibleName(QString::fromUtf8("Cedilha"));
  EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8("Cedilha")) << "a given name wins over the caption";
}

TEST_F(KeyAccessibility, StateShowsDisabledAndHeldAndNeverFocusable) {
  EXPECT_FALSE(iface->state().disabled);
  EXPECT_FALSE(iface->state().focusable);
  // Press and release are sent apart so that the state can be read while the key is held.
  QTest::mousePress(key, Qt::LeftButton, {}, key->rect().center());
  EXPECT_TRUE(iface->state().pressed) << "held down";
  QTest::mouseRelease(key, Qt::LeftButton, {}, key->rect().center());
  EXPECT_FALSE(iface->state().pressed);
  senders.clear();
  key->SetEnabled(false);
  EXPECT_TRUE(iface->state().disabled);
}

TEST_F(KeyAccessibility, PressIsTheOnlyActionAndActsAsATap) {
  ASSERT_NE(iface->actionInterface(), nullptr);
  EXPECT_EQ(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  Press();
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], key) << "the key is the sender";
  // The action must not leave the key drawn as held down.
  EXPECT_FALSE(key->Down());

  // Any other action a screen reader may ask for does nothing.
  for (const QString& other : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::setFocusAction(),
                               QAccessibleActionInterface::showMenuAction(), QString(), QStringLiteral("Tap")})
    iface->actionInterface()->doAction(other);
  EXPECT_EQ(senders.size(), 1u) << "only Press taps the key";

  key->SetEnabled(false);
  Press();
  EXPECT_EQ(senders.size(), 1u) << "a disabled key raises nothing";
}

TEST_F(KeyAccessibility, AHandlersAbortOrErrorStopsAtTheKey) {
  // Abort raises the RTL's silent exception, which stops the handler without a message. Any other
  // exception goes to the exception presenter, and neither may escape from doAction.
  onClick = [] { Abort(); };
  Press();
  EXPECT_TRUE(errors.empty()) << "the silent abort shows nothing";
  onClick = [] { throw Exception(AnsiString("falhou")); };
  Press();
  EXPECT_EQ(errors, std::vector<std::string>{"falhou"});
  onClick = nullptr;
  Press();
  // Three presses, three senders: the abort and the error each counted, and the last press ran
  // with no extra handler.
  EXPECT_EQ(senders.size(), 3u) << "the key still works";
}

}  // namespace
