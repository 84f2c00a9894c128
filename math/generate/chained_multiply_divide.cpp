/*
 * Provides the operand bounds and acceptance rules for the three multiply/divide chained types and
 * their makers. Each maker fixes the glyphs and rerolls the operands through DrawThree or
 * DrawMixedPair until its rule holds. The events hand their maker to FillChainedSheet with their
 * own type number, reading all 14 type buttons. Range-dependent extra conditions switch on from
 * range 4, as decided by UpperRanges.
 */
#include "generate/chained_multiply_divide.h"

#include <array>

#include "generate/operand_rules.h"

namespace math {

namespace {

constexpr int kButtonsRead = 14;
constexpr std::array<std::int16_t, 6> kProductBounds{10, 20, 30, 50, 100, 999};
constexpr std::array<std::int16_t, 6> kQuotientBounds{10, 20, 30, 50, 100, 200};
constexpr std::array<std::int16_t, 6> kMixedBounds{10, 20, 30, 50, 100, 500};

std::size_t Index(int range) { return static_cast<std::size_t>(range - 1); }

const std::string_view kTimes = Glyph(Operation::Multiply);
const std::string_view kDivide = Glyph(Operation::Divide);

// Ranges 4 to 6 add the bound of 1000 (mixed) and b ≠ 1 (chained division).
bool UpperRanges(int range) { return range >= 4; }

}  // namespace

std::int16_t ChainedProductBound(int range) { return kProductBounds.at(Index(range)); }
std::int16_t ChainedQuotientBound(int range) { return kQuotientBounds.at(Index(range)); }
std::int16_t MixedProductBound(int range) { return kMixedBounds.at(Index(range)); }

bool ChainedProductAccepts(std::int32_t a, std::int32_t b, std::int32_t c) {
  // There is only an upper limit on the product. In range 2, 5 × 10 × 20 = 1000 is redrawn, while
  // 5 × 10 × 19 = 950 passes.
  return a * b * c <= 999;
}

bool ChainedQuotientAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  // Divides left to right in doubles. 24 ÷ 4 ÷ 2 gives 3.0 and passes; 24 ÷ 4 ÷ 4 gives 1.5 and is
  // redrawn.
  const double q = static_cast<double>(a) / static_cast<double>(b) / static_cast<double>(c);
  return IsWholeNumber(q) && a != b && c != 1 && (!UpperRanges(range) || b != 1);
}

bool MultiplyFirstAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  // a * b is formed in 32 bits before the division. In range 5, 60 × 40 ÷ 2 = 1200 is whole but
  // fails the 1000 limit.
  const double q = static_cast<double>(a * b) / static_cast<double>(c);
  return IsWholeNumber(q) && c != 1 && (!UpperRanges(range) || q < 1000.0);
}

bool DivideFirstAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  const double q = static_cast<double>(a) / static_cast<double>(b);
  // Only the first quotient must be whole. In range 4, 40 ÷ 2 × 50 = 1000 is rejected, while 40 ÷
  // 2 × 49 = 980 passes.
  return IsWholeNumber(q) && (!UpperRanges(range) || q * static_cast<double>(c) < 1000.0);
}

ChainedQuestion DrawChainedProduct(rt::Runtime& rt, int range) {
  ChainedQuestion q{.op1 = kTimes, .op2 = kTimes};
  DrawThree(rt, ChainedProductBound(range), ChainedProductAccepts, q);
  return q;
}

ChainedQuestion DrawChainedQuotient(rt::Runtime& rt, int range) {
  ChainedQuestion q{.op1 = kDivide, .op2 = kDivide};
  DrawThree(
      rt, ChainedQuotientBound(range),
      [range](std::int32_t a, std::int32_t b, std::int32_t c) {
        return ChainedQuotientAccepts(range, a, b, c);
      },
      q);
  return q;
}

ChainedQuestion DrawMixedProductQuotient(rt::Runtime& rt, int range) {
  return DrawMixedPair(
      rt, MixedProductBound(range), kTimes, kDivide,
      [range](std::int32_t a, std::int32_t b, std::int32_t c) {
        return MultiplyFirstAccepts(range, a, b, c);
      },
      [range](std::int32_t a, std::int32_t b, std::int32_t c) {
        return DivideFirstAccepts(range, a, b, c);
      });
}

void cb_1_liancheng(MathMain& w) { FillChainedSheet(w, 11, kButtonsRead, DrawChainedProduct); }
void cb_1_lianchu(MathMain& w) { FillChainedSheet(w, 12, kButtonsRead, DrawChainedQuotient); }
void cb_1_lianchengchu(MathMain& w) {
  FillChainedSheet(w, 13, kButtonsRead, DrawMixedProductQuotient);
}

}  // namespace math
