/*
 * Checks the card-number rule in two ways: each fixed text goes through the predicate, and those
 * of 16 characters also go through the general identifier check, which must agree. The sums quoted
 * below double the digits at odd positions from the left, take 9 off a result above 9 and add the
 * other digits as they are; a total divisible by ten passes. The prefix 629897 alone adds 38.
 */
#include <gtest/gtest.h>

#include "validation/IdentifierKinds.h"

namespace {
struct CardCase {
  const char* name;
  const char* text;
  bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CardCase; a failure then shows the case's name, not its raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) {
  *os << c.name;
}

class RuvoCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(RuvoCard, Verdict) {
  EXPECT_EQ(validation::IsRuvoCardNumber(GetParam().text), GetParam().valid);
  // Every text of the card's length is judged as a card, without the host.
  if (std::string_view(GetParam().text).size() == 16) {
    // A wrong prefix, a wrong sum and a stray character must all end in the same InvalidCard.
    EXPECT_EQ(validation::CheckIdentifier(AnsiString(GetParam().text), {nullptr, nullptr}),
              GetParam().valid ? validation::Rejection::None : validation::Rejection::InvalidCard);
  }
}

// 6298970123456784 sums to 76 before its last digit, so 4 completes 80. A 9 at position 8 gives 38
// + 9 = 47 and needs a 3.
INSTANTIATE_TEST_SUITE_P(Accepted, RuvoCard,
                         ::testing::Values(CardCase{"WorkedExampleSumSeventySix", "6298970123456784", true},
                                           CardCase{"SumMultipleOfTenNeedsCheckDigitZero", "6298971000000000", true},
                                           CardCase{"NineAtAnEvenPositionAddsNine", "6298970900000003", true},
                                           CardCase{"FiveAtAnOddPositionWeighsTenAddsOne", "6298975000000001", true},
                                           CardCase{"NineAtAnOddPositionWeighsEighteenAddsNine", "6298979000000003",
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 6298980123456783 also totals 80, so only its prefix can turn it down.
INSTANTIATE_TEST_SUITE_P(Rejected, RuvoCard,
                         ::testing::Values(CardCase{"LastDigitOff", "6298970123456785", false},
                                           CardCase{"PrefixWrongThoughLuhnHolds", "6298980123456783", false},
                                           CardCase{"SixteenZeros", "0000000000000000", false},
                                           CardCase{"LeadingZero", "0629897012345678", false},
                                           CardCase{"Fifteen", "629897012345678", false},
                                           CardCase{"Seventeen", "62989701234567840", false},
                                           CardCase{"Empty", "", false},
                                           CardCase{"NonDigit", "62989701234567a4", false},
                                           // Taken as -1 and 10, '/' and ':' would pass where 9 and 0 do.
                                           CardCase{"SlashJustBeforeZeroWhereANineHolds", "6298970/00000003", false},
                                           CardCase{"ColonJustAfterNineWhereAZeroHolds", "629897090:000003", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RuvoCardCheckDigit, OnlyTheComputedDigitPasses) {
  // The fifteen digits total 40, so '0' fits. ':' taken as 10 would make 50, so the sum alone
  // would not reject it.
  for (char last = '/'; last <= ':'; ++last) {  // the digits and the characters either side
    std::string text = "629897100000000";
    text += last;
    EXPECT_EQ(validation::IsRuvoCardNumber(text), last == '0') << "check digit " << last;
  }
}
}  // namespace
