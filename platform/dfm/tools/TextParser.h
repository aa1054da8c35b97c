#pragma once

#include "dfm/DfmObject.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dfm {

// Parses the text form of a form resource (the syntax is listed with ParseText
// in DfmText.h). One pass, one token of lookahead; nesting is bounded by
// kMaxNesting; each fault raises EReadError with the line and column.
class TextParser {
 public:
  explicit TextParser(std::string_view text) : text_(text) {}

  DfmObject ParseText();

 private:
  enum class Kind { End, Name, Number, HexNumber, String, Symbol };

  // One quoted run (its bytes, quotes undoubled) or one #code.
  struct Piece {
    bool isCode = false;
    char32_t code = 0;
    std::string run;
    int line = 0;
    int column = 0;
  };

  struct Token {
    Kind kind = Kind::End;
    std::string_view text;  // names and numbers, without a suffix
    char symbol = 0;
    char suffix = 0;  // number kinds s c d r, string kinds w u; lower case
    bool isFloat = false;
    std::vector<Piece> pieces;
    int line = 1;
    int column = 1;
  };

  // Lexing.
  void Advance();
  void SkipBlanks();
  void LexName();
  void LexNumber();
  void LexHexNumber();
  void LexString();
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  int Column() const { return int(pos_ - lineStart_) + 1; }

  // Parsing.
  DfmObject ParseObject(int depth);
  DfmProperty ParseProperty(int depth);
  DfmValue ParseValue(int depth);
  DfmValue ParseNumber();
  DfmValue ParseCurrency();
  DfmValue ParseString();
  DfmValue ParseSet();
  DfmValue ParseList(int depth);
  DfmValue ParseBinary();
  DfmValue ParseCollection(int depth);
  int32_t ParseInt32(const char* what);
  // A name without dots; object, inherited, inline and end only where allowed.
  std::string ExpectPlainName(const char* what, bool structureWordsAllowed = false);
  void ExpectSymbol(char symbol, const char* what);
  bool IsWord(std::string_view word) const;
  bool IsObjectStart() const;
  bool IsSymbol(char symbol) const { return tok_.kind == Kind::Symbol && tok_.symbol == symbol; }

  [[noreturn]] void Fail(int line, int column, const std::string& what) const;
  [[noreturn]] void FailHere(const std::string& what) const { Fail(line_, Column(), what); }
  [[noreturn]] void FailAtToken(const std::string& what) const { Fail(tok_.line, tok_.column, what); }
  // "expected X, found <the current token>".
  [[noreturn]] void Expected(const std::string& what) const;

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t lineStart_ = 0;
  int line_ = 1;
  Token tok_;
};

}  // namespace dfm
