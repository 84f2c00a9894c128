/*
 * Supplies the number-range bounds and acceptance rules for the three add/subtract chained types,
 * plus the makers that pair them with operators. Each maker fixes the glyphs, then DrawThree or
 * DrawMixedPair rerolls all three operands until its rule holds. The cb_1 events pass these makers
 * to FillChainedSheet together with their own type number. Ranges are 1-based and converted by
 * Index. at() throws outside 1..6, although FillChainedSheet returns before drawing for such a
 * range.
 */
#include "generate/chained_add_subtract.h"

#include <array>

#include "generate/operand_rules.h"

namespace math {

namespace {

constexpr int kButtonsRead = 10;  // these events read rb_1 .. rb_10 only
constexpr std::array<std::int16_t, 6> kBounds{10, 20, 30, 50, 100, 999};
// The lower bound of a range's result: the top of the range below (range 1
// has none, and every result there is at least the smallest one possible).
constexpr std::array<std::int32_t, 6> kLow{0, 10, 20, 30, 50, 100};

std::size_t Index(int range) { return static_cast<std::size_t>(range - 1); }

const std::string_view kPlus = Glyph(Operation::Add);
const std::string_view kMinus = Glyph(Operation::Subtract);

}  // namespace

std::int16_t ChainedAddSubtractBound(int range) { return kBounds.at(Index(range)); }

bool ChainedSumAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t s = a + b + c;
  return s >= kLow.at(Index(range)) && s <= kBounds.at(Index(range));
}

bool ChainedDifferenceAccepts(std::int32_t a, std::int32_t b, std::int32_t c) {
  // This rule has no range floor, so a result of 0 counts: 5 − 3 − 2 is accepted.
  return a - b - c >= 0;
}

bool PlusMinusAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t r = kBounds.at(Index(range));
  // The a + b ≤ r test also bounds the intermediate sum. In range 1, 7 + 6 − 5 = 8 is rejected
  // because 13 exceeds 10.
  return a + b - c >= 0 && a + b - c <= r && a + b <= r;
}

bool MinusPlusAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t r = kBounds.at(Index(range));
  // The intermediate a − b must not be negative, and the result must fall in the same window as
  // the chained sum. Range 2 accepts 15 − 3 + 4 = 16 but rejects 9 − 3 + 2 = 8.
  return a - b >= 0 && a - b + c <= r && a - b + c >= kLow.at(Index(range));
}

ChainedQuestion DrawChainedAddition(rt::Runtime& rt, int range) {
  ChainedQuestion q{.op1 = kPlus, .op2 = kPlus};
  DrawThree(
      rt, ChainedAddSubtractBound(range),
      [range](std::int32_t a, std::int32_t b, std::int32_t c) {
        return ChainedSumAccepts(range, a, b, c);
      },
      q);
  return q;
}

ChainedQuestion DrawChainedSubtraction(rt::Runtime& rt, int range) {
  ChainedQuestion q{.op1 = kMinus, .op2 = kMinus};
  DrawThree(rt, ChainedAddSubtractBound(range), ChainedDifferenceAccepts, q);
  return q;
}

ChainedQuestion DrawChainedAddSubtract(rt::Runtime& rt, int range) {
  return DrawMixedPair(
      rt, ChainedAddSubtractBound(range), kPlus, kMinus,
      [range](std::int32_t a, std::int32_t b, std::int32_t c) {
        return PlusMinusAccepts(range, a, b, c);
      },
      [range](std::int32_t a, std::int32_t b, std::int32_t c) {
        return MinusPlusAccepts(range, a, b, c);
      });
}

void cb_1_lianjia(MathMain& w) { FillChainedSheet(w, 8, kButtonsRead, DrawChainedAddition); }
void cb_1_lianjian(MathMain& w) { FillChainedSheet(w, 9, kButtonsRead, DrawChainedSubtraction); }
void cb_1_lianjiajian(MathMain& w) {
  FillChainedSheet(w, 10, kButtonsRead, DrawChainedAddSubtract);
}

}  // namespace math
