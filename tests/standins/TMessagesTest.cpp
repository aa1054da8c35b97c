/*
 * Looks texts up in a TMessages list whose lines have the form KEY|text. The first fixture fills
 * the component's own list and checks how a key is matched and split from its text. The host
 * suites use an empty component, so an answer can only come from the catalogue behind it. A miss
 * in both returns the key itself, which is how the tests tell found from not found. The last test
 * reaches the list as the form reader does, by class name and published property.
 */
#include <gtest/gtest.h>

#include <string>

#include <QMetaProperty>

#include "host/TMessages.h"
#include "vcl/ClassRegistry.h"

namespace {

// The literals are UTF-8 while AnsiString holds Windows-1252, so accented text must be converted
// before it is compared.
AnsiString U(const char* utf8) {
  return AnsiString::FromUtf8(utf8);
}

class TMessagesLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* line :
         {"CPFCNPJ_INV|Número de CPF/CNPJ inválido.", "INF_CPF|Deseja informar o CPF/CNPJ no PinPad?", "SEM_BARRA",
          "DUPLA|primeira", "DUPLA|segunda", "BARRAS|a|b", "VAZIA|", "IP_INV|Do formulário"})
      catalogue.Messages()->Add(U(line));
  }
  TMessages catalogue{nullptr};
};

TEST_F(TMessagesLookup, ReturnsTheTextAfterTheKeysBar) {
  EXPECT_EQ(catalogue.Msg("CPFCNPJ_INV"), U("Número de CPF/CNPJ inválido."));
  EXPECT_EQ(catalogue.Msg("INF_CPF"), U("Deseja informar o CPF/CNPJ no PinPad?"));
}

TEST_F(TMessagesLookup, FirstLineWithTheKeyWins) {
  EXPECT_EQ(catalogue.Msg("DUPLA"), AnsiString("primeira"));
}

TEST_F(TMessagesLookup, OnlyTheFirstBarSeparatesKeyAndText) {
  // The text may itself hold bars: BARRAS|a|b splits into BARRAS and a|b. A bar with nothing after
  // it is an entry whose text is empty.
  EXPECT_EQ(catalogue.Msg("BARRAS"), AnsiString("a|b"));
  EXPECT_EQ(catalogue.Msg("VAZIA"), AnsiString(""));
}

TEST_F(TMessagesLookup, KeysMatchWholeAndByteForByte) {
  // A prefix, an extension or another letter case of a key is another key.
  EXPECT_EQ(catalogue.Msg("INF"), AnsiString("INF"));
  EXPECT_EQ(catalogue.Msg("INF_CPFX"), AnsiString("INF_CPFX"));
  EXPECT_EQ(catalogue.Msg("inf_cpf"), AnsiString("inf_cpf"));
  // A line without a bar is no entry, not even for its whole text.
  EXPECT_EQ(catalogue.Msg("SEM_BARRA"), AnsiString("SEM_BARRA"));
}

TEST_F(TMessagesLookup, TheFormsOwnEntryComesBeforeTheHostCatalogue) {
  // IP_INV is also answered by the host catalogue, so this shows which of the two wins.
  EXPECT_EQ(catalogue.Msg("IP_INV"), U("Do formulário"));
}

TEST_F(TMessagesLookup, UnknownKeyComesBackAsItself) {
  EXPECT_EQ(catalogue.Msg("NAO_EXISTE"), AnsiString("NAO_EXISTE"));
  EXPECT_EQ(catalogue.Msg(""), AnsiString(""));
}

// The keys the module asks for that a form's own list lacks.
class HostCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(HostCatalogue, AnswersKeysTheFormLacks) {
  TMessages empty(nullptr);
  const AnsiString text = empty.Msg(GetParam());
  EXPECT_NE(text, AnsiString(GetParam()));
  EXPECT_GE(text.Length(), 10);
  // Operators read it as a sentence, and it names no product.
  EXPECT_TRUE(text.bytes().find("TEF") != std::string::npos || text.bytes().find("PinPad") != std::string::npos)
      << text;
  EXPECT_EQ(text.bytes().find("SiTef"), std::string::npos) << text;
  // The byte search above sees one spelling only; lower-casing covers the others.
  EXPECT_EQ(text.ToUnicode().toLower().indexOf(QStringLiteral("sitef")), -1) << text;
}

INSTANTIATE_TEST_SUITE_P(ModuleKeys, HostCatalogue,
                         ::testing::Values("AGUAR_CPF", "IP_INV", "LOJA_INV", "ERRO_INI", "NAO_TEF", "NAO_CLISITEF"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Underscores are separators in gtest's names, so AGUAR_CPF becomes
                           // AGUARCPF.
                           std::erase(name, '_');
                           return name;
                         });

TEST(HostCatalogueText, WaitingTextIsPortugueseInWindows1252) {
  TMessages empty(nullptr);
  // "digitação": ç and ã as their single code-page bytes.
  EXPECT_EQ(empty.Msg("AGUAR_CPF"), U("Aguardando digitação do CPF/CNPJ no PinPad..."));
  EXPECT_NE(empty.Msg("AGUAR_CPF").bytes().find("digita\xE7\xE3o"), std::string::npos);
}

TEST(TMessagesComponent, FormReaderCreatesItByClassNameAndReachesItsList) {
  TComponentFactory factory = FindComponentClass("TMessages");
  ASSERT_NE(factory, nullptr);
  TMessages owner(nullptr);
  TComponent* created = factory(&owner);
  ASSERT_NE(dynamic_cast<TMessages*>(created), nullptr);
  EXPECT_EQ(created->Owner(), &owner);
  EXPECT_STREQ(created->ClassName(), "TMessages");

  // The reader walks "Messages.Strings" through the published object property.
  QObject* object = created->PropertyObject();
  const int index = object->metaObject()->indexOfProperty("Messages");
  ASSERT_GE(index, 0);
  auto* list = qobject_cast<TStrings*>(object->metaObject()->property(index).read(object).value<QObject*>());
  ASSERT_NE(list, nullptr);
  // Added through the property and read back by Msg, so both must use the same list, not a copy.
  list->Add("K|v");
  EXPECT_EQ(static_cast<TMessages*>(created)->Msg("K"), AnsiString("v"));
}

}  // namespace
