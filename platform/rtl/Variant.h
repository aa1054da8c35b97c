#pragma once

// Variant: a value of the automation kinds, as the host passes its parameters.
//
// Value semantics throughout: copying a variant copies its value, an array's
// elements included (deep copy). Scalars live inside the object (no heap).
// Copying, destroying and printing walk nested arrays without recursion, so
// no depth of nesting a host can build exhausts the stack.
//
// Conversion rules (locale-independent; messages name the value's kind and the
// target kind, never the value itself):
//
//   kind        ToAnsiString()                       ToInt32()
//   ----------  -----------------------------------  ------------------------------------
//   Empty       ""                                   0
//   Null        EVariantTypeCastError                EVariantTypeCastError
//   Smallint,   decimal, '-' for negatives           the value
//   Integer,
//   Byte
//   Int64       decimal                              the value; outside 32 bits:
//                                                    EVariantOverflowError
//   Boolean     "True" / "False"                     True -1, False 0 (automation's truth)
//   Single,     shortest text that reads back to     the value when it is a whole number;
//   Double      the same number, '.' as decimal      a fraction, NaN or infinity:
//               point, exponent form "1e+20" where   EVariantTypeCastError (no rounding);
//               shorter; NaN "NAN", "INF", "-INF"    whole but outside 32 bits:
//                                                    EVariantOverflowError
//   Currency    decimal, up to 4 fraction digits,    as Double: whole amounts only,
//               trailing zeros trimmed ("12.5")      range-checked
//   Date        "yyyy-mm-dd" at midnight, else       EVariantTypeCastError
//               "yyyy-mm-dd hh:mm:ss" (rounded to
//               the second); the OLE date counts
//               days from 1899-12-30, the fraction
//               is the time of day (also for
//               negative dates). Outside years
//               0001-9999 or NaN:
//               EVariantTypeCastError
//   String      the text itself                      see "integer text" below
//   OleStr      the text in Windows-1252; a          see "integer text" below
//               character the code page lacks:
//               EVariantTypeCastError (not '?')
//   Array       EVariantTypeCastError                EVariantTypeCastError
//
//   Integer text: optional blanks (space, tab) around, an optional '+' or '-',
//   then one or more ASCII decimal digits; nothing else (no hexadecimal, no
//   fraction, no thousands separator, no other digits). Anything else, the
//   empty text included: EVariantTypeCastError; a number outside 32 bits:
//   EVariantOverflowError.
//
//   operator==(int32_t) compares numerically. It raises EVariantTypeCastError
//   where ToInt32 does for a value that is not a number at all (Null, Date,
//   Array, a text that is no integer text); otherwise it answers exactly and
//   never raises: 2.5 == 2 is false, a value outside 32 bits equals no int32,
//   NaN equals nothing, Empty equals 0, True equals -1.

#include "rtl/AnsiString.h"
#include "rtl/RtlExport.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

// The automation kind codes.
enum TVarType : uint16_t {
  varEmpty = 0x0000,
  varNull = 0x0001,
  varSmallint = 0x0002,  // int16
  varInteger = 0x0003,   // int32
  varSingle = 0x0004,
  varDouble = 0x0005,
  varCurrency = 0x0006,  // int64, scaled by 10 000
  varDate = 0x0007,      // double, OLE date
  varOleStr = 0x0008,    // Unicode text
  varBoolean = 0x000B,
  varVariant = 0x000C,  // element kind of an array of variants only
  varByte = 0x0011,     // uint8
  varInt64 = 0x0014,
  varString = 0x0100,  // 8-bit Windows-1252 text
  varTypeMask = 0x0FFF,
  varArray = 0x2000,  // flag: an array of the masked kind
};

constexpr TVarType operator|(TVarType a, TVarType b) {
  return TVarType(uint16_t(a) | uint16_t(b));
}
constexpr TVarType operator&(TVarType a, TVarType b) {
  return TVarType(uint16_t(a) & uint16_t(b));
}

class RTL_API Variant {
 public:
  Variant() noexcept : type_(varEmpty), int64_(0) {}
  Variant(int32_t value) noexcept : type_(varInteger), integer_(value) {}
  Variant(int16_t value) noexcept : type_(varSmallint), smallint_(value) {}
  Variant(uint8_t value) noexcept : type_(varByte), byte_(value) {}
  Variant(int64_t value) noexcept : type_(varInt64), int64_(value) {}
  // Where long is 32 bits (Windows) it is an Integer, as Delphi's Longint;
  // elsewhere it is int64_t.
  template <typename T>
  requires(std::is_same_v<T, long> && sizeof(long) == sizeof(int32_t)) Variant(T value)
  noexcept : type_(varInteger), integer_(static_cast<int32_t>(value)) {}
  Variant(float value) noexcept : type_(varSingle), single_(value) {}
  Variant(double value) noexcept : type_(varDouble), double_(value) {}
  Variant(bool value) noexcept : type_(varBoolean), boolean_(value) {}
  Variant(const AnsiString& text) : type_(varString), string_(text) {}
  Variant(AnsiString&& text) noexcept : type_(varString), string_(std::move(text)) {}
  // Windows-1252 bytes, as AnsiString takes them.
  Variant(const char* bytes) : type_(varString), string_(bytes) {}
  Variant(const QString& text) : type_(varOleStr), oleStr_(text) {}
  // A pointer would otherwise become a Boolean.
  Variant(std::nullptr_t) = delete;
  Variant(const void*) = delete;

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept { MoveFrom(other); }
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant() {
    if (OwnsStorage()) Release();
  }

  static Variant Null() noexcept;
  static Variant Currency(int64_t scaledBy10000) noexcept;
  static Variant Date(double oleDate) noexcept;
  static Variant OleStr(const QString& text) { return Variant(text); }
  // The kinds that a literal would not pick: 7 is an int32_t, 1.5 a double.
  static Variant FromSmallint(int16_t value) noexcept { return Variant(value); }
  static Variant FromByte(uint8_t value) noexcept { return Variant(value); }
  static Variant FromInt64(int64_t value) noexcept { return Variant(value); }
  static Variant FromSingle(float value) noexcept { return Variant(value); }

  TVarType VarType() const noexcept { return type_; }
  bool IsEmpty() const noexcept { return type_ == varEmpty; }
  bool IsNull() const noexcept { return type_ == varNull; }
  bool IsArray() const noexcept { return (type_ & varArray) != 0; }

  // "Empty", "Null", "Integer", ..., "Array" for any array kind, "Unknown"
  // for a code outside the list above.
  static const char* KindName(TVarType type) noexcept;

  // See the rules above.
  AnsiString ToAnsiString() const;
  int32_t ToInt32() const;
  bool operator==(int32_t value) const;

  // Elements of an array, by the array's own indices (low..high bound).
  // An index outside them, or a value that is no array: EVariantBadIndexError.
  Variant& operator[](int index);
  const Variant& operator[](int index) const;
  int VarArrayLowBound() const;
  int VarArrayHighBound() const;

 private:
  struct ArrayData;
  friend RTL_API Variant VarArrayCreate(int low, int high, TVarType elemType);
  friend RTL_API std::ostream& operator<<(std::ostream& os, const Variant& value);

  bool OwnsStorage() const noexcept { return type_ == varString || type_ == varOleStr || (type_ & varArray); }
  void Release() noexcept;
  // Deep copy and release of an array and every array nested in it.
  static ArrayData* CopyArrays(const ArrayData& source);
  static void FreeArrays(ArrayData* root) noexcept;
  static void PrintScalar(std::ostream& os, const Variant& value);
  // Takes other's value into this (raw) object and leaves other Empty.
  void MoveFrom(Variant& other) noexcept;
  void CopyScalar(const Variant& other) noexcept;
  const ArrayData& Array() const;
  [[noreturn]] void CastError(TVarType target) const;
  [[noreturn]] void OverflowError(TVarType target) const;

  TVarType type_;
  union {
    int16_t smallint_;
    int32_t integer_;
    uint8_t byte_;
    int64_t int64_;  // Int64 and Currency
    float single_;
    double double_;  // Double and Date
    bool boolean_;
    AnsiString string_;
    QString oleStr_;
    ArrayData* array_;
  };
};

// A one-dimensional array of "high - low + 1" Empty elements, indices low..high
// (high = low - 1 gives an empty array). Only varVariant elements are made;
// another element kind, or high below low - 1, raises EVariantError.
RTL_API Variant VarArrayCreate(int low, int high, TVarType elemType);
// Bounds of dimension "dim" (only 1 exists); EVariantBadIndexError otherwise,
// or when the value is no array.
RTL_API int VarArrayLowBound(const Variant& value, int dim);
RTL_API int VarArrayHighBound(const Variant& value, int dim);

// Kind and value, e.g. Integer(5), String("ab"), Array[0..1]{Empty, Null}.
RTL_API std::ostream& operator<<(std::ostream& os, const Variant& value);
