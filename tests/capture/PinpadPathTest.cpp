/*
 * Drives captures down the PIN-pad path and checks whether the PIN pad, the form or an error
 * decides the outcome. TefParams makes the package ask a question first, and a positive answer
 * leads to AtivaProcesso, DigitaCpfPinpad and DesativaProcesso in that order. The pinpad callback
 * stands for the device: it puts a status in element 0 and the text in element 2. A status of zero
 * returns that text, while the other statuses tried here lead to the form, some after a dialog.
 * Answers, callbacks and scripts must be set before Call, which returns only when the capture has
 * ended; the recorded calls and dialogs are read afterwards.
 */
#include "PackageHost.h"

#include "host/TMessages.h"

#include <algorithm>

namespace {
using PinpadPath = PackageHost;

// Plain ASCII, so the same bytes serve for the AnsiString comparison and for the UTF-8 text
// recorded in calls.
const char* const kQuestion = "Deseja informar o CPF/CNPJ no PinPad?";

TEST_F(PinpadPath, ANegativeAnswerShowsTheFormAndCallsNothingOfTheHost) {
  answer = false;
  WhenShown([](TForm& f) {
    Type(f, "52998224725");
    Key(f, Qt::Key_Return, "\r");
  });
  AnsiString r;
  Call(TefParams(), r);
  ASSERT_EQ(dialogs.size(), 1u);
  const MensagemArgs& q = dialogs[0];
  EXPECT_EQ(q.Texto, AnsiString(kQuestion));
  EXPECT_EQ(q.Detalhe, AnsiString());
  EXPECT_EQ(q.Bipe, AnsiString("N"));
  EXPECT_EQ(q.SimNao, AnsiString("S"));
  EXPECT_EQ(q.Tipo, TTipoMsg(1));
  EXPECT_EQ(q.Padrao, AnsiString());
  EXPECT_EQ(q.Titulo, AnsiString("Identifica\xE7\xE3o do cliente")) << "the default title, in Windows-1252";
  EXPECT_EQ(q.Tempo, 0);
  EXPECT_EQ(q.Dados, nullptr);
  // The whole record is compared, so a busy indicator or PIN-pad call would fail the test as an
  // extra entry.
  EXPECT_EQ(calls, (std::vector<std::string>{std::string("dialog:") + kQuestion, "form shown"}));
  EXPECT_EQ(r, AnsiString("52998224725"));
}

// The PIN pad delivers "123", too short for a CPF or CNPJ, and it still comes back as the result:
// this path applies no check of its own to the text.
TEST_F(PinpadPath, StatusZeroReturnsThePinpadTextUncheckedWithoutTheForm) {
  answer = true;
  pinpad = [](Variant& r) {
    r[0] = Variant(int32_t{0});
    r[2] = Variant(AnsiString("123"));
  };
  auto params = TefParams();
  // Two different values, one negative, show that indexes 8 and 9 reach AtivaProcesso in that
  // order and with their sign.
  params[8] = Variant(int32_t{7});
  params[9] = Variant(int32_t{-3});
  AnsiString r("antes");
  Call(params, r);
  EXPECT_EQ(r, AnsiString("123"));
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{std::string("dialog:") + kQuestion, "busy on:7|-3",
                                             "pinpad:c12|c13|c14|c15|c16|0", "busy off"}));
  // The recorder notes the kind before it runs the pinpad callback, so this is the array as the
  // package handed it over.
  EXPECT_EQ(pinpadArrayKind, varArray | varVariant);
  ASSERT_NE(busyForm, nullptr);
  // The form exists and owns its catalogue even though it was never shown; AtivaProcesso received
  // it as its first argument.
  auto* catalogue = dynamic_cast<TMessages*>(busyForm->FindComponent(AnsiString("msgPadrao")));
  ASSERT_NE(catalogue, nullptr);
  const AnsiString waiting = catalogue->Msg(AnsiString("AGUAR_CPF"));
  // A catalogue text that began with a space would make the count of eight leading spaces below
  // ambiguous.
  EXPECT_NE(waiting.bytes().front(), ' ');
  EXPECT_EQ(busyText, AnsiString("        ") + waiting) << "eight spaces, then the catalogue text, nothing after";
}

struct StatusCase {
  const char* name;
  int status;
  const char* key;  // catalogue key of the dialog, or null for none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StatusCase; failures then name the case instead of dumping its bytes.
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name;
}

class PinpadStatus : public PackageHost, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PinpadStatus, ShowsItsDialogThenHandsOverToTheForm) {
  answer = true;
  pinpad = [](Variant& r) {
    r[0] = Variant(int32_t{GetParam().status});
    // Differs from what the script types, so the result tells which of the two sources supplied
    // it.
    r[2] = Variant(AnsiString("99"));
  };
  WhenShown([](TForm& f) {
    Type(f, "11222333000181");
    Key(f, Qt::Key_Return, "\r");
  });
  AnsiString r;
  Call(TefParams(), r);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(r, AnsiString("11222333000181")) << "the form's result replaces the PIN-pad text";
  if (GetParam().key) {
    ASSERT_EQ(dialogs.size(), 2u);
    const MensagemArgs& d = dialogs[1];
    EXPECT_EQ(d.Tipo, TTipoMsg(3));
    EXPECT_EQ(d.SimNao, AnsiString("N"));
    EXPECT_EQ(d.Bipe, AnsiString("N"));
    EXPECT_EQ(d.Titulo, AnsiString()) << "the status dialog carries no title";
    EXPECT_EQ(d.Tempo, 0);
    EXPECT_FALSE(d.Texto.IsEmpty());
    EXPECT_NE(d.Texto, AnsiString(GetParam().key)) << "the host catalogue has a text for it";
    // Entries 0 to 3 are the question, busy on, the PIN pad and busy off, so index 4 also proves
    // that the indicator was off before the dialog appeared.
    EXPECT_EQ(calls[4], "dialog:" + d.Texto.ToUtf8());
    EXPECT_EQ(calls[5], "form shown");
  } else {
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(calls[4], "form shown");
  }
}

// Zero is left out because it delivers the text without the form. Two keys serve two statuses
// each, and -1, 4, 5, 9 and 11 go to the form without a dialog.
INSTANTIATE_TEST_SUITE_P(Statuses, PinpadStatus,
                         ::testing::Values(StatusCase{"MinusOne", -1, nullptr}, StatusCase{"One", 1, "IP_INV"},
                                           StatusCase{"Two", 2, "LOJA_INV"}, StatusCase{"Three", 3, "LOJA_INV"},
                                           StatusCase{"Four", 4, nullptr}, StatusCase{"Five", 5, nullptr},
                                           StatusCase{"Six", 6, "ERRO_INI"}, StatusCase{"Seven", 7, "ERRO_INI"},
                                           StatusCase{"Eight", 8, "NAO_TEF"}, StatusCase{"Nine", 9, nullptr},
                                           StatusCase{"Ten", 10, "NAO_CLISITEF"}, StatusCase{"Eleven", 11, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Index 10 works as a switch and not as the time itself: 0 gives a Tempo of 0, while both 1 and -1
// give 5.
TEST_F(PinpadPath, StatusDialogTimeFollowsTheTenthValue) {
  answer = true;
  pinpad = [](Variant& r) { r[0] = Variant(int32_t{1}); };
  for (auto [value, expected] : {std::pair{0, 0}, std::pair{1, 5}, std::pair{-1, 5}}) {
    // The fixture keeps dialogs across calls; without clearing, index 1 would still be the status
    // dialog of the first row.
    dialogs.clear();
    auto params = TefParams();
    params[10] = Variant(int32_t{value});
    AnsiString r;
    Call(params, r);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].Tempo, 0) << "the question never times out";
    EXPECT_EQ(dialogs[1].Tempo, expected) << "Params[10] = " << value;
  }
}

// The PIN pad's text is a complete number here, yet after a failure status it is dropped: leaving
// the form with Esc does not bring it back.
TEST_F(PinpadPath, AFailureStatusThenExitReturnsTheEmptyText) {
  answer = true;
  pinpad = [](Variant& r) {
    r[0] = Variant(int32_t{5});
    r[2] = Variant(AnsiString("52998224725"));
  };
  AnsiString r;
  Call(TefParams(), r);  // the form is left with Esc
  EXPECT_EQ(r, AnsiString());
}

TEST_F(PinpadPath, AnErrorWhileTheStatusIsShownFallsBackToTheForm) {
  answer = true;
  pinpad = [](Variant& r) { r[0] = Variant(int32_t{8}); };
  onDialog = [](const MensagemArgs& m) {
    // Only the status dialog has type 3; the question has type 1 and passes. The presenter records
    // a dialog before it calls this, so the one that throws is still counted. The error must not
    // reach the host.
    if (m.Tipo == TTipoMsg(3)) throw Exception(AnsiString("falha no di\xE1logo"));
  };
  WhenShown([](TForm& f) {
    Type(f, "52998224725");
    Key(f, Qt::Key_Return, "\r");
  });
  AnsiString r;
  Call(TefParams(), r);
  EXPECT_EQ(dialogs.size(), 2u) << "the status dialog is not shown a second time";
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(r, AnsiString("52998224725"));
}

// The status is compared as a whole number: a text or Boolean that converts
// to one counts as that number (true is -1). A status that is no whole
// number is a failure that shows no dialog.
struct StatusKind {
  const char* name;
  Variant status;
  bool delivered;   // the PIN-pad text is the result, no form
  const char* key;  // catalogue key of the status dialog, or null for none
};

void PrintTo(const StatusKind& c, std::ostream* os) {
  *os << c.name;
}

class PinpadStatusKind : public PackageHost, public ::testing::WithParamInterface<StatusKind> {};

TEST_P(PinpadStatusKind, IsComparedAsTheWholeNumberItConvertsTo) {
  const StatusKind& c = GetParam();
  answer = true;
  pinpad = [&c](Variant& r) {
    r[0] = c.status;
    r[2] = Variant(AnsiString("77"));
  };
  AnsiString r;
  // With no script the form is left with Esc, so any result other than "77" or the empty text
  // would be wrong.
  Call(TefParams(), r);
  EXPECT_EQ(shows, c.delivered ? 0 : 1);
  EXPECT_EQ(r, AnsiString(c.delivered ? "77" : "")) << "the form, left with Esc, replaces the PIN-pad text";
  ASSERT_EQ(dialogs.size(), c.key ? 2u : 1u);
  if (c.key) {
    // busyForm was set during Call by the AtivaProcesso recorder, which runs before the status is
    // known.
    auto* catalogue = dynamic_cast<TMessages*>(busyForm->FindComponent(AnsiString("msgPadrao")));
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(dialogs[1].Texto, catalogue->Msg(AnsiString(c.key)));
  }
}

// Several rows guard against a careless conversion. The low 32 bits of 2 to the 40th are all zero,
// so truncating it would look like success; rounding 2.5 to 2 would show the LOJA_INV dialog. An
// element left empty is a failure and not a zero, although an empty value in the host's list does
// convert where an integer is read. True becomes -1 and, like that status, shows no dialog.
INSTANTIATE_TEST_SUITE_P(Statuses, PinpadStatusKind,
                         ::testing::Values(StatusKind{"TextZero", Variant(AnsiString("0")), true, nullptr},
                                           StatusKind{"TextZeroWithBlanks", Variant(AnsiString(" 0 ")), true, nullptr},
                                           StatusKind{"BooleanFalse", Variant(false), true, nullptr},
                                           StatusKind{"DoubleZero", Variant(0.0), true, nullptr},
                                           StatusKind{"TextOne", Variant(AnsiString("1")), false, "IP_INV"},
                                           StatusKind{"OleStrEight", Variant(QString::fromUtf8("8")), false, "NAO_TEF"},
                                           StatusKind{"BooleanTrueIsMinusOne", Variant(true), false, nullptr},
                                           StatusKind{"LeftEmpty", Variant(), false, nullptr},
                                           StatusKind{"Null", Variant::Null(), false, nullptr},
                                           StatusKind{"TextNoNumber", Variant(AnsiString("ok")), false, nullptr},
                                           StatusKind{"Fraction", Variant(2.5), false, nullptr},
                                           StatusKind{"BeyondThirtyTwoBits", Variant::FromInt64(int64_t{1} << 40),
                                                      false, nullptr},
                                           StatusKind{"Array", VarArrayCreate(0, 0, varVariant), false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once AtivaProcesso has returned, the indicator goes off on every way out of
// the PIN pad, and the error that ended the capture reaches the host as it
// was raised, even when switching the indicator off fails as well.
struct HostError {
  const char* name;
  const char* raisedBy;       // "AtivaProcesso" or "DigitaCpfPinpad"
  bool silentAbort;           // the PIN pad raises the silent abort
  bool indicatorOffFails;     // DesativaProcesso raises too
  const char* expectedClass;  // what the host catches
  const char* expectedMessage;
  bool indicatorOff;  // DesativaProcesso was called
};

void PrintTo(const HostError& c, std::ostream* os) {
  *os << c.name;
}

class PinpadHostError : public PackageHost, public ::testing::WithParamInterface<HostError> {};

TEST_P(PinpadHostError, ReachesTheHostWithTheIndicatorOffOnceItWasOn) {
  const HostError& c = GetParam();
  answer = true;
  // Replaces the recorder, so no "busy on" entry is made, and the pinpad callback below is never
  // reached in this case.
  if (std::string(c.raisedBy) == "AtivaProcesso")
    AtivaProcesso = [](TComponent*, const AnsiString&, int32_t, int32_t) {
      throw Exception(AnsiString("AtivaProcesso falhou"));
    };
  pinpad = [&c](Variant&) {
    // Abort raises EAbort and does not return, so the throw below runs only for the ordinary
    // error.
    if (c.silentAbort) Abort();
    throw Exception(AnsiString("PinPad desconectado"));
  };
  DesativaProcesso = [this, &c] {
    // Recorded before the throw, so a failing switch-off still counts as called.
    calls.push_back("busy off");
    // Its class and message differ from those of the PIN-pad errors, so the checks below would
    // notice if it took their place.
    if (c.indicatorOffFails) throw EVariantError(AnsiString("DesativaProcesso falhou"));
  };
  AnsiString r("do host");
  try {
    Call(TefParams(), r);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.ClassName(), c.expectedClass);
    EXPECT_EQ(e.Message().ToUtf8(), c.expectedMessage);
  }
  EXPECT_EQ(r, AnsiString("do host"));
  EXPECT_EQ(shows, 0);
  const bool off = std::find(calls.begin(), calls.end(), "busy off") != calls.end();
  EXPECT_EQ(off, c.indicatorOff);
  if (c.indicatorOff) {
    EXPECT_EQ(calls.back(), "busy off") << "the indicator goes off last";
  }
  // The next capture works.
  answer = false;
  Call(TefParams(), r);
  EXPECT_EQ(shows, 1);
}

// The PIN pad's ordinary error and its silent abort are each tried with a switch-off that works
// and one that fails. In the last case the indicator never came on, so it must not be switched
// off.
INSTANTIATE_TEST_SUITE_P(Errors, PinpadHostError,
                         ::testing::Values(HostError{"PinpadError", "DigitaCpfPinpad", false, false, "Exception",
                                                     "PinPad desconectado", true},
                                           HostError{"PinpadSilentAbort", "DigitaCpfPinpad", true, false, "EAbort",
                                                     "Operation aborted", true},
                                           HostError{"PinpadErrorThenIndicatorOffFails", "DigitaCpfPinpad", false, true,
                                                     "Exception", "PinPad desconectado", true},
                                           HostError{"PinpadAbortThenIndicatorOffFails", "DigitaCpfPinpad", true, true,
                                                     "EAbort", "Operation aborted", true},
                                           HostError{"IndicatorOnFails", "AtivaProcesso", false, false, "Exception",
                                                     "AtivaProcesso falhou", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinpadPath, AnUnsetProcedureVariableIsAClearErrorNamingIt) {
  answer = true;
  // Empties the variable that SetUp filled. The package has to notice this itself: the standard
  // library's own error for calling an empty function is not an Exception and would escape the
  // catch below.
  AtivaProcesso = nullptr;
  AnsiString r("do host");
  try {
    Call(TefParams(), r);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().ToUtf8().find("AtivaProcesso"), std::string::npos);
  }
  EXPECT_EQ(r, AnsiString("do host"));
}
}  // namespace
