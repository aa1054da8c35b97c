/*
 * Loads the capture's entry points with dlsym, as a host program does, and checks what such a host
 * can observe: the text left in Retorno, the form variable, the dialogs, the recorded procedure
 * calls and the type of a raised exception. A test usually queues the operator's actions with
 * WhenShown, runs the capture with Call, then reads counters of the fixture such as shows and
 * translations. Queued actions are used up in order, one per display of the form, so they must be
 * set before the call they belong to. Refusal tests put a marker text in Retorno first, so that a
 * write to it would show.
 */
#include "PackageHost.h"

#include <cstdint>
#include <thread>

#include "capture/CaptureErrors.h"
#include "host/TBlendedBitBtn.h"

namespace {
using EntryPoint = PackageHost;

// The unmangled name serves hosts that look the function up by a plain string, the mangled one
// those linked as C++. Equal addresses prove that both reach one function, and so one form and one
// capture state.
TEST_F(EntryPoint, ExportsBothNamesAtOneAddressAndTheFormVariable) {
  void* plain = dlsym(handle, "CriaDadosRuvo");
  void* decorated = dlsym(handle, "_ZN12Cli_Mox0452613CriaDadosRuvoEPK7VariantiR10AnsiString");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain, decorated);
  // dlsym gives the address of the exported variable, not the form, hence the double pointer. It
  // has to be dereferenced again after a call to see the form that call created.
  auto** form = reinterpret_cast<TForm**>(dlsym(handle, "_ZN12Cli_Mox0452612frmDadosRuvoE"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(*form, nullptr) << "no form before the first call";
  // The string encodes the namespace, name and parameter types of the function, so it must be
  // changed together with them: dlsym also answers null for a name that exists nowhere.
  EXPECT_EQ(dlsym(handle, "_ZN10validation16IsRuvoCardNumberESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr)
      << "internals stay hidden";
}

TEST_F(EntryPoint, CreatesTheFormOnceAndTranslatesItOnce) {
  auto** variable = reinterpret_cast<TForm**>(dlsym(handle, "_ZN12Cli_Mox0452612frmDadosRuvoE"));
  AnsiString r;
  Call(Params(), r);
  // Kept by address: the second call must find this same object. Two displays against one
  // translation then show that the form was reused and not built again.
  TForm* first = *variable;
  ASSERT_NE(first, nullptr);
  Call(Params(), r);
  EXPECT_EQ(*variable, first);
  EXPECT_EQ(translations, 1);
  EXPECT_EQ(shows, 2);
  EXPECT_FALSE(first->isVisible()) << "closing only hides the form";
}

// Preparing builds the one form unseen; the captures that follow use it, and
// the first of them shows and answers as a later one does.
TEST_F(EntryPoint, PreparingBuildsTheFormUnseenForTheCapturesThatFollow) {
  auto prepare = reinterpret_cast<void (*)()>(dlsym(handle, "PreparaDadosRuvo"));
  ASSERT_NE(prepare, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(prepare), dlsym(handle, "_ZN12Cli_Mox0452616PreparaDadosRuvoEv"));
  auto** variable = reinterpret_cast<TForm**>(dlsym(handle, "_ZN12Cli_Mox0452612frmDadosRuvoE"));
  prepare();
  TForm* prepared = *variable;
  ASSERT_NE(prepared, nullptr);
  EXPECT_FALSE(prepared->isVisible());
  EXPECT_EQ(translations, 1);
  prepare();
  EXPECT_EQ(*variable, prepared) << "a second call builds nothing more";

  QImage firstLook, laterLook;
  // Both pictures are taken as soon as the form shows, before a key is typed, so typed text cannot
  // make them differ. This action serves the first Call, the next one the second.
  WhenShown([&](TForm& f) {
    firstLook = f.grab().toImage();
    Type(f, "6298970123456784");
    Key(f, Qt::Key_Return, "\r");
  });
  WhenShown([&](TForm& f) { laterLook = f.grab().toImage(); });
  AnsiString r;
  Call(Params(), r);
  EXPECT_EQ(r, AnsiString("6298970123456784"));
  Call(Params(), r);
  EXPECT_EQ(*variable, prepared);
  EXPECT_EQ(translations, 1);
  EXPECT_EQ(shows, 2);
  // Two null images compare equal, so without this check two failed grabs would pass the
  // comparison below.
  ASSERT_FALSE(firstLook.isNull());
  EXPECT_EQ(firstLook, laterLook) << "the first display after preparing looks as a later one";
}

TEST_F(EntryPoint, PreparingIsRefusedDuringACaptureAndFromAnotherThread) {
  auto prepare = reinterpret_cast<void (*)()>(dlsym(handle, "PreparaDadosRuvo"));
  ASSERT_NE(prepare, nullptr);
  // Starts with a text that only the expected exception clears, so a call that returns normally is
  // told apart from a refusal. An exception of another type would leave the thread's function and
  // end the program through std::terminate.
  std::string fromThread = "not refused";
  std::thread worker([&] {
    try {
      prepare();
    } catch (const Cli_Mox04526::ECaptureWrongThread&) {
      fromThread.clear();
    }
  });
  // Joining first makes the worker's write to fromThread visible here, without a lock.
  worker.join();
  EXPECT_EQ(fromThread, "");
  EXPECT_EQ(translations, 0) << "nothing built from the wrong thread";
  bool busy = false;
  // Runs on the form's own thread while the capture is under way, so the refusal expected here is
  // the one for a busy module and not the one for a wrong thread.
  WhenShown([&](TForm&) {
    try {
      prepare();
    } catch (const Cli_Mox04526::ECaptureBusy&) {
      busy = true;
    }
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_TRUE(busy);
}

TEST_F(EntryPoint, ReturnsTheConfirmedIdentifierAndEmptyOnExit) {
  AnsiString r("antes");
  WhenShown([](TForm& f) {
    Type(f, "6298970123456784");
    Key(f, Qt::Key_Return, "\r");
  });
  Call(Params(), r);
  EXPECT_EQ(r, AnsiString("6298970123456784"));
  WhenShown([](TForm& f) { Type(f, "123"); });  // then Esc
  Call(Params(), r);
  EXPECT_EQ(r, AnsiString()) << "Exit replaces what the host held with the empty text";
}

TEST_F(EntryPoint, EachCaptureStartsFromAFreshReset) {
  AnsiString r;
  // Leaves two things behind for the next capture to clear: Shift pressed on the form's keyboard,
  // and "99" typed but not confirmed.
  WhenShown([](TForm& f) {
    Key(f, Qt::Key_Shift);
    Type(f, "99");
  });
  Call(Params(), r);
  std::string letters;
  WhenShown([&](TForm& f) {
    letters = Caption(f, "sbtq");
    EXPECT_EQ(Caption(f, "lblClienteRuvo"), "");
  });
  Call(Params(), r);
  EXPECT_EQ(letters, "q");
  // The reset takes the letter case from Caps Lock instead of forcing lower case: with the toggle
  // off the key showed "q", with it on the same key must show "Q".
  SetCapsLockToggle(true);
  WhenShown([&](TForm& f) { letters = Caption(f, "sbtq"); });
  Call(Params(), r);
  EXPECT_EQ(letters, "Q");
}

// Values that do not convert, one or two to a row. With two, of different
// error kinds, the one first in the conversion order (0, 7, 8, 9, 10, 11,
// 12 to 16) is the error the host sees.
struct BadParams {
  const char* name;
  // Index in the host's list and the value that replaces the valid one there; the rest of the list
  // stays convertible, so the error can come from these entries alone.
  std::vector<std::pair<size_t, Variant>> values;
  const char* expectedError;  // ClassName() of what the host catches
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const BadParams& c, std::ostream* os) {
  *os << c.name;
}

class EntryPointConversions : public PackageHost, public ::testing::WithParamInterface<BadParams> {};

TEST_P(EntryPointConversions, FailBeforeAnythingIsShownAndKeepRetorno) {
  auto params = Params();
  for (const auto& [index, value] : GetParam().values) params[index] = value;
  AnsiString r("do host");
  try {
    Call(params, r);
    ADD_FAILURE() << "converted";
  } catch (const EVariantError& e) {
    // The handler takes the common base, so both error kinds arrive here and the class name tells
    // them apart.
    EXPECT_STREQ(e.ClassName(), GetParam().expectedError) << e.what();
  }
  EXPECT_EQ(r, AnsiString("do host"));
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(translations, 0) << "the form is not even created";
  EXPECT_TRUE(dialogs.empty());
  // The next capture works.
  Call(Params(), r);
  EXPECT_EQ(shows, 1);
}

// 2 to the power 40 is 1,099,511,627,776, a whole number beyond the 32-bit limit of 2,147,483,647:
// it fails by range, with EVariantOverflowError. The text below is no number at all and fails by
// type, with EVariantTypeCastError.
const Variant kTooBig = Variant::FromInt64(int64_t{1} << 40);
const Variant kNoInteger = Variant(AnsiString("abc"));

// The rows with two bad values come in mirrored form to prove the order. Too big at 8 with "abc"
// at 10 gives the overflow error; "abc" at 8 with too big at 10 gives the type error. A module
// that favoured one error kind, or read 10 before 8, would fail one of them.
INSTANTIATE_TEST_SUITE_P(
    Params, EntryPointConversions,
    ::testing::Values(
        BadParams{"TitleNull", {{0, Variant::Null()}}, "EVariantTypeCastError"},
        BadParams{"TefFlagArray", {{7, VarArrayCreate(0, 1, varVariant)}}, "EVariantTypeCastError"},
        BadParams{"FirstIntegerText", {{8, kNoInteger}}, "EVariantTypeCastError"},
        BadParams{"SecondIntegerFraction", {{9, Variant(2.5)}}, "EVariantTypeCastError"},
        BadParams{"ThirdIntegerNull", {{10, Variant::Null()}}, "EVariantTypeCastError"},
        BadParams{"ThirdIntegerTooBig", {{10, kTooBig}}, "EVariantOverflowError"},
        BadParams{"PinpadFlagNull", {{11, Variant::Null()}}, "EVariantTypeCastError"},
        BadParams{"LastTextNull", {{16, Variant::Null()}}, "EVariantTypeCastError"},
        BadParams{"FirstIntegerTooBigBeforeThirdText", {{8, kTooBig}, {10, kNoInteger}}, "EVariantOverflowError"},
        BadParams{"FirstIntegerTextBeforeThirdTooBig", {{8, kNoInteger}, {10, kTooBig}}, "EVariantTypeCastError"},
        BadParams{"SecondIntegerTooBigBeforeThirdText", {{9, kTooBig}, {10, kNoInteger}}, "EVariantOverflowError"},
        BadParams{"TefFlagNullBeforeFirstIntegerTooBig", {{7, Variant::Null()}, {8, kTooBig}}, "EVariantTypeCastError"},
        BadParams{
            "ThirdIntegerTooBigBeforePinpadFlagNull", {{10, kTooBig}, {11, Variant::Null()}}, "EVariantOverflowError"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryPoint, ReadsNothingOutsideItsElevenValuesAndTheOptionalOnes) {
  auto params = Params();
  // Null raises a conversion error where a text or an integer is read, so a capture that completes
  // proves these six were left alone. The values read are 0 and 7 to 16, which makes 1 + 10 = 11
  // of the 17.
  for (size_t i = 1; i <= 6; ++i) params[i] = Variant::Null();
  params.push_back(Variant(int32_t{0}));  // the optional groupedEntry, read as it is there
  params.push_back(Variant::Null());      // the optional highContrast: off
  // Lands at index 19, one past the two optional flags at 17 and 18.
  params.push_back(VarArrayCreate(0, 3, varVariant));
  AnsiString r;
  Call(params, r);
  EXPECT_EQ(shows, 1);
}

// The optional flag after the seventeen: the entry line grouped, the
// result as typed. "S" first, as the host's other flags; no shape of value
// refuses the capture, so a host whose longer list means something else at
// 17 still captures, with the entry as typed.
TEST_F(EntryPoint, TheOptionalFlagGroupsTheEntryLineAndNeverRefuses) {
  // The 14 characters are split 2, 3, 3, 4 and 2: 12, ABC, 345, 01DE, 35. Separators belong to the
  // entry line alone; Retorno gets the ungrouped text.
  constexpr const char* kGrouped = "12.ABC.345/01DE-35";
  constexpr const char* kAsTyped = "12ABC34501DE35";
  // Text turns the flag on when it is exactly "S", "s" or "1"; an integer does so when it is not
  // zero; a real number does not, even 1.0. The row with 2 to the power 40 guards against
  // narrowing: its low 32 bits are all zero, so a cut to 32 bits would read it as off.
  const struct {
    const char* name;
    std::vector<Variant> optional;  // appended to the seventeen
    const char* shown;
  } rows[] = {
      {"seventeen values", {}, kAsTyped},
      {"S", {Variant(AnsiString("S"))}, kGrouped},
      {"lower-case s", {Variant(AnsiString("s"))}, kGrouped},
      {"S as Unicode text", {Variant(QStringLiteral("S"))}, kGrouped},
      {"the text 1", {Variant(AnsiString("1"))}, kGrouped},
      {"true", {Variant(true)}, kGrouped},
      {"the integer 1", {Variant(int32_t{1})}, kGrouped},
      {"a negative smallint", {Variant::FromSmallint(-1)}, kGrouped},
      {"an integer past 32 bits", {Variant::FromInt64(int64_t{1} << 40)}, kGrouped},
      {"N", {Variant(AnsiString("N"))}, kAsTyped},
      {"the empty text", {Variant(AnsiString(""))}, kAsTyped},
      {"sim", {Variant(AnsiString("sim"))}, kAsTyped},
      {"S with a space", {Variant(AnsiString("S "))}, kAsTyped},
      {"the text 0", {Variant(AnsiString("0"))}, kAsTyped},
      {"the text 2", {Variant(AnsiString("2"))}, kAsTyped},
      {"null", {Variant::Null()}, kAsTyped},
      {"empty", {Variant()}, kAsTyped},
      {"false", {Variant(false)}, kAsTyped},
      {"the integer 0", {Variant(int32_t{0})}, kAsTyped},
      {"the real 1.0", {Variant(1.0)}, kAsTyped},
      {"an array", {VarArrayCreate(0, 1, varVariant)}, kAsTyped},
      {"a value past it is not read", {Variant(AnsiString("S")), Variant::Null()}, kGrouped},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto params = Params();
    params.insert(params.end(), row.optional.begin(), row.optional.end());
    std::string shown;
    WhenShown([&](TForm& f) {
      // Typed in lower case, yet expected in upper case both on the entry line and in Retorno.
      Type(f, "12abc34501de35");
      shown = Caption(f, "lblClienteRuvo");
      Key(f, Qt::Key_Return, "\r");
    });
    AnsiString r;
    Call(params, r);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(r, AnsiString(kAsTyped));
  }
}

// The optional flag after the grouped entry: the high-contrast look, by the
// same rule, never a refusal; each capture in the look it asks for (a
// prepared form too), so the default look after a high-contrast one is the
// resource's own again.
TEST_F(EntryPoint, TheSecondOptionalFlagAsksForHighContrastAndNeverRefuses) {
  auto prepare = reinterpret_cast<void (*)()>(dlsym(handle, "PreparaDadosRuvo"));
  ASSERT_NE(prepare, nullptr);
  prepare();
  // The order of the rows matters. The first must be the one that meets the prepared form before
  // any display, and gray rows follow black ones to show that the high-contrast colours do not
  // stay. "N" fills index 17 so that the flag under test falls at 18.
  const struct {
    const char* name;
    std::vector<Variant> optional;  // appended to the seventeen
    TColor key;
  } rows[] = {
      {"S, on the prepared form", {Variant(AnsiString("N")), Variant(AnsiString("S"))}, clBlack},
      {"seventeen values", {}, clGray},
      {"the grouped entry alone", {Variant(AnsiString("S"))}, clGray},
      {"S", {Variant(AnsiString("N")), Variant(AnsiString("S"))}, clBlack},
      {"N, after S", {Variant(AnsiString("N")), Variant(AnsiString("N"))}, clGray},
      {"the integer 1", {Variant(AnsiString("N")), Variant(int32_t{1})}, clBlack},
      {"again", {Variant(AnsiString("N")), Variant(true)}, clBlack},
      {"an array", {Variant(AnsiString("N")), VarArrayCreate(0, 1, varVariant)}, clGray},
      {"null, with a value past it", {Variant(AnsiString("N")), Variant::Null(), Variant::Null()}, clGray},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto params = Params();
    params.insert(params.end(), row.optional.begin(), row.optional.end());
    // A colour no row expects, so an action that did not run fails the comparison.
    TColor key = clNone;
    WhenShown([&](TForm& f) {
      // Read while the form is showing, because the look is chosen per capture and the button
      // outlives it.
      key = dynamic_cast<TBlendedBitBtn*>(f.FindComponent(AnsiString("sbt1")))->Brush()->Color();
      Type(f, "52998224725");
      Key(f, Qt::Key_Return, "\r");
    });
    AnsiString r;
    Call(params, r);
    EXPECT_EQ(key, row.key);
    EXPECT_EQ(r, AnsiString("52998224725"));
  }
}

TEST_F(EntryPoint, LeavesTheHostsListAsItWas) {
  auto params = TefParams();
  std::vector<std::string> before;
  // Copied as text before the call, since the comparison needs values that the module cannot
  // reach.
  for (const Variant& v : params) before.push_back(v.IsNull() ? "null" : v.ToAnsiString().bytes());
  answer = true;
  // Answers as a reading that succeeded: status 0 in element 0, the identifier in element 2. This
  // takes the call through the PIN-pad path, where the module and a host procedure share an array.
  pinpad = [](Variant& r) {
    r[0] = Variant(int32_t{0});
    r[2] = Variant(AnsiString("52998224725"));
  };
  AnsiString r;
  Call(params, r);
  for (size_t i = 0; i < params.size(); ++i) EXPECT_EQ(params[i].ToAnsiString().bytes(), before[i]) << i;
}

TEST_F(EntryPoint, AListOfFewerThanSeventeenValuesIsAClearError) {
  // The index of the last value, as a host passes it, and the count the message gives.
  const struct {
    int high;
    const char* received;
  } rows[] = {
      {15, "(recebidos 16 valores)"},         {0, "(recebido 1 valor)"},
      {-1, "(recebido nenhum valor)"},        {-2, "(recebido nenhum valor)"},
      {INT32_MIN, "(recebido nenhum valor)"},
  };
  std::vector<Variant> params(16);
  for (const auto& row : rows) {
    AnsiString r("mantido");
    try {
      cria(params.data(), row.high, r);
      ADD_FAILURE() << row.high << " accepted";
    } catch (const Cli_Mox04526::ECaptureTooFewValues& e) {
      // The C++ type is specific enough to catch on its own, while the class name reported to the
      // host stays the general one.
      EXPECT_STREQ(e.ClassName(), "Exception") << "the name a host has always seen";
      EXPECT_EQ(e.Message().ToUtf8(),
                std::string("A lista de parâmetros deve ter pelo menos 17 valores ") + row.received)
          << row.high;
    }
    EXPECT_EQ(r, AnsiString("mantido"));
  }
  EXPECT_EQ(translations, 0);
}

// Calls the entry point from a thread of its own; the message of the refusal it raised.
std::string CallFromAnotherThread(void (*cria)(const Variant*, int, AnsiString&), std::vector<Variant> params,
                                  AnsiString& r) {
  // Stays empty when the call returns without a refusal, which makes the callers' search for
  // "thread" fail.
  std::string message;
  std::thread worker([&] {
    // The exception has to be caught inside the worker, as one that leaves a thread's function
    // ends the program. The specific type is tried first, and the second handler marks a refusal
    // of the wrong kind.
    try {
      cria(params.data(), 16, r);
    } catch (const Cli_Mox04526::ECaptureWrongThread& e) {
      message = e.Message().ToUtf8();
    } catch (const Exception& e) {
      message = "of another type: " + e.Message().ToUtf8();
    }
  });
  worker.join();
  return message;
}

TEST_F(EntryPoint, ACallFromAnotherThreadIsRefused) {
  AnsiString r("do host");
  const std::string message = CallFromAnotherThread(cria, Params(), r);
  EXPECT_NE(message.find("thread"), std::string::npos) << message;
  EXPECT_EQ(r, AnsiString("do host"));
  EXPECT_EQ(translations, 0);
}

TEST_F(EntryPoint, ACallFromAnotherThreadDuringACaptureIsRefusedForItsThread) {
  std::string message;
  AnsiString other("do host");
  WhenShown([&](TForm& f) {
    // The form's thread waits here until the worker ends, so the refusal must come without any
    // help from that thread; a call that waited for the form would hang the test.
    message = CallFromAnotherThread(cria, Params(), other);
    EXPECT_TRUE(f.isVisible());
  });
  AnsiString r;
  Call(Params(), r);
  // Both reasons for refusal apply at this moment. The busy message does not contain this word, so
  // finding it shows that the thread is checked before the running capture.
  EXPECT_NE(message.find("thread"), std::string::npos) << message;
  EXPECT_EQ(other, AnsiString("do host"));
  EXPECT_EQ(shows, 1);
}

// Refused as re-entry before anything is read or reset: what was typed
// before the inner call is still the outer capture's.
TEST_F(EntryPoint, ACallDuringACaptureIsRefusedAndTheCaptureGoesOn) {
  AnsiString inner("interno");
  std::string refusal;
  WhenShown([&](TForm& f) {
    // The first six digits; the last five follow after the refused call. Retorno ends as 529982 +
    // 24725 = 52998224725 only if the inner call cleared nothing.
    Type(f, "529982");
    try {
      auto params = Params();
      cria(params.data(), 16, inner);
    } catch (const Cli_Mox04526::ECaptureBusy& e) {
      EXPECT_STREQ(e.ClassName(), "Exception");
      refusal = e.Message().ToUtf8();
    }
    EXPECT_TRUE(f.isVisible());
    Type(f, "24725");
    Key(f, Qt::Key_Return, "\r");
  });
  AnsiString r;
  Call(Params(), r);
  EXPECT_EQ(refusal, "Já existe uma captura de identificação do cliente em andamento");
  EXPECT_EQ(inner, AnsiString("interno"));
  EXPECT_EQ(r, AnsiString("52998224725"));
}

struct PathCase {
  const char* name;
  const char* tef;
  const char* pinpad;
  // Whether the PIN-pad question is expected. The form is shown in either case.
  bool asks;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class PathChoice : public PackageHost, public ::testing::WithParamInterface<PathCase> {};

// These two flags are compared exactly, unlike the optional ones: a lower-case "s" counts as off
// here, and so does "S" with a trailing space.
TEST_P(PathChoice, OnlyExactlySAndTAskForThePinpad) {
  auto params = Params();
  params[7] = Variant(AnsiString(GetParam().tef));
  params[11] = Variant(AnsiString(GetParam().pinpad));
  AnsiString r;
  Call(params, r);
  EXPECT_EQ(dialogs.size(), GetParam().asks ? 1u : 0u);
  EXPECT_EQ(shows, 1) << "answered no or not asked: the form";
}

INSTANTIATE_TEST_SUITE_P(Params, PathChoice,
                         ::testing::Values(PathCase{"SAndT", "S", "T", true}, PathCase{"LowerS", "s", "T", false},
                                           PathCase{"STrailingSpace", "S ", "T", false},
                                           PathCase{"EmptyTef", "", "T", false}, PathCase{"LowerT", "S", "t", false},
                                           PathCase{"OtherPinpadFlag", "S", "F", false},
                                           PathCase{"OtherTef", "N", "T", false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

// PararCaptura, the till's stop: wherever the capture is, it ends with
// ECaptureStopped, Retorno as the host left it, and no host procedure but
// DesativaProcesso after the stop.
TEST_F(EntryPoint, PararCapturaEndsTheCaptureWhereverItIsAndKeepsRetorno) {
  auto stop = reinterpret_cast<void (*)()>(dlsym(handle, "PararCaptura"));
  ASSERT_NE(stop, nullptr);
  stop();  // none runs: nothing, and nothing carried over to the next
  AnsiString kept("do host");
  WhenShown([](TForm& f) {
    Type(f, "6298970123456784");
    Key(f, Qt::Key_Return, "\r");
  });
  Call(Params(), kept);
  EXPECT_EQ(kept, AnsiString("6298970123456784")) << "a stop from before the call reached it";

  // Unlike a capture or a preparation, the stop is accepted from another thread, as the second row
  // shows. The calls column is the complete record expected, so a host procedure run after the
  // stop would appear as an extra entry.
  const struct {
    const char* name;
    bool tef;
    std::function<void()> arm;  // sets up where the stop comes
    std::vector<std::string> calls;
  } rows[] = {
      {"on the form", false, [&] { WhenShown([&](TForm&) { stop(); }); }, {"form shown"}},
      {"from another thread while the form shows",
       false,
       [&] { WhenShown([&](TForm&) { std::thread(stop).join(); }); },
       {"form shown"}},
      {"on the PIN-pad question, answered yes",
       true,
       [&] { onDialog = [&](const MensagemArgs&) { stop(); }; },
       {"dialog:Deseja informar o CPF/CNPJ no PinPad?"}},
      {"while the PIN pad reads",
       true,
       [&] {
         // The stop comes first and the reading then succeeds with a valid identifier, which must
         // be dropped. "busy off" still has to follow, as the busy notice was already on.
         pinpad = [&](Variant& r) {
           stop();
           r[0] = Variant(int32_t{0});
           r[2] = Variant(AnsiString("52998224725"));
         };
       },
       {"dialog:Deseja informar o CPF/CNPJ no PinPad?", "busy on:0|0", "pinpad:c12|c13|c14|c15|c16|0", "busy off"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared before arm(), which installs the row's own procedures; otherwise a stop left by the
    // previous row would fire in this one. The answer is yes, so that without the stop the
    // question would lead on to the PIN pad.
    calls.clear();
    onDialog = nullptr;
    pinpad = nullptr;
    answer = true;
    row.arm();
    AnsiString r("do host");
    EXPECT_THROW(Call(row.tef ? TefParams() : Params(), r), Cli_Mox04526::ECaptureStopped);
    EXPECT_EQ(r, AnsiString("do host"));
    EXPECT_EQ(calls, row.calls);
    // The exception must not leave the form on the screen, nor may a stopped PIN-pad path fall
    // back to showing it.
    EXPECT_EQ(ShowingForm(), nullptr);
  }
}
