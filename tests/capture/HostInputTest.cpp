// Bad input from the host, through the exported entry point: every read
// index holding every kind of variant. A value either converts by the
// documented rules or the call fails before anything is shown, keeping
// Retorno, and the next capture works.
#include "PackageHost.h"

namespace {
// Whatever converts to an integer in this table also converts to a text, but not the reverse.
struct Kind {
  const char* name;
  Variant value;
  bool asText;     // converts where a text is read
  bool asInteger;  // converts where an integer is read
};

std::vector<Kind> Kinds() {
  return {
      {"Empty", Variant(), true, true},
      {"Null", Variant::Null(), false, false},
      {"Byte", Variant::FromByte(200), true, true},
      {"Smallint", Variant::FromSmallint(-7), true, true},
      {"Integer", Variant(int32_t{123456}), true, true},
      {"Int64InRange", Variant::FromInt64(42), true, true},
      {"Int64TooBig", Variant::FromInt64(int64_t{1} << 40), true, false},
      {"SingleWhole", Variant::FromSingle(3.0f), true, true},
      {"DoubleFraction", Variant(2.5), true, false},
      {"DoubleNaN", Variant(std::nan("")), true, false},
      {"CurrencyWhole", Variant::Currency(50000), true, true},
      {"CurrencyFraction", Variant::Currency(12345), true, false},
      {"Date", Variant::Date(45000.5), true, false},
      {"BooleanTrue", Variant(true), true, true},
      {"TextDigits", Variant(AnsiString(" 12 ")), true, true},
      {"TextLetters", Variant(AnsiString("doze")), true, false},
      {"OleStrPortuguese", Variant(QString::fromUtf8("ação")), true, false},
      {"OleStrNoCodePage", Variant(QString::fromUtf8("中")), false, false},
      {"Array", VarArrayCreate(0, 2, varVariant), false, false},
  };
}

using HostInput = PackageHost;

TEST_F(HostInput, EveryReadIndexWithEveryKind) {
  int expectedShows = 0;
  for (const Cli_Mox04526::THostValue& value : Cli_Mox04526::kHostValues) {
    if (value.kind == Cli_Mox04526::THostValueKind::Unread) continue;
    const bool integer = value.kind == Cli_Mox04526::THostValueKind::Integer;
    for (const Kind& k : Kinds()) {
      SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(value.index));
      auto params = Params();
      // An optional value is read once the list reaches it.
      params.resize(std::max(params.size(), static_cast<size_t>(value.index) + 1));
      params[static_cast<size_t>(value.index)] = k.value;
      AnsiString r("do host");
      // A flag takes any value: it is on or off, never refused.
      const bool converts = value.kind == Cli_Mox04526::THostValueKind::Flag || (integer ? k.asInteger : k.asText);
      try {
        Call(params, r);
        EXPECT_TRUE(converts) << "accepted";
        EXPECT_EQ(r, AnsiString()) << "shown and left with Esc";
        ++expectedShows;
      } catch (const EVariantError& e) {
        EXPECT_FALSE(converts) << e.what();
        EXPECT_EQ(r, AnsiString("do host"));
      }
      EXPECT_EQ(shows, expectedShows);
    }
  }
  EXPECT_TRUE(dialogs.empty());
  AnsiString r;
  WhenShown([](TForm& f) {
    Type(f, "6298970123456784");
    Key(f, Qt::Key_Return, "\r");
  });
  Call(Params(), r);
  EXPECT_EQ(r, AnsiString("6298970123456784")) << "the next capture works";
}

// An array nested 100 000 deep: where nothing is read it is never touched,
// where a text is read it is a conversion error; neither may exhaust the stack.
Variant Nested(int depth) {
  // Built from the inside out in a loop, so building needs no recursion: depth 1 is a single
  // array, and each further level moves the nest so far into a new one.
  Variant v = VarArrayCreate(0, 0, varVariant);
  for (int i = 1; i < depth; ++i) {
    Variant outer = VarArrayCreate(0, 0, varVariant);
    outer[0] = std::move(v);
    v = std::move(outer);
  }
  return v;
}

TEST_F(HostInput, DeeplyNestedArraysNeitherReadNorCopiedWhereUnread) {
  auto params = Params();
  params[3] = Nested(100000);
  params.push_back(Variant(int32_t{0}));  // the optional value, read
  params.push_back(Nested(100000));
  AnsiString r("do host");
  Call(params, r);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(r, AnsiString());
  // The optional flag is read where it is there: an array leaves it off, and the capture goes on.
  params[static_cast<size_t>(Cli_Mox04526::kHostValueCount)] = Nested(100000);
  r = AnsiString("do host");
  Call(params, r);
  EXPECT_EQ(r, AnsiString());
  EXPECT_EQ(shows, 2);
  params[static_cast<size_t>(Cli_Mox04526::kHostValueCount)] = Variant(int32_t{0});
  params[7] = Nested(100000);
  r = AnsiString("do host");
  EXPECT_THROW(Call(params, r), EVariantTypeCastError);
  EXPECT_EQ(r, AnsiString("do host"));
  EXPECT_EQ(shows, 2);
}

TEST_F(HostInput, ListsOfEveryShortLengthAreRefused) {
  auto refusal = [](int received) {
    const std::string count = received == 0   ? "recebido nenhum valor"
                              : received == 1 ? "recebido 1 valor"
                                              : "recebidos " + std::to_string(received) + " valores";
    return "A lista de parâmetros deve ter pelo menos " + std::to_string(Cli_Mox04526::kHostValueCount) + " valores (" +
           count + ")";
  };
  for (int count = 0; count < Cli_Mox04526::kHostValueCount; ++count) {
    std::vector<Variant> params = Params();
    params.resize(static_cast<size_t>(count));
    // Every value there is one that does not convert: the count is checked first.
    for (Variant& v : params) v = Variant::Null();
    AnsiString r("do host");
    try {
      cria(params.data(), count - 1, r);
      ADD_FAILURE() << count << " values accepted";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.ClassName(), "Exception");
      EXPECT_EQ(e.Message().ToUtf8(), refusal(count));
    }
    EXPECT_EQ(r, AnsiString("do host"));
  }
  AnsiString r("x");
  try {
    cria(nullptr, 16, r);
    ADD_FAILURE() << "no list at all accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().ToUtf8(), refusal(0));
  }
  EXPECT_EQ(shows, 0);
}

TEST_F(HostInput, AnErrorFromEachHostProcedureReachesTheHost) {
  answer = true;
  struct Failing {
    const char* name;
    std::function<void()> install;
    std::vector<std::string> tail;  // last host calls seen
  };
  const std::vector<Failing> cases = {
      {"AtivaProcesso",
       [] {
         AtivaProcesso = [](TComponent*, const AnsiString&, int32_t, int32_t) {
           throw Exception(AnsiString("AtivaProcesso falhou"));
         };
       },
       {}},
      {"DesativaProcesso",
       [] { DesativaProcesso = [] { throw Exception(AnsiString("DesativaProcesso falhou")); }; },
       {"busy on:0|0", "pinpad:c12|c13|c14|c15|c16|0"}},
  };
  for (const Failing& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    c.install();
    AnsiString r("do host");
    EXPECT_THROW(Call(TefParams(), r), Exception);
    EXPECT_EQ(r, AnsiString("do host"));
    EXPECT_EQ(shows, 0);
    // Without this the throwing AtivaProcesso of the first row would stay installed and the second
    // row would never reach DesativaProcesso. It does not reset answer or shows.
    SetUp();  // fresh recording procedures for the next row
  }
  // A negative answer skips the host procedures and goes to the form, the first display in this
  // test.
  answer = false;
  AnsiString r;
  Call(TefParams(), r);
  EXPECT_EQ(shows, 1) << "the next capture works";
}
}  // namespace
