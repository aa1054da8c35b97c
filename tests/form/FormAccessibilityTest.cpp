#include <QAccessible>
#include <QAccessibleActionInterface>

#include <map>
#include <set>

#include "FormFixture.h"

namespace {
using FormAccessibility = FormFixture;

QAccessibleInterface* Interface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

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
  const std::set<std::string> disabled = {"sbtVoltar", "sbtAvancar", "sbtFiltro", "sbt_"};
  const std::vector<TBlendedBitBtn*> keys = Keys(*form);
  ASSERT_EQ(keys.size(), 52u);
  for (TBlendedBitBtn* key : keys) {
    const std::string name = key->Name().bytes();
    QAccessibleInterface* iface = Interface(key);
    ASSERT_NE(iface, nullptr) << name;
    EXPECT_EQ(iface->role(), QAccessible::Button) << name;
    const auto it = named.find(name);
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
  std::string text, letters;
  bool shift, capsLock, visible;
  size_t dialogs, fiscal;
  bool operator==(const Outcome&) const = default;
};

TEST_F(FormAccessibility, PressOnEveryKeyDoesWhatATapDoes) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  auto outcome = [this](const std::function<void(TBlendedBitBtn*)>& act, TBlendedBitBtn* key) {
    Reset();
    dialogs.clear();
    form->show();
    Type("12");
    act(key);
    return Outcome{Text(), Letters(), form->FShift, form->FCapsLock, form->isVisible(), dialogs.size(), fiscal.size()};
  };
  std::set<std::string> changed;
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

TEST_F(FormAccessibility, TheEntryIsNamedByTheTitleAndHoldsTheTextAsItsValue) {
  QAccessibleInterface* entry = Interface(form->lblClienteRuvo);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->role(), QAccessible::StaticText);
  EXPECT_EQ(entry->text(QAccessible::Name), QString::fromUtf8("Identificação"));
  EXPECT_EQ(entry->text(QAccessible::Value), "");
  Type("629");
  EXPECT_EQ(entry->text(QAccessible::Value), "629");
  Reset("Cliente fidelidade");
  EXPECT_EQ(entry->text(QAccessible::Name), "Cliente fidelidade") << "each reset names it afresh";
  EXPECT_EQ(entry->text(QAccessible::Value), "");
  Reset("");
  EXPECT_EQ(entry->text(QAccessible::Name), form->lblTexto->Caption().ToUnicode()) << "no title: the prompt";
}
}  // namespace
