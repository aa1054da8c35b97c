// The accessibility events the form sends, as a screen reader's bridge gets
// them. Qt's offscreen platform has no accessibility at all, so this runs
// under Xvfb, on xcb with the bridge on, the test taking the events first.
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>

#include <algorithm>

#include "FormFixture.h"

namespace {
// The accessibility events the form sends, as a screen reader's bridge would
// get them, recorded while the test stands in for one.
class FormEvents : public FormFixture {
 protected:
  struct Event {
    QAccessible::Event type;
    int position;
    QString removed, inserted;
    bool operator==(const Event&) const = default;
  };

  void SetUp() override {
    FormFixture::SetUp();
    // Qt's bridge joins the accessibility bus once the bus runs: a call
    // starts it, as a screen reader's would.
    // (A plain message: QDBusInterface would introspect the bus and keep
    // the meta-object it builds for the life of the process.)
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    for (int i = 0; i < 500 && !QAccessible::isActive(); ++i) QTest::qWait(10);
    ASSERT_TRUE(QAccessible::isActive()) << "Qt's AT-SPI bridge is on (run_with_atspi.sh)";
    recorder = this;
    previous = QAccessible::installUpdateHandler(&Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous);
    recorder = nullptr;
    FormFixture::TearDown();
  }
  // The text changes of the entry line since the last call.
  std::vector<Event> TextChanges() { return Take(form->lblClienteRuvo, false); }
  // Every event about `object` since the last call.
  std::vector<Event> EventsOf(QObject* object) { return Take(object, true); }

 private:
  static void Record(QAccessibleEvent* e) {
    Event r{e->type(), -1, {}, {}};
    if (e->type() == QAccessible::TextInserted || e->type() == QAccessible::TextRemoved ||
        e->type() == QAccessible::TextUpdated) {
      if (e->type() == QAccessible::TextInserted) {
        auto* t = static_cast<QAccessibleTextInsertEvent*>(e);
        r = {e->type(), t->changePosition(), {}, t->textInserted()};
      } else if (e->type() == QAccessible::TextRemoved) {
        auto* t = static_cast<QAccessibleTextRemoveEvent*>(e);
        r = {e->type(), t->changePosition(), t->textRemoved(), {}};
      } else {
        auto* t = static_cast<QAccessibleTextUpdateEvent*>(e);
        r = {e->type(), t->changePosition(), t->textRemoved(), t->textInserted()};
      }
    }
    if (recorder) recorder->events.emplace_back(e->object(), r);
  }
  std::vector<Event> Take(QObject* object, bool all) {
    std::vector<Event> taken;
    for (const auto& [from, e] : events)
      if (from == object && (all || e.position >= 0)) taken.push_back(e);
    events.clear();
    return taken;
  }

  static inline FormEvents* recorder = nullptr;
  QAccessible::UpdateHandler previous = nullptr;
  std::vector<std::pair<QObject*, Event>> events;
};

TEST_F(FormEvents, EachKeyChangesOnlyWhatDiffers) {
  using E = Event;
  const auto ins = QAccessible::TextInserted, rem = QAccessible::TextRemoved, upd = QAccessible::TextUpdated;
  struct Step {
    const char* keys;  // '<' taps Backspace, '#' Clear; others typed
    std::vector<Event> changes;
  };
  const Step steps[] = {
      {"5", {E{ins, 0, "", "5"}}},
      {"2", {E{ins, 1, "", " 2"}}},
      {"9", {E{ins, 3, "", " 9"}}},
      {"9", {E{ins, 5, "", ", 9"}}},  // a new group: a pause before it
      {"<", {E{rem, 5, ", 9", ""}}},  // Backspace: only the last character goes
      {",", {}},                      // refused: the text stays
      {"#", {E{rem, 0, "5 2 9", ""}}},
      // The twelfth character turns a CPF into a CNPJ: only the regrouped part changes.
      {"52998224725", {}},
      {"1", {E{upd, 3, " 9, 9 8 2, 2 4 7, 2 5", ", 9 9 8, 2 2 4, 7 2 5 1"}}},
  };
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  TextChanges();
  for (const Step& step : steps) {
    for (const char* k = step.keys; *k; ++k) {
      if (*k == '<')
        Tap("sbtBackSpace");
      else if (*k == '#')
        Tap("sbtLimpar");
      else
        Type(std::string(1, *k));
    }
    if (std::string(step.keys).size() > 1) {
      TextChanges();  // the steps before the last key, as above
      continue;
    }
    EXPECT_EQ(TextChanges(), step.changes) << step.keys;
  }
  // What was said last comes from a notification inside a status bar, which
  // a screen reader reads with no role word before it.
  QWidget* said = nullptr;
  for (QWidget* w : form->findChildren<QWidget*>())
    if (w->inherits("TAnnouncer")) said = w;
  ASSERT_NE(said, nullptr);
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(said);
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name), "5 2, 9 9 8, 2 2 4, 7 2 5 1");
  ASSERT_NE(notification->parent(), nullptr);
  EXPECT_EQ(notification->parent()->role(), QAccessible::StatusBar);
}

TEST_F(FormEvents, TheFormIsActiveAndItsEntryFocusedAgainOnceADialogOverItCloses) {
  bool active = false, focused = false;
  std::vector<QAccessible::Event> formEvents;
  RunModal([&] {
    QDialog dialog(form);
    dialog.show();
    QTest::qWait(1);
    EventsOf(form);
    dialog.hide();
    QCoreApplication::processEvents();
    for (const Event& e : EventsOf(form)) formEvents.push_back(e.type);
    active = QAccessible::queryAccessibleInterface(form)->state().active;
    focused = QAccessible::queryAccessibleInterface(form->lblClienteRuvo)->state().focused;
  });
  EXPECT_NE(std::find(formEvents.begin(), formEvents.end(), QAccessible::StateChanged), formEvents.end())
      << "the form says it is active again, as a window manager's activation would";
  EXPECT_TRUE(active);
  EXPECT_TRUE(focused) << "and the entry holds the focus";
}
}  // namespace
