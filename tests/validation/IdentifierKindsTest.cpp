// The table of kinds as a whole: whatever its rows, each row's examples
// are judged as the row says, and no two rows claim one text. A build with a
// made-up kind (tests/validation/ExtraKind.h) runs the same tests.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "standins/CheckDigits.h"
#include "validation/IdentifierKinds.h"

namespace {
using validation::kIdentifierKinds;
using validation::Rejection;
using validation::TIdentifierKind;

bool CpfDigits(const AnsiString& s) {
  return standins::IsCpfByCheckDigits(s.bytes());
}
bool CnpjDigits(const AnsiString& s) {
  return standins::IsCnpjByCheckDigits(s.bytes());
}
constexpr validation::THostChecks kHost{CpfDigits, CnpjDigits};

// A character that the class `cls` refuses: a letter for a digit, a
// punctuation mark for a digit or letter.
char Refused(char cls) {
  return cls == '9' ? 'A' : cls == 'L' ? '5' : '*';
}

TEST(IdentifierKinds, EachRowJudgesItsExamplesAndNothingOutsideItsLayout) {
  for (const TIdentifierKind& kind : kIdentifierKinds) {
    SCOPED_TRACE(std::string(kind.name));
    const std::string example(kind.example), refused(kind.refused);
    ASSERT_EQ(example.size(), validation::KindLength(kind));
    EXPECT_EQ(validation::KindOf(example), &kind);
    EXPECT_EQ(validation::CheckIdentifier(AnsiString(example), kHost), Rejection::None);
    EXPECT_EQ(validation::KindOf(refused), &kind);
    EXPECT_EQ(validation::CheckIdentifier(AnsiString(refused), kHost), kind.rejection);
    // One character the layout refuses, at each position in turn.
    std::size_t at = 0;
    for (char cls : kind.layout) {
      if (!validation::IsClass(cls)) continue;
      std::string off = example;
      off[at++] = Refused(cls);
      EXPECT_NE(validation::KindOf(off), &kind) << off;
    }
  }
}

TEST(IdentifierKinds, NoTwoRowsClaimTheSameText) {
  // Two layouts of one length share a text unless, at some position, one
  // wants a digit and the other a capital.
  const auto classes = [](const TIdentifierKind& kind) {
    std::string c;
    for (char cls : kind.layout)
      if (validation::IsClass(cls)) c += cls;
    return c;
  };
  for (const TIdentifierKind& a : kIdentifierKinds)
    for (const TIdentifierKind& b : kIdentifierKinds) {
      if (&a == &b || validation::KindLength(a) != validation::KindLength(b)) continue;
      const std::string ca = classes(a), cb = classes(b);
      bool apart = false;
      for (std::size_t i = 0; i < ca.size(); ++i)
        apart |= (ca[i] == '9' && cb[i] == 'L') || (ca[i] == 'L' && cb[i] == '9');
      EXPECT_TRUE(apart) << a.name << " and " << b.name;
    }
}

TEST(IdentifierKinds, TheEntryTakesWhatSomeKindHolds) {
  EXPECT_TRUE(validation::AnyKindAdmits('0'));
  EXPECT_TRUE(validation::AnyKindAdmits('Z'));
  for (char c : {'a', ' ', '.', '/', '-', '\xC7'}) EXPECT_FALSE(validation::AnyKindAdmits(c)) << c;
  EXPECT_EQ(validation::kMaxIdentifierLength, 16u);
}

struct NoKindCase {
  const char* name;
  const char* text;
  Rejection reason;
};

TEST(IdentifierKinds, TextsOfNoKindAreToldTheReasonOfTheirLength) {
  const NoKindCase cases[] = {
      {"sixteen with a letter: the card's", "12ABC34501DE3512", Rejection::InvalidCard},
      {"eleven with a letter in a digit's place", "1114447773A", Rejection::InvalidCpfOrCnpj},
      {"fourteen with a letter among the check digits", "12ABC34501DE3A", Rejection::InvalidCpfOrCnpj},
      {"a length no kind has", "123456789012345", validation::kNoKindRejection},
      {"longer than any kind", "62989701234567840", validation::kNoKindRejection},
  };
  // A host test asked here would be a fault: none is given.
  for (const NoKindCase& c : cases) {
    EXPECT_EQ(validation::KindOf(c.text), nullptr) << c.name;
    EXPECT_EQ(validation::CheckIdentifier(AnsiString(c.text), {nullptr, nullptr}), c.reason) << c.name;
  }
}

struct GroupCase {
  const char* name;
  const char* typed;
  const char* shown;
  const char* spoken;
};

TEST(IdentifierKinds, AnEntryIsGroupedAsTheKindItIsBecoming) {
  const GroupCase cases[] = {
      {"nothing", "", "", ""},
      {"a separator only before what follows it", "529", "529", "529"},
      {"as a CPF while it can be one", "5299822472", "529.982.247-2", "529 982 247 2"},
      {"a whole CPF", "52998224725", "529.982.247-25", "529 982 247 25"},
      {"past a CPF's length, a CNPJ", "112223330001", "11.222.333/0001", "11 222 333 0001"},
      {"a letter: only a CNPJ", "12ABC34501DE35", "12.ABC.345/01DE-35", "12 ABC 345 01DE 35"},
      {"past a CNPJ's length, a card", "629897012345678", "6298 9701 2345 678", "6298 9701 2345 678"},
      {"a whole card", "6298970123456784", "6298 9701 2345 6784", "6298 9701 2345 6784"},
      {"of no kind: as typed", "12ABC34501DE3512", "12ABC34501DE3512", "12ABC34501DE3512"},
  };
  for (const GroupCase& c : cases) {
    EXPECT_EQ(validation::Grouped(c.typed), c.shown) << c.name;
    EXPECT_EQ(validation::Grouped(c.typed, true), c.spoken) << c.name;
  }
}
}  // namespace

// A test build's made-up kind is documented nowhere, so that build has no
// such test.
#if !defined(MOX_EXTRA_IDENTIFIER_KIND)
namespace {
// The C interface's header lists every kind, by name and layout, as a till
// maker reads it.
TEST(IdentifierKinds, TheCInterfaceDocumentsEveryKind) {
  std::ifstream in(MOX_SOURCE_DIR "/c_api/mox_capture.h");
  ASSERT_TRUE(in) << "c_api/mox_capture.h";
  const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const TIdentifierKind& kind : kIdentifierKinds) {
    const std::string row = std::string(kind.name) + " ";
    const std::size_t at = header.find(" *   " + row);
    ASSERT_NE(at, std::string::npos) << kind.name;
    const std::string line = header.substr(at, header.find('\n', at) - at);
    EXPECT_NE(line.find(" " + std::string(kind.layout) + " "), std::string::npos) << line;
  }
}
}  // namespace
#endif
