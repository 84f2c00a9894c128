// The runtime's number, text and time rules, kept in one place so that every
// handler converts the same way.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// A value with a null flag beside it. Arithmetic on a null operand gives null;
// a test on a null value counts as not true; the value of a null number is 0.
template <class T>
struct Nullable {
  T value{};
  bool null = false;

  Nullable() = default;
  Nullable(T v) : value(std::move(v)) {}  // NOLINT: a plain value converts silently
  static Nullable Null() {
    Nullable n;
    n.null = true;
    return n;
  }
  bool IsNull() const { return null; }
  friend bool operator==(const Nullable&, const Nullable&) = default;
};

using NInteger = Nullable<std::int16_t>;
using NLong = Nullable<std::int32_t>;
using NDouble = Nullable<double>;
using NString = Nullable<std::string>;

template <class T>
void SetNull(Nullable<T>& v) {
  v = Nullable<T>::Null();
}
template <class T>
bool IsNull(const Nullable<T>& v) {
  return v.null;
}
// A test on a nullable boolean: null counts as false.
inline bool IsTrue(const Nullable<bool>& b) { return !b.null && b.value; }

// The overflow marker: a double result, or a number read from a grid cell,
// equal to it is the runtime error numeric overflow.
inline const double kOverflowMarker = std::bit_cast<double>(0x7FEFFFFFFFFFFFFBull);
// Gives v, or throws RuntimeError(NumericOverflow) when v is the marker.
double CheckOverflow(double v);

// Storing into a 16-bit integer: a 32-bit whole number keeps its low 16 bits
// (40000 gives -25536).
std::int16_t ToInteger(std::int32_t v);
// A double is truncated toward zero, then keeps the low 16 bits; a double
// outside the 32-bit signed range (or NaN) gives 0.
std::int16_t ToInteger(double v);
// Storing a double into a 32-bit integer: truncated toward zero; outside the
// 32-bit signed range (or NaN) gives 0.
std::int32_t ToLong(double v);
NInteger ToInteger(const NDouble& v);
NLong ToLong(const NDouble& v);

// Arithmetic under the null rule: a null operand gives a null result.
// Whole numbers are formed in 32-bit signed arithmetic within an expression:
// 16-bit values widen exactly, and sums, differences and products wrap modulo
// 2^32 with no overflow test.
NLong ToLong(const NInteger& v);
NLong operator+(const NLong& a, const NLong& b);
NLong operator-(const NLong& a, const NLong& b);
NLong operator*(const NLong& a, const NLong& b);
// Storing a 32-bit whole number into a 16-bit integer keeps its low 16 bits.
NInteger ToInteger(const NLong& v);
// Doubles: each result is rounded to a double; a non-null result equal to
// the overflow marker is the runtime error numeric overflow.
NDouble ToDouble(const NLong& v);
NDouble operator+(const NDouble& a, const NDouble& b);
NDouble operator-(const NDouble& a, const NDouble& b);
NDouble operator*(const NDouble& a, const NDouble& b);
// Every division is done in doubles. The divisor is tested first, on its
// value alone (a null divisor counts as 0): 0 is the runtime error division
// by zero. Otherwise the quotient is null when an operand is null.
NDouble operator/(const NDouble& a, const NDouble& b);
// The divisor test alone, for a division done elsewhere: throws
// RuntimeError(DivisionByZero) when the divisor's value is 0 or it is null.
void CheckDivisor(const NDouble& divisor);
// A comparison: null when either side is null, so that IsTrue counts it false.
Nullable<bool> Equal(const NLong& a, const NLong& b);
Nullable<bool> Equal(const NDouble& a, const NDouble& b);
// Texts are compared as whole texts, character for character.
Nullable<bool> Equal(const NString& a, const NString& b);
// Joining texts: null when either text is null.
NString operator+(const NString& a, const NString& b);

// The whole-number function: rounds toward minus infinity and gives 0 for a
// value outside -32768.0 to 32767.0 (both ends included).
std::int16_t Int(double v);

// Decimal digits, a minus sign only when negative, no blanks.
std::string String(long long n);
// A double shows as its shortest decimal form ("2", "2.5", "-0.25").
std::string String(double d);
// String of a null number is null.
NString String(const NDouble& d);
NString String(const NLong& n);

// Text to a 16- or 32-bit integer: optional blanks, an optional sign, digits,
// optional blanks. Anything else, or a number outside the type's range, gives 0.
std::int16_t Integer(std::string_view text);
std::int32_t Long(std::string_view text);
inline std::int16_t Integer(const std::string& text) { return Integer(std::string_view(text)); }
inline std::int16_t Integer(const char* text) { return Integer(std::string_view(text)); }
inline std::int32_t Long(const std::string& text) { return Long(std::string_view(text)); }
inline std::int32_t Long(const char* text) { return Long(std::string_view(text)); }
NInteger Integer(const NString& text);
NLong Long(const NString& text);

// Drops blanks (character 32) at both ends.
std::string Trim(std::string_view text);
// The first n bytes; all of it when n is beyond the end; empty for n <= 0.
std::string Left(std::string_view text, long n);
// From byte start (1-based) to the end, or length bytes from it; the empty text
// when start is beyond the end or length <= 0.
std::string Mid(std::string_view text, long start);
std::string Mid(std::string_view text, long start, long length);

// Length of a UTF-8 text in GBK bytes ("＋" counts 2, "1" counts 1);
// -1 when the text has a character that GBK cannot encode.
long GbkLength(std::string_view utf8);

// A time of day without a date, to the microsecond.
struct Time {
  std::int32_t seconds = 0;       // 0 .. 86399
  std::int32_t microseconds = 0;  // 0 .. 999999
  bool null = false;
  friend bool operator==(const Time&, const Time&) = default;
};
Time MakeTime(int hour, int minute, int second, int microsecond = 0);
// Signed whole seconds from t1 to t2 (fractions of a second ignored);
// null when either argument is null.
NLong SecondsAfter(const Time& t1, const Time& t2);
// Whole seconds that passed on the clock from t1 to t2, 0 .. 86399: a t2
// earlier in the day than t1 is read on the next day, so a test that runs past
// midnight never gives a negative time. Null when either argument is null.
NLong ElapsedSeconds(const Time& t1, const Time& t2);

}  // namespace rt
