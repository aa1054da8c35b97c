/*
 * Checks what Enter does with the entry. RunModal shows the form, runs the given steps while it is
 * open and tells whether it was confirmed. An accepted identifier goes to FRetorno and closes the
 * form; a rejected one shows one dialog, and the form stays open with the entry as typed.
 */
#include "FormFixture.h"

namespace {
using FormConfirm = FormFixture;

const char* const kTitle = "Identifica\xE7\xE3o";

// Only the text differs between rejections, so the other arguments are compared with fixed values.
void ExpectRejection(const MensagemArgs& m, const char* text) {
  EXPECT_EQ(m.Texto, AnsiString(text));
  EXPECT_EQ(m.Detalhe, AnsiString());
  EXPECT_EQ(m.Bipe, AnsiString("N"));
  EXPECT_EQ(m.SimNao, AnsiString("N"));
  EXPECT_EQ(m.Tipo, tmErro);
  EXPECT_EQ(m.Padrao, AnsiString());
  EXPECT_EQ(m.Titulo, AnsiString(kTitle));
  EXPECT_EQ(m.Tempo, 0);
  EXPECT_EQ(m.Dados, nullptr);
}

// The literal is split after the escape because the d that follows is a hexadecimal digit and
// would be read as part of it.
const char* const kRuvoInf =
    "C\xF3"
    "digo de identifica\xE7\xE3o do cliente deve ser informado.";
const char* const kRuvoInv = "N\xFAmero de cart\xE3o RUVO inv\xE1lido.";
const char* const kCpfCnpjInv = "N\xFAmero de CPF/CNPJ inv\xE1lido.";

TEST_F(FormConfirm, EnterOnAnEmptyEntryAsksForItAndStaysOpen) {
  // An empty entry has a message of its own and does not reach the number checks.
  EXPECT_FALSE(RunModal([&] { Tap("sbtEnter"); }));
  ASSERT_EQ(dialogs.size(), 1u);
  ExpectRejection(dialogs[0], kRuvoInf);
  EXPECT_TRUE(form->FRetorno.IsEmpty());
}

TEST_F(FormConfirm, AValidIdentifierIsStoredAndClosesTheForm) {
  struct Accepted {
    // The two can differ in case: 12abc34501de35 is stored as 12ABC34501DE35.
    const char* typed;
    const char* stored;
  };
  const Accepted cases[] = {
      {"6298970123456784", "6298970123456784"}, {"52998224725", "52998224725"},
      {"11222333000181", "11222333000181"},     {"12ABC34501DE35", "12ABC34501DE35"},
      {"12abc34501de35", "12ABC34501DE35"},     {"aA345678000114", "AA345678000114"},
      {"12ABC34501DB92", "12ABC34501DB92"},  // a 9 among the check digits
  };
  for (const Accepted& c : cases) {
    Reset();
    EXPECT_TRUE(RunModal([&] {
      Type(c.typed);
      Tap("sbtEnter");
    })) << c.stored;
    EXPECT_EQ(form->FRetorno, AnsiString(c.stored));
  }
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(FormConfirm, PhysicalEnterAndCtrlEnterConfirmLikeTheKey) {
  for (auto mods : {Qt::NoModifier, Qt::ControlModifier}) {
    Reset();
    EXPECT_TRUE(RunModal([&] {
      Type("6298971000000000");
      // With Control the event carries no text, so confirming cannot depend on the carriage return
      // character.
      Press(Qt::Key_Return, mods, mods == Qt::NoModifier ? "\r" : "");
    }));
    EXPECT_EQ(form->FRetorno, AnsiString("6298971000000000"));
  }
}

TEST_F(FormConfirm, ARejectedNumberCanBeCorrectedAndConfirmedInTheSameDisplay) {
  bool openAfterRejection = false;
  std::string textAfterRejection;
  EXPECT_TRUE(RunModal([&] {
    Type("6298970123456785");
    Tap("sbtEnter");
    // Noted inside the display, because the later steps confirm the form and change both values.
    openAfterRejection = form->isVisible() && form->ModalResult() == mrNone;
    textAfterRejection = Text();
    // Replacing the final 5 with 4 brings the Luhn sum from 81 to 80, a multiple of ten, so the
    // card passes.
    Tap("sbtBackSpace");
    Tap("sbt4");
    Tap("sbtEnter");
  }));
  EXPECT_TRUE(openAfterRejection);
  EXPECT_EQ(textAfterRejection, "6298970123456785");
  ASSERT_EQ(dialogs.size(), 1u);
  ExpectRejection(dialogs[0], kRuvoInv);
  EXPECT_EQ(form->FRetorno, AnsiString("6298970123456784"));
}

struct RejectCase {
  const char* name;
  const char* entry;
  const char* message;
};

TEST_F(FormConfirm, RejectedEntriesShowOneDialogEach) {
  // Length picks the check: sixteen characters go to the card check whether or not they contain
  // letters, other lengths to the CPF/CNPJ check. The repeated ones need a rule of their own
  // because their check digits add up: the weights 10 to 2 sum to 54, and 540 leaves 1 when
  // divided by 11, which is the digit given.
  const RejectCase cases[] = {
      {"card check digit wrong", "6298970123456785", kRuvoInv},
      {"card prefix wrong though Luhn holds", "6298980123456783", kRuvoInv},
      {"sixteen zeros fail at the prefix", "0000000000000000", kRuvoInv},
      {"one digit", "5", kCpfCnpjInv},
      {"ten digits", "1234567890", kCpfCnpjInv},
      {"twelve digits", "123456789012", kCpfCnpjInv},
      {"thirteen digits", "1234567890123", kCpfCnpjInv},
      {"fifteen digits", "123456789012345", kCpfCnpjInv},
      {"eleven repeated ones", "11111111111", kCpfCnpjInv},
      {"fourteen repeated zeros", "00000000000000", kCpfCnpjInv},
      {"CPF check digits wrong", "52998224726", kCpfCnpjInv},
      {"CNPJ check digits wrong", "11222333000182", kCpfCnpjInv},
      {"lettered CNPJ check digit wrong", "12ABC34501DE36", kCpfCnpjInv},
      {"letter in a check digit", "12ABC34501DE3A", kCpfCnpjInv},
      {"eleven characters with a letter", "1114447773A", kCpfCnpjInv},
      {"thirteen characters with a letter", "12ABC34501DE3", kCpfCnpjInv},
      {"sixteen characters with a letter go to the card check", "629897012345678A", kRuvoInv},
      {"a valid lettered CNPJ with two more characters is a card", "12ABC34501DE3512", kRuvoInv},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case so that the count below covers this entry alone.
    dialogs.clear();
    Reset();
    EXPECT_FALSE(RunModal([&] {
      Type(c.entry);
      Tap("sbtEnter");
    }));
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectRejection(dialogs[0], c.message);
    // The rejected entry stays as typed, so it can be corrected.
    EXPECT_EQ(Text(), c.entry);
    EXPECT_TRUE(form->FRetorno.IsEmpty());
  }
}
}  // namespace
