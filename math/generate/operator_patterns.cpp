/*
 * Holds the eight five-operand operator patterns as cell tables and joined texts, converts between
 * pattern number and text, and evaluates a question of a pattern. PatternCells and PatternText
 * index both tables through one shared range check. PatternOf searches the texts in order, and
 * PatternValue evaluates one fixed formula per pattern.
 */
#include "generate/operator_patterns.h"

#include <limits>
#include <stdexcept>

namespace math {

namespace {

// Row k-1 must join to entry k-1 of kTexts, because PatternOf recognises a question by the joined
// text; changing one table without the other breaks that match.
constexpr std::array<std::array<std::string_view, 4>, kPatternCount> kCells{{
    {"＋", "×", "－", "÷"},
    {"＋", "－", "×", "÷"},
    {"－", "×", "＋", "÷"},
    {"×", "÷", "－", "＋"},
    {"－", "÷（", "＋", "）×"},
    {"－（", "＋", "）÷", "×"},
    {"×（", "＋", "－", "）÷"},
    {"×（", "－", "＋", "）÷"},
}};

constexpr std::array<std::string_view, kPatternCount> kTexts{
    "＋×－÷", "＋－×÷", "－×＋÷", "×÷－＋", "－÷（＋）×", "－（＋）÷×", "×（＋－）÷", "×（－＋）÷"};

// A k of 0 or 9 throws std::out_of_range here before any table is indexed.
std::size_t Index(int k) {
  if (k < 1 || k > kPatternCount) throw std::out_of_range("operator pattern outside 1..8");
  return static_cast<std::size_t>(k - 1);
}

}  // namespace

const std::array<std::string_view, 4>& PatternCells(int k) { return kCells[Index(k)]; }

std::string_view PatternText(int k) { return kTexts[Index(k)]; }

// The eight texts are distinct, so at most one pattern can match.
int PatternOf(std::string_view text) {
  for (int k = 1; k <= kPatternCount; ++k)
    if (kTexts[static_cast<std::size_t>(k - 1)] == text) return k;
  return 0;
}

double PatternValue(int k, std::int16_t a16, std::int16_t b16, std::int16_t c16, std::int16_t d16,
                    std::int16_t e16) {
  // Whole-number steps are formed wide, then wrapped to 32 bits as the
  // runtime's long arithmetic does; no step can overflow the 64-bit form.
  const std::int64_t a = a16, b = b16, c = c16, d = d16, e = e16;
  // Keeps the low 32 bits as a signed value, so a step result above 2147483647 wraps to a negative
  // number as 32-bit arithmetic would.
  auto real = [](std::int64_t n) {
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(n)));
  };
  switch (k) {
    case 1:
      // Pattern 1 with operands 2, 3, 4, 9, 3: real(2 + 12) = 14, minus 9.0 / 3.0 = 3, gives 11.0.
      return real(a + b * c) - real(d) / real(e);
    case 2:
      return real(a + b) - real(c * d) / real(e);
    case 3:
      return real(a - b * c) + real(d) / real(e);
    case 4:
      return (real(a * b) / real(c) - real(d)) + real(e);
    case 5:
      // c + d stays whole, so a c + d of 0 divides by zero and yields infinity or NaN.
      return real(a) - (real(b) / real(c + d)) * real(e);
    case 6:
      return real(a) - (real(b + c) / real(d)) * real(e);
    case 7:
      return real(a * (b + c - d)) / real(e);
    case 8:
      return real(a * (b - c + d)) / real(e);
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

}  // namespace math
