/*
 * Applies the runtime's value rules. Null flows through arithmetic and comparison by one shared
 * helper, whole numbers wrap in 32 bits, and double results are checked against the overflow
 * marker. Text converts to and from numbers by strict parsing, and the text helpers count bytes.
 * GBK length goes through an iconv converter kept per thread, and time helpers measure seconds
 * within one day.
 */
#include "values.h"

#include "errors.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace rt {

double CheckOverflow(double v) {
  // Only a value equal to the marker counts; infinities and other large values pass through.
  if (v == kOverflowMarker) throw RuntimeError(ErrorKind::NumericOverflow, "numeric overflow");
  return v;
}

std::int16_t ToInteger(std::int32_t v) {
  // Masking in unsigned form and casting to int16 wraps as two's complement: 65536 gives 0, -1
  // gives -1, 32768 gives -32768.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFFu));
}

std::int32_t ToLong(double v) {
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  // The range test runs on the truncated value, so the cast never sees a value int32 cannot hold:
  // -2.7 gives -2, 3e9 gives 0.
  if (t < -2147483648.0 || t > 2147483647.0) return 0;
  return static_cast<std::int32_t>(t);
}

std::int16_t ToInteger(double v) { return ToInteger(ToLong(v)); }

NInteger ToInteger(const NDouble& v) { return v.null ? NInteger::Null() : NInteger(ToInteger(v.value)); }
NLong ToLong(const NDouble& v) { return v.null ? NLong::Null() : NLong(ToLong(v.value)); }

NLong ToLong(const NInteger& v) { return v.null ? NLong::Null() : NLong(v.value); }

namespace {

template <class T, class F>
Nullable<T> Both(const Nullable<T>& a, const Nullable<T>& b, F f) {
  // Null is tested before f runs, so a null operand never reaches the operation or its overflow
  // check.
  if (a.null || b.null) return Nullable<T>::Null();
  return Nullable<T>(f(a.value, b.value));
}

// 32-bit arithmetic that wraps instead of overflowing.
std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

NLong operator+(const NLong& a, const NLong& b) {
  return Both(a, b, [](std::int32_t x, std::int32_t y) { return Wrap(std::uint32_t(x) + std::uint32_t(y)); });
}
NLong operator-(const NLong& a, const NLong& b) {
  return Both(a, b, [](std::int32_t x, std::int32_t y) { return Wrap(std::uint32_t(x) - std::uint32_t(y)); });
}
NLong operator*(const NLong& a, const NLong& b) {
  return Both(a, b, [](std::int32_t x, std::int32_t y) { return Wrap(std::uint32_t(x) * std::uint32_t(y)); });
}

NInteger ToInteger(const NLong& v) { return v.null ? NInteger::Null() : NInteger(ToInteger(v.value)); }

NDouble ToDouble(const NLong& v) { return v.null ? NDouble::Null() : NDouble(static_cast<double>(v.value)); }

NDouble operator+(const NDouble& a, const NDouble& b) {
  return Both(a, b, [](double x, double y) { return CheckOverflow(x + y); });
}
NDouble operator-(const NDouble& a, const NDouble& b) {
  return Both(a, b, [](double x, double y) { return CheckOverflow(x - y); });
}
NDouble operator*(const NDouble& a, const NDouble& b) {
  return Both(a, b, [](double x, double y) { return CheckOverflow(x * y); });
}
void CheckDivisor(const NDouble& divisor) {
  if (divisor.null || divisor.value == 0) throw RuntimeError(ErrorKind::DivisionByZero, "division by zero");
}

NDouble operator/(const NDouble& a, const NDouble& b) {
  // The divisor test comes before the null rule, so 5 / null throws instead of giving null.
  CheckDivisor(b);
  return Both(a, b, [](double x, double y) { return CheckOverflow(x / y); });
}

Nullable<bool> Equal(const NLong& a, const NLong& b) {
  return a.null || b.null ? Nullable<bool>::Null() : Nullable<bool>(a.value == b.value);
}
Nullable<bool> Equal(const NDouble& a, const NDouble& b) {
  return a.null || b.null ? Nullable<bool>::Null() : Nullable<bool>(a.value == b.value);
}
Nullable<bool> Equal(const NString& a, const NString& b) {
  return a.null || b.null ? Nullable<bool>::Null() : Nullable<bool>(a.value == b.value);
}

NString operator+(const NString& a, const NString& b) {
  return Both(a, b, [](const std::string& x, const std::string& y) { return x + y; });
}

std::int16_t Int(double v) {
  // A negated range test, so NaN, which fails every comparison, lands on 0; floor then takes -1.5
  // to -2.
  if (!(v >= -32768.0 && v <= 32767.0)) return 0;  // NaN falls here too
  return static_cast<std::int16_t>(std::floor(v));
}

std::string String(long long n) { return std::to_string(n); }

std::string String(double d) {
  // Whole values below 1e15 take the integer path. Any other value tries precisions from 1 upward
  // and keeps the first that reads back as the same double: 2.5 gives "2" at precision 1, which
  // fails, and stops at "2.5".
  if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[32];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  return buf;
}

NString String(const NDouble& d) { return d.null ? NString::Null() : NString(String(d.value)); }
NString String(const NLong& n) { return n.null ? NString::Null() : NString(String(static_cast<long long>(n.value))); }

namespace {

// Whole decimal number with optional blanks and sign; false for anything else.
bool ParseWhole(std::string_view text, long long& out) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  bool negative = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // Eighteen digits at most keep the value inside long long. The digit test rejects a second sign,
  // so "--5" fails, and it rejects a lone sign.
  if (t.empty() || t.size() > 18 || t.front() < '0' || t.front() > '9') return false;
  long long v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The parse must consume the whole trimmed text, so "12a" and "1 2" give false.
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  out = negative ? -v : v;
  return true;
}

}  // namespace

std::int16_t Integer(std::string_view text) {
  long long v = 0;
  // Out-of-range values give 0 rather than wrapping: "40000" gives 0.
  if (!ParseWhole(text, v) || v < -32768 || v > 32767) return 0;
  return static_cast<std::int16_t>(v);
}

std::int32_t Long(std::string_view text) {
  long long v = 0;
  if (!ParseWhole(text, v) || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(v);
}

NInteger Integer(const NString& text) { return text.null ? NInteger::Null() : NInteger(Integer(text.value)); }
NLong Long(const NString& text) { return text.null ? NLong::Null() : NLong(Long(text.value)); }

std::string Trim(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  // Some non-blank exists here, so e is at least b.
  return std::string(text.substr(b, e - b + 1));
}

std::string Left(std::string_view text, long n) {
  if (n <= 0) return {};
  // substr clamps the count, so an n beyond the end gives the whole text.
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string Mid(std::string_view text, long start) {
  // A start equal to the size still gives the last byte.
  if (start < 1 || static_cast<std::size_t>(start) > text.size()) return {};
  return std::string(text.substr(static_cast<std::size_t>(start - 1)));
}

std::string Mid(std::string_view text, long start, long length) {
  if (length <= 0) return {};
  // Mid cuts at start, then Left caps the length: Mid("abcdef", 2, 3) gives "bcd".
  return Left(Mid(text, start), length);
}

namespace {

// One converter per thread, opened on first use: opening one costs far more
// than a conversion.
class GbkConverter {
 public:
  // When the conversion cannot be opened, iconv_open gives (iconv_t)-1, which ok() reports and the
  // destructor skips.
  GbkConverter() : cd_(iconv_open("GBK", "UTF-8")) {}
  ~GbkConverter() {
    if (ok()) iconv_close(cd_);
  }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  long Length(std::string_view utf8) {
    // Resetting first stops shift state left by an earlier failed call from changing this count.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    long total = 0;
    char* in = const_cast<char*>(utf8.data());
    std::size_t in_left = utf8.size();
    char buf[256];
    while (in_left > 0) {
      char* out = buf;
      std::size_t out_left = sizeof buf;
      std::size_t r = iconv(cd_, &in, &in_left, &out, &out_left);
      // Bytes written are counted before the error test. A full buffer (E2BIG) is just counted and
      // the loop continues; any other error, such as an unencodable character, gives -1.
      total += static_cast<long>(sizeof buf - out_left);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return -1;
    }
    return total;
  }

 private:
  iconv_t cd_;
};

}  // namespace

long GbkLength(std::string_view utf8) {
  bool ascii = true;
  // ASCII bytes are single bytes in GBK, so a pure-ASCII text's length is its byte count and needs
  // no converter.
  for (char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return static_cast<long>(utf8.size());
  // Each thread gets its own converter, since the iconv descriptor carries conversion state.
  thread_local GbkConverter converter;
  return converter.ok() ? converter.Length(utf8) : -1;
}

Time MakeTime(int hour, int minute, int second, int microsecond) {
  Time t;
  // No range check is made; 8:00:00 gives 28800.
  t.seconds = hour * 3600 + minute * 60 + second;
  t.microseconds = microsecond;
  return t;
}

NLong SecondsAfter(const Time& t1, const Time& t2) {
  if (t1.null || t2.null) return NLong::Null();
  // Microseconds are ignored, so 10:00:00.9 to 10:00:01.0 counts 1 second.
  return NLong(t2.seconds - t1.seconds);
}

NLong ElapsedSeconds(const Time& t1, const Time& t2) {
  NLong s = SecondsAfter(t1, t2);
  if (s.null) return s;
  constexpr std::int32_t kDay = 86400;
  // The C++ remainder keeps the sign, so a day is added before the second modulo: from 86200 to
  // 100 gives -86100, then 300.
  return NLong(((s.value % kDay) + kDay) % kDay);
}

}  // namespace rt
