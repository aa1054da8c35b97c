/*
 * Turns the text of a form into a DfmObject tree in one pass, by recursive descent with a single
 * token of lookahead. Advance lexes the next token into tok_, and the Parse methods choose their
 * path by it and leave it on the first token after what they read. Names, positions or pieces
 * needed later must therefore be taken before Advance replaces them. Two methods differ:
 * ParseCurrency leaves the advance to ParseNumber, and ParseBinary reads the raw characters
 * itself. One depth count runs through objects, lists and collections alike, and the first error
 * ends the parse with an exception.
 */
#include "dfm/TextParser.h"

#include "dfm/Extended80.h"
#include "dfm/Names.h"
#include "rtl/Utf8.h"
#include "rtl/EReadError.h"
#include "rtl/Windows1252.h"

#ifndef _WIN32
#include <locale.h>  // newlocale, strtold_l
#endif

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace dfm {

namespace {

// The highest Unicode code point, 1114111 in decimal, which is the form the error message for
// #codes uses.
constexpr char32_t kMaxCode = 0x10FFFF;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Expects a character that IsHexDigit accepts. Setting bit 0x20 turns an upper-case letter into
// lower case, so 'B' (0x42) becomes 'b' (0x62) and gives 11.
int HexValue(char c) {
  return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Folds ASCII letters only and ignores the locale, so a suffix is matched the same way everywhere.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string Nesting() {
  return "aninhamento mais profundo que " + std::to_string(kMaxNesting) + " níveis";
}

// A byte for a message: printable ASCII quoted, anything else by its code.
std::string DescribeChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // The input is Windows-1252 but messages are built as UTF-8, so a raw byte above 127 would spoil
  // the message. Blanks and control characters are given by code because they would be invisible
  // between quotes.
  if (byte > 32 && byte < 127) return std::string("'") + c + "'";
  return "o caractere de código " + std::to_string(byte);
}

// The nearest long double to a decimal number (as the lexer admits them).
// libstdc++'s from_chars refuses the extended denormals that it prints itself,
// so this goes through strtold in the C locale, whatever locale Qt has set.
bool ParseLongDouble(std::string_view text, long double& value) {
#ifdef _WIN32
  // No locale_t here: the text's '.' becomes the decimal point of the
  // locale strtold reads with (mingw's strtold keeps the 80-bit precision).
  std::string copy(text);
  const char* point = std::localeconv()->decimal_point;
  // One character is swapped for one, so the copy keeps its length and the end check below still
  // holds.
  if (point && point[0] && point[0] != '.' && !point[1])
    for (char& c : copy)
      if (c == '.') c = point[0];
  char* end = nullptr;
  // strtold sets errno only on trouble and never clears it, so an old ERANGE would otherwise be
  // taken for this number's.
  errno = 0;
  value = std::strtold(copy.c_str(), &end);
#else
  // Created on the first call and kept for the rest of the process, so further floats don't build
  // a locale again.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  value = strtold_l(copy.c_str(), &end, c);
#endif
  // strtold stops quietly at the first character it can't use; anything left over means the text
  // was not read as a whole.
  if (end != copy.c_str() + copy.size()) return false;
  // ERANGE also flags a denormal result, which is fine; overflow and
  // underflow to zero are not.
  return errno != ERANGE || (std::isfinite(value) && value != 0);
}

}  // namespace

// ---- errors

void TextParser::Fail(int line, int column, const std::string& what) const {
  throw EReadError(AnsiString::FromUtf8("Texto de formulário inválido, linha " + std::to_string(line) + ", coluna " +
                                        std::to_string(column) + ": " + what));
}

// Builds the "expected X, found Y" message from the current token, so it must be called before
// advancing past the offending one. Names and numbers are cut to 40 bytes to keep the message
// short; the lexer admits only ASCII in them, so the cut can't split a character.
void TextParser::Expected(const std::string& what) const {
  std::string found;
  switch (tok_.kind) {
    case Kind::End: found = "o fim do texto"; break;
    case Kind::Name: found = "'" + std::string(tok_.text.substr(0, 40)) + (tok_.text.size() > 40 ? "...'" : "'"); break;
    case Kind::Number:
    case Kind::HexNumber: found = "o número " + std::string(tok_.text.substr(0, 40)); break;
    case Kind::String: found = "um texto"; break;
    case Kind::Symbol: found = std::string("'") + tok_.symbol + "'"; break;
  }
  FailAtToken("esperado " + what + ", encontrado " + found);
}

// ---- lexing

void TextParser::SkipBlanks() {
  while (!AtEnd()) {
    const char c = text_[pos_];
    // Only '\n' counts as a line end and '\r' is a plain blank, so CR LF advances the line once.
    // lineStart_ must move together with line_, as columns are measured from it.
    if (c == '\n') {
      ++pos_;
      ++line_;
      lineStart_ = pos_;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++pos_;
    } else {
      return;
    }
  }
}

// Skips blanks before recording the position, so errors point at the token and not at the space
// before it. Suffix and isFloat are reset here because the lexers only ever set them; text, symbol
// and pieces keep old contents and mean something only for the matching kind.
void TextParser::Advance() {
  SkipBlanks();
  tok_.line = line_;
  tok_.column = Column();
  tok_.suffix = 0;
  tok_.isFloat = false;
  if (AtEnd()) {
    tok_.kind = Kind::End;
    return;
  }
  const char c = text_[pos_];
  if (IsNameStart(c)) {
    LexName();
  } else if (IsDigit(c) || c == '-') {
    LexNumber();
  } else if (c == '$') {
    LexHexNumber();
  } else if (c == '\'' || c == '#') {
    LexString();
  } else if (std::strchr("=:[](){}<>,+", c)) {
    tok_.kind = Kind::Symbol;
    tok_.symbol = c;
    ++pos_;
  } else {
    FailHere("caractere inesperado: " + DescribeChar(c));
  }
}

// Takes a dotted name such as Font.Name as one token, so the parser never sees the dots. Each dot
// must be followed by the start of a name, and the length limit applies to the whole, dots
// included.
void TextParser::LexName() {
  const std::size_t start = pos_;
  for (;;) {
    while (IsNameChar(Peek())) ++pos_;
    if (Peek() != '.') break;
    if (!IsNameStart(Peek(1))) {
      ++pos_;
      FailHere("esperado um nome após '.'");
    }
    ++pos_;
  }
  tok_.kind = Kind::Name;
  tok_.text = text_.substr(start, pos_ - start);
  if (tok_.text.size() > kMaxNameLength) FailAtToken("nome com mais de " + std::to_string(kMaxNameLength) + " bytes");
}

void TextParser::LexNumber() {
  const std::size_t start = pos_;
  if (Peek() == '-') {
    ++pos_;
    if (!IsDigit(Peek())) FailHere("esperado um algarismo após '-'");
  }
  while (IsDigit(Peek())) ++pos_;
  // A point belongs to the number only when a digit follows; in "1." the token is just "1" and the
  // point is met by the next Advance.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    tok_.isFloat = true;
    ++pos_;
    while (IsDigit(Peek())) ++pos_;
  }
  if (Peek() == 'e' || Peek() == 'E') {
    const std::size_t sign = (Peek(1) == '+' || Peek(1) == '-') ? 1 : 0;
    if (!IsDigit(Peek(1 + sign))) {
      // Moves past the 'e' and any sign first, so the reported column is where the digit was
      // expected.
      pos_ += 1 + sign;
      FailHere("esperados os algarismos do expoente");
    }
    tok_.isFloat = true;
    pos_ += 1 + sign;
    while (IsDigit(Peek())) ++pos_;
  }
  tok_.kind = Kind::Number;
  // The text is taken before the suffix is read, so the conversions see "1.5" for 1.5s. A suffix
  // alone is enough to leave the integer path: 5s has isFloat false but becomes a Single.
  tok_.text = text_.substr(start, pos_ - start);
  if (IsNameStart(Peek())) {
    const char suffix = Lower(Peek());
    // The suffix must be a single letter with no name character after it, so 12s is accepted while
    // 12sx is refused.
    if (!std::strchr("scdr", suffix) || IsNameChar(Peek(1)))
      FailHere("caractere inesperado " + DescribeChar(Peek()) + " após um número");
    tok_.suffix = suffix;
    ++pos_;
  }
}

void TextParser::LexHexNumber() {
  const std::size_t start = pos_++;
  if (!IsHexDigit(Peek())) FailHere("esperados algarismos hexadecimais após '$'");
  while (IsHexDigit(Peek())) ++pos_;
  if (IsNameChar(Peek())) FailHere("caractere inesperado " + DescribeChar(Peek()) + " após um número hexadecimal");
  tok_.kind = Kind::HexNumber;
  // The text keeps its leading '$'; ParseNumber skips it when counting and converting digits.
  tok_.text = text_.substr(start, pos_ - start);
}

// Collects touching quoted runs and #codes as separate pieces, since what a piece means depends on
// the final string type, which a later part joined by '+' may still decide. ParseString does that
// conversion. Each piece keeps its own position, so a bad code can be reported after the token is
// gone.
void TextParser::LexString() {
  tok_.kind = Kind::String;
  tok_.pieces.clear();
  for (;;) {
    Piece piece;
    piece.line = line_;
    piece.column = Column();
    if (Peek() == '\'') {
      ++pos_;
      for (;;) {
        // A quoted run may not cross a line end. This catches a forgotten quote where it happened,
        // and keeps line_ right, as no line break is passed here without being counted.
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
          Fail(piece.line, piece.column, "texto sem o apóstrofo de fechamento nesta linha");
        const char c = text_[pos_++];
        if (c == '\'') {
          // A quote followed by another is one literal quote, and any other quote closes the run.
          // So '''' yields a single quote and '' an empty piece.
          if (Peek() != '\'') break;
          ++pos_;
        }
        piece.run += c;
      }
    } else if (Peek() == '#') {
      ++pos_;
      if (!IsDigit(Peek())) FailHere("esperado o código decimal do caractere após '#'");
      piece.isCode = true;
      while (IsDigit(Peek())) {
        piece.code = piece.code * 10 + char32_t(Peek() - '0');
        // Checked after every digit, so the code never exceeds ten times the limit plus 9 and
        // can't wrap 32 bits, however many digits follow.
        if (piece.code > kMaxCode) Fail(piece.line, piece.column, "código de caractere acima de 1114111");
        ++pos_;
      }
    } else {
      break;
    }
    tok_.pieces.push_back(std::move(piece));
  }
  if (IsNameStart(Peek())) {
    const char suffix = Lower(Peek());
    if ((suffix != 'w' && suffix != 'u') || IsNameChar(Peek(1)))
      FailHere("caractere inesperado " + DescribeChar(Peek()) + " após um texto");
    tok_.suffix = suffix;
    ++pos_;
  }
}

// ---- parsing

bool TextParser::IsWord(std::string_view word) const {
  return tok_.kind == Kind::Name && EqualsIgnoringCase(tok_.text, word);
}

bool TextParser::IsObjectStart() const {
  return IsWord("object") || IsWord("inherited") || IsWord("inline");
}

// Refuses dotted names, and structure words unless allowed, so a missing name in "object end" is
// reported instead of taking "end" as the class. The name is copied out before Advance moves to
// the next token.
std::string TextParser::ExpectPlainName(const char* what, bool structureWordsAllowed) {
  if (tok_.kind != Kind::Name || tok_.text.find('.') != std::string_view::npos ||
      (!structureWordsAllowed && IsStructureWord(tok_.text)))
    Expected(what);
  std::string name(tok_.text);
  Advance();
  return name;
}

void TextParser::ExpectSymbol(char symbol, const char* what) {
  if (!IsSymbol(symbol)) Expected(what);
  Advance();
}

DfmObject TextParser::ParseText() {
  Advance();
  DfmObject root = ParseObject(1);
  // Exactly one root is accepted; anything but blanks after its "end" is an error.
  if (tok_.kind != Kind::End) Expected("o fim do texto após o 'end' do objeto raiz");
  return root;
}

// Called with 1 for the root and one more for each level of children. The depth is checked before
// recursing further, which bounds the use of the call stack by hostile or broken input.
DfmObject TextParser::ParseObject(int depth) {
  if (!IsObjectStart()) Expected("'object', 'inherited' ou 'inline'");
  if (depth > kMaxNesting) FailAtToken(Nesting());
  DfmObject object;
  if (IsWord("inherited"))
    object.flags = DfmObject::kInherited;
  else if (IsWord("inline"))
    object.flags = DfmObject::kInline;
  Advance();
  // Whether this is the object's name or its class is known only from the next token: a ':' makes
  // it the name, otherwise the object has no name and this is its class.
  std::string first = ExpectPlainName("o nome do objeto ou da classe");
  if (IsSymbol(':')) {
    Advance();
    object.name = std::move(first);
    object.className = ExpectPlainName("o nome da classe após ':'");
  } else {
    object.className = std::move(first);
  }
  if (IsSymbol('[')) {
    Advance();
    object.childPos = ParseInt32("a posição do filho");
    ExpectSymbol(']', "']' após a posição do filho");
    // Added with |= so that an inherited or inline flag set above is kept.
    object.flags |= DfmObject::kChildPos;
  }
  for (;;) {
    if (IsWord("end")) {
      Advance();
      return object;
    }
    // "object" and its kin are also Name tokens, so this test has to come before the one for
    // properties.
    if (IsObjectStart()) {
      object.children.push_back(ParseObject(depth + 1));
    } else if (tok_.kind == Kind::Name) {
      // Properties come before children in the binary stream too, so a late one is refused rather
      // than silently moved ahead of them.
      if (!object.children.empty())
        FailAtToken("propriedade '" + std::string(tok_.text.substr(0, 40)) +
                    "' depois dos objetos filhos: as propriedades vêm antes");
      object.properties.push_back(ParseProperty(depth));
    } else {
      Expected("uma propriedade, 'object' ou 'end'");
    }
  }
}

DfmProperty TextParser::ParseProperty(int depth) {
  DfmProperty p;
  p.name = std::string(tok_.text);
  Advance();
  ExpectSymbol('=', "'=' após o nome da propriedade");
  p.value = ParseValue(depth);
  return p;
}

// Picks the value's form from its first token alone. The words true, false and nil are tested
// before idents, as they are Name tokens as well and would otherwise become idents.
DfmValue TextParser::ParseValue(int depth) {
  switch (tok_.kind) {
    case Kind::Number:
    case Kind::HexNumber: return ParseNumber();
    case Kind::String: return ParseString();
    case Kind::Name: {
      // "end" and the like would be read as values where a value is missing.
      if (IsStructureWord(tok_.text)) break;
      DfmValue v;
      if (IsWord("true"))
        v = DfmValue::MakeBool(true);
      else if (IsWord("false"))
        v = DfmValue::MakeBool(false);
      else if (IsWord("nil"))
        v = DfmValue::MakeNil();
      else
        v = DfmValue::MakeIdent(std::string(tok_.text));
      Advance();
      return v;
    }
    case Kind::Symbol:
      switch (tok_.symbol) {
        case '[': return ParseSet();
        case '(': return ParseList(depth);
        case '{': return ParseBinary();
        case '<': return ParseCollection(depth);
        default: break;
      }
      break;
    case Kind::End: break;
  }
  Expected("um valor");
}

int32_t TextParser::ParseInt32(const char* what) {
  if ((tok_.kind != Kind::Number && tok_.kind != Kind::HexNumber) || tok_.isFloat || tok_.suffix)
    Expected(std::string("um inteiro para ") + what);
  // ParseNumber advances past the number, so its position is saved for the range error.
  const int line = tok_.line;
  const int column = tok_.column;
  const DfmValue v = ParseNumber();
  // The type decides, not the value: $000000001 has nine digits, is an Int64 and is refused here
  // although it is 1.
  if (v.type == ValueType::Int64) Fail(line, column, std::string(what) + " fora dos limites de 32 bits");
  return static_cast<int32_t>(v.integer);
}

DfmValue TextParser::ParseNumber() {
  const std::string_view text = tok_.text;
  const char* const first = text.data();
  const char* const last = first + text.size();
  DfmValue v;
  if (tok_.kind == Kind::HexNumber) {
    // Up to 8 digits are a 32-bit pattern ($FFFFFFFF is -1); 9 to 16 an Int64.
    const std::size_t digits = text.size() - 1;
    if (digits > 16) FailAtToken("número hexadecimal com mais de 16 algarismos");
    uint64_t bits = 0;
    for (char c : text.substr(1)) bits = (bits << 4) | uint64_t(HexValue(c));
    // The digit count, leading zeros included, picks the type: $80000000 becomes -2147483648,
    // while $080000000 becomes the Int64 2147483648.
    v = digits <= 8 ? DfmValue::MakeInteger(static_cast<int32_t>(static_cast<uint32_t>(bits)))
                    : DfmValue::MakeInt64(static_cast<int64_t>(bits));
  } else if (!tok_.isFloat && !tok_.suffix) {
    int64_t value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) FailAtToken("inteiro fora dos limites de 64 bits");
    v = DfmValue::MakeInteger(value);
  } else if (tok_.suffix == 'c') {
    v = ParseCurrency();
  } else {
    // Starts as a success that used the whole text, so the shared check below passes for Extended,
    // which reports its own failure.
    std::from_chars_result r{last, std::errc()};
    const char* kind;
    if (tok_.suffix == 's') {
      float f = 0;
      r = std::from_chars(first, last, f);
      v = DfmValue::MakeSingle(f);
      kind = "Single";
    } else if (tok_.suffix == 'r' || tok_.suffix == 'd') {
      double d = 0;
      r = std::from_chars(first, last, d);
      v = tok_.suffix == 'r' ? DfmValue::MakeDouble(d) : DfmValue::MakeDate(d);
      kind = tok_.suffix == 'r' ? "Double" : "Date";
    } else {
      long double x = 0;
      if (!ParseLongDouble(text, x)) FailAtToken("número fora dos limites de Extended");
      v = DfmValue::MakeExtended(x);
      kind = "Extended";
    }
    if (r.ec != std::errc() || r.ptr != last) FailAtToken(std::string("número fora dos limites de ") + kind);
  }
  Advance();
  return v;
}

DfmValue TextParser::ParseCurrency() {
  // Exact decimal: the stream keeps ten-thousandths in an integer.
  std::string_view text = tok_.text;
  if (text.find_first_of("eE") != std::string_view::npos) FailAtToken("Currency se escreve sem expoente");
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Digits past the fourth are accepted only if zero, so nothing is ever rounded: 1.50000 passes
  // and 1.00001 fails.
  for (std::size_t i = 4; i < fraction.size(); ++i)
    if (fraction[i] != '0') FailAtToken("Currency com mais de 4 casas decimais");
  // Accumulate negatively: the negative range is one larger.
  int64_t raw = 0;
  bool overflow = false;
  auto shift = [&](char digit) {
    overflow = overflow || __builtin_mul_overflow(raw, 10, &raw) || __builtin_sub_overflow(raw, digit - '0', &raw);
  };
  for (char c : whole) shift(c);
  // Always shifts in four fraction digits, padding with zeros. For -1.5, raw goes -1, -15, -150,
  // -1500, -15000; for 1.5 the sign is then turned to give 15000.
  for (std::size_t i = 0; i < 4; ++i) shift(i < fraction.size() ? fraction[i] : '0');
  // Turning the sign can overflow as well: -922337203685477.5808 fits, but the same amount without
  // the minus does not.
  if (!negative) overflow = overflow || __builtin_sub_overflow(int64_t(0), raw, &raw);
  if (overflow) FailAtToken("número fora dos limites de Currency");
  return DfmValue::MakeCurrency(raw);
}

DfmValue TextParser::ParseString() {
  // Taken before Advance, because lexing another string clears the token's pieces.
  std::vector<Piece> pieces = std::move(tok_.pieces);
  char suffix = tok_.suffix;
  Advance();
  while (IsSymbol('+')) {
    Advance();
    if (tok_.kind != Kind::String) Expected("um texto após '+'");
    if (tok_.suffix && suffix && tok_.suffix != suffix)
      FailAtToken("partes do mesmo texto com tipos diferentes ('w' e 'u')");
    // A suffix on any one part counts for the whole string, so 'a' + 'b'u is UTF-8 throughout.
    suffix = suffix ? suffix : tok_.suffix;
    for (Piece& piece : tok_.pieces) pieces.push_back(std::move(piece));
    Advance();
  }

  bool wide = suffix == 'w';
  for (const Piece& piece : pieces) wide = wide || (piece.isCode && piece.code > 255);

  // Tested before wide, since a code above 255 sets wide even in a string marked u.
  if (suffix == 'u') {
    std::string utf8;
    for (const Piece& piece : pieces) {
      if (!piece.isCode) {
        for (char c : piece.run) Utf8::Append(utf8, Windows1252::ToUnicode(static_cast<unsigned char>(c)));
      } else if (piece.code >= 0xD800 && piece.code <= 0xDFFF) {
        // Surrogates are halves of UTF-16 pairs and not characters, so UTF-8 has no valid form for
        // them. A WString does accept them as single units.
        Fail(piece.line, piece.column, "código de substituto UTF-16 em texto UTF-8");
      } else {
        Utf8::Append(utf8, piece.code);
      }
    }
    return DfmValue::MakeUtf8String(std::move(utf8));
  }
  if (wide) {
    std::u16string units;
    for (const Piece& piece : pieces) {
      if (!piece.isCode) {
        for (char c : piece.run) units += Windows1252::ToUnicode(static_cast<unsigned char>(c));
      } else if (piece.code <= 0xFFFF) {
        units += char16_t(piece.code);
      } else {
        // Splits the 20 bits left after subtracting 0x10000 into two units: #128512 (0x1F600)
        // leaves 0xF600, giving 0xD83D and 0xDE00.
        units += char16_t(0xD800 + ((piece.code - 0x10000) >> 10));
        units += char16_t(0xDC00 + ((piece.code - 0x10000) & 0x3FF));
      }
    }
    return DfmValue::MakeWString(std::move(units));
  }
  std::string bytes;
  for (const Piece& piece : pieces) {
    if (piece.isCode)
      bytes += char(piece.code);
    else
      bytes += piece.run;
  }
  return DfmValue::MakeString(std::move(bytes));
}

DfmValue TextParser::ParseSet() {
  Advance();
  std::vector<std::string> elements;
  if (IsSymbol(']')) {
    Advance();
    return DfmValue::MakeSet(std::move(elements));
  }
  for (;;) {
    // Structure words are allowed here, because between brackets an element named "end" can't be
    // taken for the end of an object. After a comma another element is required, so [a,] is
    // refused.
    elements.push_back(ExpectPlainName("um elemento do conjunto", true));
    if (IsSymbol(']')) {
      Advance();
      return DfmValue::MakeSet(std::move(elements));
    }
    ExpectSymbol(',', "',' ou ']' no conjunto");
  }
}

DfmValue TextParser::ParseList(int depth) {
  if (depth + 1 > kMaxNesting) FailAtToken(Nesting());
  Advance();
  std::vector<DfmValue> items;
  while (!IsSymbol(')')) {
    if (tok_.kind == Kind::End) Expected("')' no fim da lista");
    // Items have no separator; each ParseValue stops where its value ends. Since '+' is consumed
    // inside ParseString, ('a' 'b') holds two strings and ('a' + 'b') one.
    items.push_back(ParseValue(depth + 1));
  }
  Advance();
  return DfmValue::MakeList(std::move(items));
}

DfmValue TextParser::ParseBinary() {
  // The hex digits follow the '{' directly: read them here, not as tokens.
  const int line = tok_.line;
  const int column = tok_.column;
  std::string data;
  for (;;) {
    // pos_ stands right after the '{' on entry, as only that one token was lexed. SkipBlanks keeps
    // the line count right across the many lines such data may take.
    SkipBlanks();
    if (AtEnd()) Fail(line, column, "dados binários sem o '}' de fechamento");
    const char c = text_[pos_];
    if (c == '}') {
      ++pos_;
      break;
    }
    if (!IsHexDigit(c)) FailHere("esperado um algarismo hexadecimal ou '}', encontrado " + DescribeChar(c));
    // Both digits of a byte must touch; blanks are allowed only between pairs.
    if (!IsHexDigit(Peek(1))) {
      ++pos_;
      FailHere("esperado o segundo algarismo hexadecimal do byte");
    }
    data += char(HexValue(c) * 16 + HexValue(Peek(1)));
    pos_ += 2;
  }
  // Only now is lexing resumed, with the token after the '}'.
  Advance();
  return DfmValue::MakeBinary(std::move(data));
}

DfmValue TextParser::ParseCollection(int depth) {
  if (depth + 1 > kMaxNesting) FailAtToken(Nesting());
  Advance();
  std::vector<DfmCollectionItem> items;
  for (;;) {
    if (IsSymbol('>')) {
      Advance();
      return DfmValue::MakeCollection(std::move(items));
    }
    if (!IsWord("item")) Expected("'item' ou '>' na coleção");
    Advance();
    DfmCollectionItem item;
    if (IsSymbol('[')) {
      Advance();
      // The order number is optional; without brackets the item keeps the default of
      // DfmCollectionItem.
      item.order = ParseInt32("o número de ordem do item");
      ExpectSymbol(']', "']' após o número de ordem");
    }
    while (!IsWord("end")) {
      if (tok_.kind != Kind::Name) Expected("uma propriedade ou 'end' no item");
      // Values inside an item count one level deeper than the collection, so collections nested
      // through item properties also reach the limit.
      item.properties.push_back(ParseProperty(depth + 1));
    }
    Advance();
    items.push_back(std::move(item));
  }
}

}  // namespace dfm
