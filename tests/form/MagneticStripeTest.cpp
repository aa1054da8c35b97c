/*
 * Feeds literal strings to ReadMagneticStripe, with no form or key events, and checks the kind,
 * number and count of returns that come back. One parameterised body serves two tables: Stripes,
 * where each row expects a card, and NotCards, where each expects NotAStripe or Unreadable. Both
 * build their input from the same two track texts, so a row differs from a good swipe only in what
 * its literal adds, drops or reorders.
 */
#include <gtest/gtest.h>

#include <string>

#include "form/MagneticStripe.h"

namespace {
using Kind = TStripeRead::Kind;

struct StripeCase {
  const char* name;
  const char* typed;
  Kind kind;
  // Rows of the other kinds hold "", which is compared too: a read that gives no card must give no
  // digits either.
  const char* number;  // Card only
  // Counts each '\r' typed, whatever the kind: "%\r" is NotAStripe yet expects 1.
  int returns;
};

// gtest finds this by argument-dependent lookup, so it must stay in StripeCase's namespace;
// without it a failure would dump the struct's bytes.
void PrintTo(const StripeCase& c, std::ostream* os) {
  *os << c.name;
}

class StripeReading : public ::testing::TestWithParam<StripeCase> {};

TEST_P(StripeReading, GivesTheNumberAndTheReturns) {
  const StripeCase& c = GetParam();
  const TStripeRead read = ReadMagneticStripe(c.typed);
  EXPECT_EQ(read.kind, c.kind);
  // Compared, never printed: the rows hold card numbers.
  EXPECT_TRUE(read.Number() == c.number) << "the number read differs (" << read.length << " digits)";
  EXPECT_EQ(read.returns, c.returns);
}

// Macros, because only literals join with their neighbours at compile time. T1 and T2 carry the
// same number, ending in 4; TracksDisagree pairs T1 with one ending in 5.
#define T1 "%B6298970123456784^SILVA/JOAO^25121010000000000000?"
#define T2 ";6298970123456784=25121010000000000000?"
INSTANTIATE_TEST_SUITE_P(
    Stripes, StripeReading,
    ::testing::Values(
        StripeCase{"BothTracksAndReturn", T1 T2 "\r", Kind::Card, "6298970123456784", 1},
        StripeCase{"ReturnAfterEachTrack", T1 "\r" T2 "\r", Kind::Card, "6298970123456784", 2},
        StripeCase{"Track2First", T2 T1 "\r", Kind::Card, "6298970123456784", 1},
        StripeCase{"Track1Alone", T1, Kind::Card, "6298970123456784", 0},
        StripeCase{"Track2Alone", T2 "\r", Kind::Card, "6298970123456784", 1},
        StripeCase{"CheckCharactersAfterEachTrack", T1 "Q" T2 "5\r", Kind::Card, "6298970123456784", 1},
        StripeCase{"CheckCharacterThatLooksLikeASentinel", T1 ";" T2 ";\r", Kind::Card, "6298970123456784", 1},
        StripeCase{"LowerCaseFormatCode", "%b6298970123456784^SILVA/JOAO^2512?", Kind::Card, "6298970123456784", 0},
        StripeCase{"EmptyNameAndData", "%B6298970123456784^^?", Kind::Card, "6298970123456784", 0},
        StripeCase{"AnotherCardsNumber", "%B4111111111111111^X^1?;4111111111111111=1?\r", Kind::Card,
                   "4111111111111111", 1},
        StripeCase{"ThirteenDigitNumber", ";4222222222222=1?", Kind::Card, "4222222222222", 0},
        StripeCase{"AWholeTrackBesideNoise", "xx" T2 "yy", Kind::Card, "6298970123456784", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What is not a card: typing, or a read that cannot be trusted.
INSTANTIATE_TEST_SUITE_P(
    NotCards, StripeReading,
    ::testing::Values(StripeCase{"SentinelThenDigits", ";52998", Kind::NotAStripe, "", 0},
                      StripeCase{"PercentThenLetterAndDigits", "%B12", Kind::NotAStripe, "", 0},
                      StripeCase{"SentinelAndReturn", "%\r", Kind::NotAStripe, "", 1},
                      StripeCase{"Empty", "", Kind::NotAStripe, "", 0},
                      StripeCase{"CutShortInTheName", "%B6298970123456784^SILVA", Kind::Unreadable, "", 0},
                      StripeCase{"CutShortInTheNumber", ";629897012", Kind::Unreadable, "", 0},
                      StripeCase{"NoEndSentinel", ";6298970123456784=2512\r", Kind::Unreadable, "", 1},
                      StripeCase{"TracksDisagree", T1 ";6298970123456785=2512?", Kind::Unreadable, "", 0},
                      StripeCase{"TwentyDigitNumber", ";62989701234567840000=1?", Kind::Unreadable, "", 0},
                      StripeCase{"NoFormatCode", "%6298970123456784^A^1?", Kind::NotAStripe, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
