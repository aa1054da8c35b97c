/*
 * Stores one value of a kind chosen at run time: type_ says which of the overlapping members is
 * live, and construction, copying, moving and release all branch on it. Strings and arrays own
 * memory, and copying an array copies everything nested in it. Conversions return a value or end
 * in CastError or OverflowError, so a caller never gets a silently altered number. Copying,
 * freeing and printing nested arrays use explicit lists instead of recursion, so deep nesting does
 * not use up the call stack.
 */
#include "rtl/Variant.h"

#include "rtl/EVariantBadIndexError.h"
#include "rtl/EVariantError.h"
#include "rtl/EVariantOverflowError.h"
#include "rtl/EVariantTypeCastError.h"
#include "rtl/IntegerText.h"

#include <QDate>

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>
#include <vector>

// items[0] is the element at index low, and the high bound is not stored but worked out from the
// size: low 1 with three items spans 1 to 3. One variant owns each array, which is why copies are
// deep.
struct Variant::ArrayData {
  int low = 0;
  std::vector<Variant> items;
  ArrayData* nextToFree = nullptr;  // FreeArrays' own list, so it needs no memory
};

namespace {

// The lead may hold accented letters and so goes through FromUtf8; the remaining pieces are plain
// ASCII and need no mapping.
AnsiString KindMessage(const char* lead, TVarType from, TVarType to) {
  return AnsiString::FromUtf8(lead) + "variante do tipo (" + Variant::KindName(from) + ") para o tipo (" +
         Variant::KindName(to) + ")";
}

AnsiString FloatText(double value, bool single) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[32];
  // to_chars writes the shortest text that reads back as the same value. A single must be
  // formatted as float: 0.1f widened to double would print as 0.10000000149011612 instead of 0.1.
  const auto end = single ? std::to_chars(buffer, buffer + sizeof buffer, float(value)).ptr
                          : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return AnsiString(buffer, std::size_t(end - buffer));
}

// The amount is an integer count of ten-thousandths, so the text is exact: -12500 gives -1.25 and
// 20000 gives 2.
AnsiString CurrencyText(int64_t scaled) {
  // Magnitude in unsigned arithmetic, so the most negative amount is safe.
  const bool negative = scaled < 0;
  const uint64_t magnitude = negative ? 0 - uint64_t(scaled) : uint64_t(scaled);
  char buffer[32];
  char* p = buffer;
  if (negative) *p++ = '-';
  p = std::to_chars(p, buffer + sizeof buffer, magnitude / 10000).ptr;
  uint64_t fraction = magnitude % 10000;
  if (fraction != 0) {
    // Trailing zeros are dropped but leading ones must stay. For 10050 the fraction 50 shrinks to
    // 5 with three digits left, and filling from the right writes 005, giving 1.005.
    int digits = 4;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    *p++ = '.';
    for (int i = digits - 1; i >= 0; --i) {
      p[i] = char('0' + fraction % 10);
      fraction /= 10;
    }
    p += digits;
  }
  return AnsiString(buffer, std::size_t(p - buffer));
}

// Writes exactly width digits, padded with zeros, and moves p past them. The value must not be
// negative, and digits beyond the width are lost.
void PutDigits(char*& p, int64_t value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    p[i] = char('0' + value % 10);
    value /= 10;
  }
  p += width;
}

// False when the date lies outside years 1 to 9999 (or is NaN).
bool DateText(double oleDate, AnsiString& text) {
  // 0001-01-01 and 10000-01-01 as OLE dates; the check up front keeps the
  // arithmetic below inside 64 bits, the year check after rounding is exact.
  if (!(oleDate > -693594.0 && oleDate < 2958466.0)) return false;
  // Truncating toward zero separates day and time for negative dates too: -1.25 is day -1 plus a
  // quarter day, 1899-12-29 06:00:00.
  const double whole = std::trunc(oleDate);
  int64_t dayNumber = int64_t(whole);
  // The time of day is the fraction's magnitude, for dates before 1899-12-30 too.
  int64_t seconds = std::llround(std::fabs(oleDate - whole) * 86400.0);
  // Rounding to whole seconds can reach a full day: 0.999999 of a day rounds to 86400, which must
  // become midnight of the next day rather than 24:00:00.
  if (seconds == 86400) {
    ++dayNumber;
    seconds = 0;
  }
  // Day 0 is 1899-12-30; QDate counts in the proleptic Gregorian calendar.
  const QDate date = QDate(1899, 12, 30).addDays(dayNumber);
  const int year = date.year(), month = date.month(), day = date.day();
  // Rounding up in the last half second of 9999-12-31 lands in year 10000, which would not fit the
  // four digits.
  if (year < 1 || year > 9999) return false;
  // The longest text, date and time together, takes 19 characters.
  char buffer[20];
  char* p = buffer;
  PutDigits(p, year, 4);
  *p++ = '-';
  PutDigits(p, month, 2);
  *p++ = '-';
  PutDigits(p, day, 2);
  // A time of exactly midnight is left out, so a pure date prints as the date alone.
  if (seconds != 0) {
    *p++ = ' ';
    PutDigits(p, seconds / 3600, 2);
    *p++ = ':';
    PutDigits(p, seconds / 60 % 60, 2);
    *p++ = ':';
    PutDigits(p, seconds % 60, 2);
  }
  text = AnsiString(buffer, std::size_t(p - buffer));
  return true;
}

// A whole-number double inside 32 bits; false for fractions, NaN and infinities.
enum class Whole { Ok, NotWhole, OutOfRange };

Whole WholeInt32(double value, int32_t& out) {
  // NaN and infinities count as not whole, so they end in a cast error rather than an overflow.
  if (!std::isfinite(value) || std::trunc(value) != value) return Whole::NotWhole;
  // Both limits are exact as doubles, and the test must come before the cast, which is undefined
  // for values outside the range.
  if (value < -2147483648.0 || value > 2147483647.0) return Whole::OutOfRange;
  out = int32_t(value);
  return Whole::Ok;
}

}  // namespace

// The string members are built with placement new because no object lives there yet. If copying
// one throws, the constructor never completes, so no destructor runs on the half-made variant.
Variant::Variant(const Variant& other) : type_(other.type_), int64_(0) {
  switch (type_) {
    case varString: new (&string_) AnsiString(other.string_); break;
    case varOleStr: new (&oleStr_) QString(other.oleStr_); break;
    default:
      if (IsArray())
        array_ = CopyArrays(*other.array_);
      else
        CopyScalar(other);
      break;
  }
}

// Every scalar member fits in the first eight bytes; copying them as bytes
// needs no switch and never reads a member that is not the active one.
void Variant::CopyScalar(const Variant& other) noexcept {
  std::memcpy(&int64_, &other.int64_, sizeof int64_);
}

// Overwrites this variant without freeing anything, so it must not own a string or an array at the
// time of the call. Afterwards other is Empty and owns nothing.
void Variant::MoveFrom(Variant& other) noexcept {
  type_ = other.type_;
  switch (type_) {
    case varString:
      new (&string_) AnsiString(std::move(other.string_));
      // A moved-from string is still a live object. It has to be destroyed here, because once the
      // type is Empty nothing would do it later.
      other.string_.~AnsiString();
      break;
    case varOleStr:
      new (&oleStr_) QString(std::move(other.oleStr_));
      other.oleStr_.~QString();
      break;
    default:
      if (IsArray())
        array_ = other.array_;
      else
        CopyScalar(other);
      break;
  }
  other.type_ = varEmpty;
  other.int64_ = 0;
}

// Both assignments first secure the new value, then drop the old one, so that
// assigning an element of this variant's own array to it is safe.
Variant& Variant::operator=(const Variant& other) {
  // The copy is complete before this variant changes, so a copy that throws leaves the old value
  // in place.
  if (this != &other) *this = Variant(other);
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    // old keeps the previous value alive until the end of the block. In v = std::move(v[0]) the
    // source lies inside that value's array, so it must be emptied by MoveFrom before the array is
    // freed.
    Variant old(std::move(*this));
    MoveFrom(other);
  }
  return *this;
}

// Call this only for a String, an OleStr or an array. The last branch takes every other kind for
// an array and would follow a number as a pointer.
void Variant::Release() noexcept {
  if (type_ == varString)
    string_.~AnsiString();
  else if (type_ == varOleStr)
    oleStr_.~QString();
  else
    FreeArrays(array_);
  type_ = varEmpty;
  int64_ = 0;
}

// Level by level from a list of arrays still to copy: each copy is whole (its
// nested arrays present, though still empty) at every step, so a failure
// frees what was made.
Variant::ArrayData* Variant::CopyArrays(const ArrayData& source) {
  struct Pending {
    const ArrayData* from;
    ArrayData* to;
  };
  auto* root = new ArrayData;
  try {
    std::vector<Pending> pending{{&source, root}};
    while (!pending.empty()) {
      // The entry is copied out before pop_back destroys it.
      const auto [from, to] = pending.back();
      pending.pop_back();
      to->low = from->low;
      // Resizing fills the copy with Empty variants, so it can be freed at any point. The size is
      // set once, so references to its items stay valid.
      to->items.resize(from->items.size());
      for (std::size_t i = 0; i < from->items.size(); ++i) {
        const Variant& item = from->items[i];
        if (!item.IsArray()) {
          to->items[i] = item;
          continue;
        }
        Variant& copy = to->items[i];
        // The order matters for cleanup. If new throws, the item is still Empty; once the type is
        // set, the new array can be reached from root, so a throwing push_back does not leak it.
        copy.array_ = new ArrayData;
        copy.type_ = item.type_;
        pending.push_back({item.array_, copy.array_});
      }
    }
  } catch (...) {
    FreeArrays(root);
    throw;
  }
  return root;
}

// Detaches each nested array onto a list before its parent goes, so every
// array is deleted holding no array.
void Variant::FreeArrays(ArrayData* root) noexcept {
  // root must not be null. Arrays waiting to be freed are chained through their own nextToFree,
  // which allows this to run during cleanup after a failed allocation.
  ArrayData* pending = root;
  root->nextToFree = nullptr;
  while (pending) {
    ArrayData* a = pending;
    // The link is read first, since a is deleted at the end of the pass.
    pending = a->nextToFree;
    for (Variant& item : a->items) {
      if (!item.IsArray()) continue;
      item.array_->nextToFree = pending;
      pending = item.array_;
      // Marking the item Empty stops the deletion of its parent from freeing the nested array a
      // second time.
      item.type_ = varEmpty;
      item.int64_ = 0;
    }
    delete a;
  }
}

Variant Variant::Null() noexcept {
  Variant v;
  v.type_ = varNull;
  return v;
}

// Currency shares the int64_ member with Int64, so only the type changes after construction. The
// caller passes the scaled amount: 12500 stands for 1.25.
Variant Variant::Currency(int64_t scaledBy10000) noexcept {
  Variant v(scaledBy10000);
  v.type_ = varCurrency;
  return v;
}

Variant Variant::Date(double oleDate) noexcept {
  Variant v(oleDate);
  v.type_ = varDate;
  return v;
}

const char* Variant::KindName(TVarType type) noexcept {
  // The flag is tested first because an array's type also carries its element kind, as in varArray
  // | varVariant.
  if (type & varArray) return "Array";
  switch (type) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varSmallint: return "Smallint";
    case varInteger: return "Integer";
    case varSingle: return "Single";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case varOleStr: return "OleStr";
    case varBoolean: return "Boolean";
    case varVariant: return "Variant";
    case varByte: return "Byte";
    case varInt64: return "Int64";
    case varString: return "String";
    default: return "Unknown";
  }
}

// Always throws, so a conversion can end with this call and needs no return value after it.
void Variant::CastError(TVarType target) const {
  throw EVariantTypeCastError(KindMessage("Não foi possível converter ", type_, target));
}

void Variant::OverflowError(TVarType target) const {
  throw EVariantOverflowError(KindMessage("Estouro ao converter ", type_, target));
}

AnsiString Variant::ToAnsiString() const {
  char buffer[24];
  switch (type_) {
    case varEmpty: return AnsiString();
    case varSmallint: return AnsiString(buffer, std::size_t(IntegerText::Format(smallint_, buffer)));
    case varInteger: return AnsiString(buffer, std::size_t(IntegerText::Format(integer_, buffer)));
    case varByte: return AnsiString(buffer, std::size_t(IntegerText::Format(byte_, buffer)));
    case varInt64: return AnsiString(buffer, std::size_t(IntegerText::Format(int64_, buffer)));
    case varBoolean: return boolean_ ? "True" : "False";
    case varSingle: return FloatText(single_, true);
    case varDouble: return FloatText(double_, false);
    case varCurrency: return CurrencyText(int64_);
    case varDate: {
      AnsiString text;
      // A date outside the printable years leaves the switch and raises the cast error instead of
      // giving a made-up text.
      if (DateText(double_, text)) return text;
      break;
    }
    case varString: return string_;
    case varOleStr: {
      AnsiString text;
      // A character without a Windows-1252 byte makes the conversion fail rather than turn into
      // '?', so no text is lost unnoticed.
      if (AnsiString::TryFromUnicode(oleStr_, text)) return text;
      break;
    }
    default: break;  // Null, arrays
  }
  CastError(varString);
}

// Most numeric kinds are settled inside the switch, while the text kinds only record a parse
// outcome that is judged below it. Null, arrays and dates, even whole-day ones, keep the initial
// Invalid and raise the cast error.
int32_t Variant::ToInt32() const {
  int32_t value = 0;
  IntegerText::Outcome outcome = IntegerText::Outcome::Invalid;
  switch (type_) {
    case varEmpty: return 0;
    case varSmallint: return smallint_;
    case varInteger: return integer_;
    case varByte: return byte_;
    // True is -1, not 1, and operator== follows the same rule.
    case varBoolean: return boolean_ ? -1 : 0;
    case varInt64:
      if (int64_ < INT32_MIN || int64_ > INT32_MAX) OverflowError(varInteger);
      return int32_t(int64_);
    case varSingle:
    case varDouble:
      switch (WholeInt32(type_ == varSingle ? double(single_) : double_, value)) {
        case Whole::Ok: return value;
        // OverflowError throws, so control does not run on into the next case.
        case Whole::OutOfRange: OverflowError(varInteger);
        case Whole::NotWhole: CastError(varInteger);
      }
      break;
    case varCurrency:
      // Fractions are refused, not rounded: 25000, which is 2.5, raises a cast error, while 20000
      // gives 2. This check comes before the range check, so a large amount with a fraction is
      // also a cast error.
      if (int64_ % 10000 != 0) CastError(varInteger);
      if (int64_ / 10000 < INT32_MIN || int64_ / 10000 > INT32_MAX) OverflowError(varInteger);
      return int32_t(int64_ / 10000);
    case varString: outcome = IntegerText::Parse(string_.bytes(), value); break;
    case varOleStr:
      outcome = IntegerText::Parse(
          std::u16string_view(reinterpret_cast<const char16_t*>(oleStr_.utf16()), std::size_t(oleStr_.size())), value);
      break;
    default: break;  // Null, Date, arrays
  }
  if (outcome == IntegerText::Outcome::Ok) return value;
  if (outcome == IntegerText::Outcome::Overflow) OverflowError(varInteger);
  CastError(varInteger);
}

// Numbers that no int32 can equal compare as false instead of raising: a Double of 2.5 or an Int64
// beyond 32 bits. Empty equals 0, as in ToInt32, but Null, dates and arrays raise the cast error.
bool Variant::operator==(int32_t value) const {
  switch (type_) {
    case varEmpty: return value == 0;
    case varSmallint: return smallint_ == value;
    case varInteger: return integer_ == value;
    case varByte: return byte_ == value;
    case varInt64: return int64_ == value;
    case varBoolean: return (boolean_ ? -1 : 0) == value;
    case varSingle: return double(single_) == double(value);
    case varDouble: return double_ == double(value);
    // The int32 is scaled up instead of the amount down, so fractions are not cut off: 25000
    // differs from both 20000 and 30000. The product fits easily in 64 bits.
    case varCurrency: return int64_ == int64_t(value) * 10000;
    case varString:
    // Only overflow is caught. Text that is no integer at all, such as "abc", still raises the
    // cast error to the caller.
    case varOleStr: try { return ToInt32() == value;
      } catch (const EVariantOverflowError&) {
        return false;  // a number, but none that an int32 equals
      }
    default: break;  // Null, Date, arrays
  }
  CastError(varInteger);
}

// Every element or bound access passes through here, so array_ is not followed unless the variant
// really holds an array.
const Variant::ArrayData& Variant::Array() const {
  if (!IsArray())
    throw EVariantBadIndexError(AnsiString("A variante do tipo (") + KindName(type_) +
                                AnsiString::FromUtf8(") não é uma matriz"));
  return *array_;
}

const Variant& Variant::operator[](int index) const {
  const ArrayData& a = Array();
  // The subtraction is done in 64 bits because index and low may lie at opposite ends of the int
  // range. With bounds 1 to 3, index 1 gives offset 0 and index 4 gives 3, which is refused.
  const int64_t offset = int64_t(index) - a.low;
  if (offset < 0 || offset >= int64_t(a.items.size()))
    throw EVariantBadIndexError(AnsiString::FromUtf8("Índice fora dos limites da matriz variante"));
  return a.items[std::size_t(offset)];
}

Variant& Variant::operator[](int index) {
  // Reuses the checked const access. Casting const away is allowed because the array's elements
  // are not const objects.
  return const_cast<Variant&>(std::as_const(*this)[index]);
}

int Variant::VarArrayLowBound() const {
  return Array().low;
}

int Variant::VarArrayHighBound() const {
  const ArrayData& a = Array();
  // An empty array reports a high bound one below its low bound, so a loop from low to high does
  // not run.
  return int(int64_t(a.low) + int64_t(a.items.size()) - 1);
}

Variant VarArrayCreate(int low, int high, TVarType elemType) {
  if (elemType != varVariant)
    throw EVariantError(AnsiString::FromUtf8("Matriz variante de elementos do tipo (") + Variant::KindName(elemType) +
                        AnsiString::FromUtf8(") não é suportada"));
  // Counted in 64 bits, since the full int range has 2^32 elements. Bounds 0 and -1 give 0, a
  // valid empty array; 0 and -2 give -1 and are refused.
  const int64_t count = int64_t(high) - low + 1;
  if (count < 0) throw EVariantError(AnsiString::FromUtf8("Limites inválidos para matriz variante"));
  auto data = new Variant::ArrayData;
  data->low = low;
  try {
    data->items.resize(std::size_t(count));
  } catch (const std::exception&) {
    delete data;
    throw EVariantError(AnsiString::FromUtf8("Memória insuficiente para a matriz variante"));
  }
  Variant v;
  v.type_ = varArray | varVariant;
  // From here v owns data, and nothing between the resize and this point can throw and leak it.
  v.array_ = data;
  return v;
}

int VarArrayLowBound(const Variant& value, int dim) {
  // Arrays have a single dimension; an array inside an element is a separate value with its own
  // bounds. The dimension is checked before the value is looked at.
  if (dim != 1) throw EVariantBadIndexError(AnsiString::FromUtf8("Dimensão inexistente na matriz variante"));
  return value.VarArrayLowBound();
}

int VarArrayHighBound(const Variant& value, int dim) {
  if (dim != 1) throw EVariantBadIndexError(AnsiString::FromUtf8("Dimensão inexistente na matriz variante"));
  return value.VarArrayHighBound();
}

// Not for arrays: they would reach the default branch, where ToAnsiString raises a cast error.
void Variant::PrintScalar(std::ostream& os, const Variant& value) {
  os << Variant::KindName(value.type_);
  switch (value.type_) {
    case varEmpty:
    case varNull: return;
    case varOleStr: os << "(\"" << value.oleStr_.toStdString() << "\")"; return;
    case varDate: {
      AnsiString text;
      // A date without a printable form falls back to its raw number, so printing it does not
      // raise.
      if (!DateText(value.double_, text)) text = FloatText(value.double_, false);
      os << '(' << text.bytes() << ')';
      return;
    }
    case varString: os << '(' << value.string_ << ')'; return;
    default:
      // Numbers and Booleans: plain ASCII.
      os << '(' << value.ToAnsiString().bytes() << ')';
      return;
  }
}

// Nested arrays from a list of open ones, innermost last.
std::ostream& operator<<(std::ostream& os, const Variant& value) {
  // An array of the Integer 5 and a Null prints as Array[0..1]{Integer(5), Null}.
  if (!value.IsArray()) {
    Variant::PrintScalar(os, value);
    return os;
  }
  struct Open {
    const Variant::ArrayData* array;
    std::size_t next;
  };
  std::vector<Open> open;
  auto begin = [&](const Variant& array) {
    os << "Array[" << array.array_->low << ".." << array.VarArrayHighBound() << "]{";
    open.push_back({array.array_, 0});
  };
  begin(value);
  while (!open.empty()) {
    Open& top = open.back();
    // This also closes an empty array right after its opening brace, giving Array[0..-1]{}.
    if (top.next == top.array->items.size()) {
      os << '}';
      open.pop_back();
      continue;
    }
    const Variant& item = top.array->items[top.next];
    // The position moves on before a nested array is opened, so that printing resumes at the
    // following element once the nested one is closed.
    if (top.next++ != 0) os << ", ";
    if (item.IsArray())
      begin(item);  // top is not used after this: the list may move
    else
      Variant::PrintScalar(os, item);
  }
  return os;
}
