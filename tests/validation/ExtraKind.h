#pragma once
// A made-up kind for a test build: a gift voucher, a capital letter and ten
// digits, the last the sum of the other nine modulo 10. Eleven characters,
// as many as a CPF: the table tells the two apart by their characters.

inline bool IsGiftVoucher(const AnsiString& text, const validation::THostChecks&) {
  int sum = 0;
  for (int i = 1; i < 10; ++i) sum += text.bytes()[std::size_t(i)] - '0';
  return sum % 10 == text.bytes()[10] - '0';
}

#define MOX_EXTRA_IDENTIFIER_KIND_ROW                                                                     \
  TIdentifierKind {                                                                                       \
    "vale-presente", "L99 9999 9999", IsGiftVoucher, Rejection::InvalidCard, "V1234567895", "V1234567890" \
  }
