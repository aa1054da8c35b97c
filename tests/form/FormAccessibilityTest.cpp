/*
 * Drives the form with taps, typing and resets, and checks that what Qt's accessibility interfaces
 * report agrees with the form's own state and text. The first group of tests queries the
 * interfaces of the keys, the entry and the window for role, name, state, text and actions. The
 * second reads the last announcement back from a property kept on the form, so no screen reader is
 * needed. State builds up within a test: a step starts from what the taps before it left, until a
 * reset. Checks that need the form on screen run inside RunModal or after showing it.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "FormFixture.h"
#include "form/EntryDisplay.h"
#include "vcl/AccessibleName.h"

namespace {
using FormAccessibility = FormFixture;

QAccessibleInterface* Interface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Found by type among the form's components, so a key added to the form joins the tests that loop
// over this list without being named in them.
std::vector<TBlendedBitBtn*> Keys(TfrmDadosRuvo& form) {
  std::vector<TBlendedBitBtn*> keys;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* key = dynamic_cast<TBlendedBitBtn*>(form.Components(i))) keys.push_back(key);
  return keys;
}

TEST_F(FormAccessibility, EveryKeyIsANamedPushButton) {
  // Keys that show no caption are named for what they do; the rest by their caption.
  const std::map<std::string, QString> named = {
      {"sbtSair", "Sair"},        {"sbtVoltar", "Voltar"}, {"sbtAvancar", QString::fromUtf8("Avançar")},
      {"sbtBackSpace", "Apagar"}, {"sbtLimpar", "Limpar"}, {"sbtespaco", QString::fromUtf8("Espaço")}};
  // Checked both ways: a key listed here must report disabled, and a key left out must report
  // enabled.
  const std::set<std::string> disabled = {"sbtVoltar", "sbtAvancar", "sbtFiltro", "sbt_"};
  const std::vector<TBlendedBitBtn*> keys = Keys(*form);
  // Keeps the loop below from passing on a short or empty list; adding or removing a key means
  // changing this count.
  ASSERT_EQ(keys.size(), 52u);
  for (TBlendedBitBtn* key : keys) {
    const std::string name = key->Name().bytes();
    QAccessibleInterface* iface = Interface(key);
    ASSERT_NE(iface, nullptr) << name;
    EXPECT_EQ(iface->role(), QAccessible::Button) << name;
    const auto it = named.find(name);
    // A key missing from the map must show a caption, so a new key with neither fails the isEmpty
    // check instead of matching an empty name.
    const QString expected = it != named.end() ? it->second : key->Caption().ToUnicode();
    EXPECT_FALSE(expected.isEmpty()) << name << " has a name";
    EXPECT_EQ(iface->text(QAccessible::Name), expected) << name;
    EXPECT_EQ(iface->state().disabled, disabled.count(name) == 1) << name;
    EXPECT_FALSE(iface->state().focusable) << name;
  }
  EXPECT_EQ(Interface(Key("sbtq"))->text(QAccessible::Name), "q");
  Tap("sbtShift");
  EXPECT_EQ(Interface(Key("sbtq"))->text(QAccessible::Name), "Q") << "a letter's name follows its case";
}

// What a tap or a press leaves behind, to compare the two.
struct Outcome {
  // Dialogs and fiscal entries are compared by count, not by content. The defaulted operator==
  // takes in whatever field is added here.
  std::string text, letters;
  bool shift, capsLock, visible;
  size_t dialogs, fiscal;
  bool operator==(const Outcome&) const = default;
};

TEST_F(FormAccessibility, PressOnEveryKeyDoesWhatATapDoes) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  // Both acts must start from the same state. The form is shown again because an earlier key may
  // have closed it, and "12" gives keys such as Backspace and Clear something to remove.
  auto outcome = [this](const std::function<void(TBlendedBitBtn*)>& act, TBlendedBitBtn* key) {
    Reset();
    dialogs.clear();
    form->show();
    Type("12");
    act(key);
    return Outcome{Text(), Letters(), form->FShift, form->FCapsLock, form->isVisible(), dialogs.size(), fiscal.size()};
  };
  std::set<std::string> changed;
  // Each key runs three times from that start: tapped, pressed through its accessible action, and
  // left alone. The third run tells whether the tap did anything, since two acts that both do
  // nothing would also compare equal.
  for (TBlendedBitBtn* key : Keys(*form)) {
    const std::string name = key->Name().bytes();
    const Outcome tapped = outcome([this, &name](TBlendedBitBtn*) { Tap(name.c_str()); }, key);
    const Outcome pressed = outcome(
        [](TBlendedBitBtn* k) { Interface(k)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
        key);
    EXPECT_EQ(pressed, tapped) << name;
    const Outcome untouched = outcome([](TBlendedBitBtn*) {}, key);
    if (!(tapped == untouched)) changed.insert(name);
  }
  // The comparison means something: these keys change what the form shows.
  for (const char* name :
       {"sbt0", "sbt9", "sbtBackSpace", "sbtLimpar", "sbtEnter", "sbtSair", "sbtShift", "sbtCapsLock"})
    EXPECT_EQ(changed.count(name), 1u) << name;
  EXPECT_TRUE(errors.empty());
}

TEST_F(FormAccessibility, TheEntryReadsAsAReadOnlyTextFieldNamedByTheTitle) {
  QAccessibleInterface* entry = Interface(form->lblClienteRuvo);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->role(), QAccessible::EditableText);
  EXPECT_TRUE(entry->state().readOnly);
  EXPECT_FALSE(entry->state().editable);
  EXPECT_EQ(entry->text(QAccessible::Name), QString::fromUtf8("Identificação"));
  EXPECT_EQ(entry->text(QAccessible::Description), form->lblTexto->Caption().ToUnicode()) << "described by the prompt";
  QAccessibleTextInterface* text = entry->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(entry->valueInterface(), nullptr) << "an identifier is no number to step up and down";
  EXPECT_EQ(text->characterCount(), 0);
  // The letter is what regroups the entry: with a B the four characters read in the two-then-three
  // grouping of a CNPJ, "6 2, 9 B".
  Type("629");
  Tap("sbtb");
  EXPECT_EQ(Text(), "629B") << "shown as typed";
  EXPECT_EQ(text->text(0, -1), "6 2, 9 B") << "read in the groups of the kind it is becoming, letters spelled";
  // Offsets count the spoken text, separators included: in "6 2, 9 B" the 9 is at 5 and the B at
  // 7, so the end and the caret are at 8, though only four characters were typed.
  EXPECT_EQ(text->text(5, 8), "9 B");
  EXPECT_EQ(text->cursorPosition(), 8) << "the caret stands after the last character";
  EXPECT_EQ(entry->text(QAccessible::Value), "6 2, 9 B");
  // The same interface pointers are read after the reset, so they must report the entry as it is
  // now, not as it was when queried.
  Reset("Cliente fidelidade");
  EXPECT_EQ(entry->text(QAccessible::Name), "Cliente fidelidade") << "each reset names it afresh";
  EXPECT_EQ(text->characterCount(), 0);
  Reset("");
  EXPECT_EQ(entry->text(QAccessible::Name), form->lblTexto->Caption().ToUnicode()) << "no title: the prompt";
}

TEST_F(FormAccessibility, TheShownFormHasItsEntryFocusedAndTheTitleAsItsName) {
  Reset("Cliente fidelidade");
  QAccessibleInterface* entry = Interface(form->lblClienteRuvo);
  bool focused = false;
  // The state is copied out while the form is up, because it changes once RunModal returns, as the
  // check after it shows.
  RunModal([&] { focused = entry->state().focused; });
  EXPECT_TRUE(entry->state().focusable);
  EXPECT_TRUE(focused) << "the shown form's entry is focused";
  EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the keyboard focus stays with the form";
  EXPECT_FALSE(entry->state().focused) << "a closed form holds no focus";
  EXPECT_EQ(form->windowTitle(), "Cliente fidelidade");
  EXPECT_EQ(Interface(form)->text(QAccessible::Name), "Cliente fidelidade");
  // The window's fallback differs from the entry's: without a title the entry takes the prompt as
  // its name, the window a fixed default.
  Reset("");
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Identificação do cliente")) << "no title: the default";
  EXPECT_EQ(Interface(form)->text(QAccessible::Name), QString::fromUtf8("Identificação do cliente"));
}

TEST_F(FormAccessibility, DisabledKeysOfferNoActionAndToggleKeysFollowTheirState) {
  for (TBlendedBitBtn* key : {Key("sbtVoltar"), Key("sbtAvancar"), Key("sbtFiltro"), Key("sbt_")}) {
    EXPECT_TRUE(Interface(key)->actionInterface()->actionNames().isEmpty()) << key->Name().bytes();
    EXPECT_FALSE(Interface(key)->state().checkable);
  }
  // The list is compared whole, so an extra action, such as one to set the focus, would fail too.
  EXPECT_EQ(Interface(Key("sbt7"))->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  QAccessibleInterface* shift = Interface(form->sbtShift);
  QAccessibleInterface* caps = Interface(form->sbtCapsLock);
  EXPECT_TRUE(shift->state().checkable);
  EXPECT_TRUE(caps->state().checkable);
  EXPECT_FALSE(Interface(Key("sbt7"))->state().checkable);
  // The flags are those expected after the tap, and each step continues from the one before. The
  // last shows that turning Caps Lock off also drops a Shift that was on: (true, true) becomes
  // (false, false).
  struct Step {
    const char* key;
    bool shift, capsLock;
  };
  // Shift, Shift, Caps Lock, Shift (lower case under Caps Lock), Caps Lock.
  const Step steps[] = {{"sbtShift", true, false},
                        {"sbtShift", false, false},
                        {"sbtCapsLock", false, true},
                        {"sbtShift", true, true},
                        {"sbtCapsLock", false, false}};
  for (const Step& step : steps) {
    Tap(step.key);
    EXPECT_EQ(shift->state().checked, step.shift) << step.key;
    EXPECT_EQ(caps->state().checked, step.capsLock) << step.key;
    // The key's own checked look and the form's flag are separate values that must move together.
    EXPECT_EQ(form->sbtShift->Checked(), form->FShift);
    EXPECT_EQ(form->sbtCapsLock->Checked(), form->FCapsLock);
  }
  // On screen: the key's pressed look (its DownColor) while on, its own fill while off.
  auto fill = [](TBlendedBitBtn* key) { return key->grab().toImage().pixelColor(key->width() / 2, 3); };
  // Relies on the steps above ending with both keys off; this colour is compared again after the
  // reset.
  const QColor off = fill(form->sbtShift);
  EXPECT_EQ(off, ColorToQColor(form->sbtShift->Brush()->Color()));
  Tap("sbtShift");
  EXPECT_EQ(fill(form->sbtShift), ColorToQColor(form->sbtShift->DownColor())) << "Shift on shows pressed";
  // MOX_SCREENSHOT_DIR=DIR keeps the picture (docs/form-shift-on.png).
  if (const char* dir = std::getenv("MOX_SCREENSHOT_DIR")) form->grab().save(QString(dir) + "/form-shift-on.png");
  Reset();
  EXPECT_FALSE(shift->state().checked) << "the reset turns Shift off";
  EXPECT_EQ(fill(form->sbtShift), off) << "and it looks as before";
}
}  // namespace

namespace {
// What the form tells a screen reader, as it keeps it where none listens
// (the display tests hear Orca say it): nothing is read back as said unless
// the step said it.
class FormAnnouncements : public FormFixture {
 protected:
  // A cleared property reads as an empty string, which is how a step expects that nothing was
  // said.
  std::string Said() const { return form->property(kLastAnnouncementProperty).toString().toStdString(); }
  void Forget() const { form->setProperty(kLastAnnouncementProperty, QVariant()); }
};

TEST_F(FormAnnouncements, EveryChangeIsSaidAsItHappens) {
  // For a step of several keys only the announcement of the last one is checked.
  struct Step {
    const char* keys;  // '<' taps Backspace, '#' Clear, 'S' Shift, 'C' Caps Lock; others typed
    const char* said;  // the last thing said; empty: nothing
  };
  // The order matters. Fifteen digits and the 4 make sixteen; the refused 5 never enters, so
  // Backspace takes off the 4, and typing it again completes the card that Enter accepts.
  const Step steps[] = {
      {"7", "7"},
      {"3", "7 3"},
      {"S", "Shift ligado"},
      {"S", "Shift desligado"},
      {"C", "Caps Lock ligado"},
      {"C", "Caps Lock desligado"},
      {"#", "vazio"},
      {"#", ""},  // already empty: nothing changes, nothing is said
      {",", "recusado"},
      {"629897012345678", "6 2 9 8, 9 7 0 1, 2 3 4 5, 6 7 8"},
      {"4", "6 2 9 8, 9 7 0 1, 2 3 4 5, 6 7 8 4"},
      {"5", "recusado"},  // a seventeenth digit changes nothing, and says so
      {"<", "6 2 9 8, 9 7 0 1, 2 3 4 5, 6 7 8"},
      {"4", "6 2 9 8, 9 7 0 1, 2 3 4 5, 6 7 8 4"},
  };
  const bool closed = RunModal([&] {
    for (const Step& step : steps) {
      // Without this, a step that says nothing would read back the announcement of the step
      // before.
      Forget();
      for (const char* k = step.keys; *k; ++k) {
        switch (*k) {
          case '<': Tap("sbtBackSpace"); break;
          case '#': Tap("sbtLimpar"); break;
          case 'S': Tap("sbtShift"); break;
          case 'C': Tap("sbtCapsLock"); break;
          default: Type(std::string(1, *k));
        }
      }
      EXPECT_EQ(Said(), step.said) << step.keys;
    }
    // Ensures that the acceptance checked after the close comes from Enter and not from the last
    // step.
    Forget();
    Tap("sbtEnter");
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Said(), QString::fromUtf8("Aceito: cartão RUVO 6 2 9 8, 9 7 0 1, 2 3 4 5, 6 7 8 4").toStdString())
      << "said before the form closed, with its kind";
  EXPECT_EQ(Interface(form)->role(), QAccessible::Window) << "a window, not a filler";
}

TEST_F(FormAnnouncements, GroupedTheEntryIsSpokenAsWhenNotAndAHiddenFormSaysNothing) {
  SetGroupedEntry(*form, true);
  Type("12abc");
  EXPECT_EQ(Said(), "") << "the form is not shown";
  Reset();
  SetGroupedEntry(*form, true);
  const bool closed = RunModal([&] {
    // Fourteen characters, typed in lower case and spoken in capitals, in groups of 2, 3, 3, 4 and
    // 2: 12, ABC, 345, 01DE, 35.
    Type("12abc34501de35");
    EXPECT_EQ(Said(), "1 2, A B C, 3 4 5, 0 1 D E, 3 5") << "spoken, not as shown";
    Tap("sbtEnter");
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Said(), "Aceito: CNPJ 1 2, A B C, 3 4 5, 0 1 D E, 3 5");
}
}  // namespace
