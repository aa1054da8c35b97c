#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What a card reader in keyboard mode typed, read as the tracks of a card's
// magnetic stripe (ISO/IEC 7813): track 1 "%B<number>^<name>^<data>?",
// track 2 ";<number>=<data>?", either or both, in either order, each end
// sentinel perhaps followed by its check character (LRC) and a Return.
struct TStripeRead {
  enum class Kind {
    NotAStripe,  // no track and nothing like one: what a person typed
    Card,        // at least one whole track; every track gave the same number
    Unreadable,  // a track's opening with six digits or more but no whole track, or two numbers
  };
  Kind kind = Kind::NotAStripe;
  std::array<char, 19> number{};  // the primary account number (Card): `length` digits
  std::size_t length = 0;
  int returns = 0;  // Returns typed among the tracks

  std::string_view Number() const { return {number.data(), length}; }
};

// Reads `typed`, the characters of one burst of keys. Keeps nothing: the
// caller wipes what it gave and the number it got back.
TStripeRead ReadMagneticStripe(std::string_view typed) noexcept;
