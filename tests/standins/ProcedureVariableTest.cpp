/*
 * Tests four procedure variables that the host fills in at run time. Unset, each tests as false
 * and raises an error with its own name when called; set, it passes its arguments, reference
 * parameters and exceptions straight through. The variables are globals shared by the tests, so
 * the fixture unsets them after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/Pkg_Sul00071.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/Exception.h"

namespace {

// Each test leaves the package variables unset, as the packages load.
class ProcedureVariables : public ::testing::Test {
 protected:
  // Several tests store lambdas that refer to their own locals. Left in place, these would be
  // called with dead references by a later test.
  void TearDown() override {
    DigitaCpfPinpad = {};
    AtivaProcesso = {};
    DesativaProcesso = {};
    RelFiscais = {};
  }

  // Runs the call and returns the error text as UTF-8, to match the accented literals. The fixed
  // text at the end makes a call that raises nothing fail the comparison.
  template <typename Call>
  static std::string ErrorOf(Call call) {
    try {
      call();
    } catch (const Exception& e) {
      return e.Message().ToUtf8();
    }
    return "(no error)";
  }
};

TEST_F(ProcedureVariables, AllFourAreUnsetWhenThePackagesLoad) {
  EXPECT_FALSE(DigitaCpfPinpad);
  EXPECT_FALSE(AtivaProcesso);
  EXPECT_FALSE(DesativaProcesso);
  EXPECT_FALSE(RelFiscais);
}

TEST_F(ProcedureVariables, CallingAnUnsetOneRaisesAnErrorNamingIt) {
  Variant retorno;
  Word key = 112;
  EXPECT_EQ(ErrorOf([&] { DigitaCpfPinpad("a", "b", "c", "d", "e", 0, retorno); }),
            "Procedimento DigitaCpfPinpad não definido pelo host");
  EXPECT_EQ(ErrorOf([&] { AtivaProcesso(nullptr, "texto", 1, 2); }),
            "Procedimento AtivaProcesso não definido pelo host");
  EXPECT_EQ(ErrorOf([&] { DesativaProcesso(); }), "Procedimento DesativaProcesso não definido pelo host");
  EXPECT_EQ(ErrorOf([&] { RelFiscais(nullptr, nullptr, key); }), "Procedimento RelFiscais não definido pelo host");
  // The failed call must leave its reference parameters as they were: key still 112 and retorno
  // still empty.
  EXPECT_EQ(key, 112);
  EXPECT_TRUE(retorno.IsEmpty());
}

TEST_F(ProcedureVariables, ASetOneReceivesTheArgumentsAndWritesBackByReference) {
  std::vector<std::string> seen;
  DigitaCpfPinpad = [&](const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                        const AnsiString& t5, int32_t valor, Variant& retorno) {
    seen = {t1.ToUtf8(), t2.ToUtf8(), t3.ToUtf8(), t4.ToUtf8(), t5.ToUtf8(), std::to_string(valor)};
    retorno = Variant(AnsiString("12345678909"));
  };
  Variant retorno;
  DigitaCpfPinpad("ip", "loja", "terminal", "4", "5", 0, retorno);
  EXPECT_EQ(seen, (std::vector<std::string>{"ip", "loja", "terminal", "4", "5", "0"}));
  EXPECT_EQ(retorno.ToAnsiString(), AnsiString("12345678909"));

  // The procedure receives key by reference, so its 0 has to arrive in the caller's variable.
  RelFiscais = [](TComponent*, TObject*, Word& key) { key = 0; };
  Word key = 112;
  RelFiscais(nullptr, nullptr, key);
  EXPECT_EQ(key, 0);
}

TEST_F(ProcedureVariables, TheHostsErrorPassesThroughUnchanged) {
  AtivaProcesso = [](TComponent*, const AnsiString&, int32_t, int32_t) { throw Exception("indicador falhou"); };
  EXPECT_EQ(ErrorOf([] { AtivaProcesso(nullptr, "", 0, 0); }), "indicador falhou");
}

TEST_F(ProcedureVariables, AProcedureMayUnsetItsOwnVariableWhileRunning) {
  int calls = 0;
  DesativaProcesso = [&] {
    ++calls;
    // Unsetting the variable may destroy the lambda stored in it while that lambda is still
    // running, so the call has to survive losing its own target.
    DesativaProcesso = {};
  };
  DesativaProcesso();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(DesativaProcesso);
}

}  // namespace
