#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "validation/IdentifierKinds.h"

namespace {
// Host checks that record what they are asked and answer from a list.
std::vector<std::string> asked;
// Set from the row at the start of each parameter run. The fakes compare for exact equality, so
// each accepts at most one text.
std::string cpfAccepts, cnpjAccepts;
bool FakeCpf(const AnsiString& t) {
  asked.push_back("CPFOk:" + t.bytes());
  return t.bytes() == cpfAccepts;
}
bool FakeCnpj(const AnsiString& t) {
  asked.push_back("CGCOk:" + t.bytes());
  return t.bytes() == cnpjAccepts;
}

struct OrderCase {
  const char* name;
  const char* text;
  const char* cpf;   // what the fake CPFOk accepts
  const char* cnpj;  // what the fake CGCOk accepts
  bool accepted;
  // Expected calls in order, each written as the fake's prefix plus the text it received. An empty
  // list demands that neither fake was called.
  std::vector<std::string> asked;
};

// Found by GoogleTest through argument-dependent lookup, so a failure prints the row's name and
// not the bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class CpfCnpjOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CpfCnpjOrder, AsksTheHostChecksOnlyWhenAndAsFarAsNeeded) {
  const OrderCase& c = GetParam();
  asked.clear();
  cpfAccepts = c.cpf;
  cnpjAccepts = c.cnpj;
  EXPECT_EQ(validation::CheckIdentifier(AnsiString(c.text), {FakeCpf, FakeCnpj}),
            c.accepted ? validation::Rejection::None : validation::Rejection::InvalidCpfOrCnpj);
  EXPECT_EQ(asked, c.asked) << "the verdict comes from one pass";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CpfCnpjOrder,
    ::testing::Values(
        OrderCase{"WrongLengthAsksNobody", "1234567890", "1234567890", "1234567890", false, {}},
        OrderCase{"FifteenDigitsAsksNobody", "123456789012345", "", "", false, {}},
        OrderCase{"RepeatedElevenAsksNobody", "11111111111", "11111111111", "", false, {}},
        OrderCase{"RepeatedFourteenAsksNobody", "99999999999999", "", "99999999999999", false, {}},
        OrderCase{"OneDigitOffTheTableGoesToTheHost",
                  "11111111112",
                  "",
                  "",
                  false,
                  {"CPFOk:11111111112", "CGCOk:11111111112"}},
        OrderCase{"CpfAcceptedWithoutAskingCgc", "52998224725", "52998224725", "", true, {"CPFOk:52998224725"}},
        OrderCase{"ElevenDigitsCpfRejectsThenCgcAsked",
                  "52998224726",
                  "",
                  "52998224726",
                  true,
                  {"CPFOk:52998224726", "CGCOk:52998224726"}},
        OrderCase{"FourteenDigitsCpfFirstThenCgc",
                  "11222333000181",
                  "",
                  "11222333000181",
                  true,
                  {"CPFOk:11222333000181", "CGCOk:11222333000181"}},
        OrderCase{
            "BothRejectOneVerdict", "11222333000182", "", "", false, {"CPFOk:11222333000182", "CGCOk:11222333000182"}},
        // A text with letters can only be a CNPJ: CPFOk is never asked, even
        // by a host that would say yes.
        OrderCase{"LetteredCnpjAsksOnlyCgc",
                  "12ABC34501DE35",
                  "12ABC34501DE35",
                  "12ABC34501DE35",
                  true,
                  {"CGCOk:12ABC34501DE35"}},
        OrderCase{"LetteredCnpjWithANineInItsCheckDigits",
                  "12ABC34501DB92",
                  "",
                  "12ABC34501DB92",
                  true,
                  {"CGCOk:12ABC34501DB92"}},
        OrderCase{
            "LetteredCnpjTheHostTurnsDown", "12ABC34501DE36", "12ABC34501DE36", "", false, {"CGCOk:12ABC34501DE36"}},
        OrderCase{"LetterInACheckDigitAsksNobody", "12ABC34501DE3A", "12ABC34501DE3A", "12ABC34501DE3A", false, {}},
        OrderCase{"LetterInTheFirstCheckDigitAsksNobody", "12ABC34501DEA5", "", "12ABC34501DEA5", false, {}},
        // Nor for any other text that is not all digits: a formatted CPF is
        // 14 characters long, and a host test that skips the punctuation
        // would take it for a CPF. It is no CNPJ's characters either.
        OrderCase{"FormattedCpfReachesNoHostTest", "111.444.777-35", "111.444.777-35", "111.444.777-35", false, {}},
        OrderCase{"LowerCaseLettersReachNoHostTest", "12abc34501de35", "", "12abc34501de35", false, {}},
        OrderCase{"ElevenWithALetterAsksNobody", "1114447773A", "1114447773A", "1114447773A", false, {}},
        OrderCase{"ElevenWithALetterInFrontAsksNobody", "A1144477735", "A1144477735", "", false, {}},
        OrderCase{"TwelveWithALetterAsksNobody", "12ABC34501DE", "", "12ABC34501DE", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
