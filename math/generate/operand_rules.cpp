/*
 * Maps each single operation and number range 1..6 to a draw bound and an acceptance test, then
 * draws operand pairs by rejection. RuleFor picks the bound, and DrawOperands draws a and b with
 * Rand(bound), repeating until Accepts passes.
 */
#include "generate/operand_rules.h"

#include <array>

#include "runtime/errors.h"
#include "runtime/values.h"

namespace math {

std::string_view Glyph(Operation op) {
  switch (op) {
    case Operation::Add: return "＋";
    case Operation::Subtract: return "－";
    case Operation::Multiply: return "×";
    case Operation::Divide: return "÷";
  }
  return "";
}

bool IsWholeNumber(double q) { return q - static_cast<double>(rt::Int(q)) == 0.0; }

namespace {

constexpr std::array<std::int16_t, 6> kAddSubtractBounds{10, 20, 30, 50, 100, 1000};
constexpr std::array<std::int16_t, 6> kMultiplyDivideBounds{10, 20, 30, 50, 100, 999};
// Inclusive lower and upper bounds of the sum; range 6 is strict above.
constexpr std::array<std::int32_t, 6> kSumLow{0, 10, 20, 30, 50, 100};
constexpr std::array<std::int32_t, 6> kSumHigh{10, 20, 30, 50, 100, 999};

}  // namespace

// The range check comes before the index, so a range of 0 or 7 throws instead of reading past the
// six-entry tables.
OperandRule RuleFor(Operation op, int range) {
  if (range < 1 || range > 6) throw rt::RuntimeError(rt::ErrorKind::CallFailed, "number range out of 1..6");
  auto i = static_cast<std::size_t>(range - 1);
  bool add_or_subtract = op == Operation::Add || op == Operation::Subtract;
  return OperandRule{op, range, add_or_subtract ? kAddSubtractBounds[i] : kMultiplyDivideBounds[i]};
}

bool OperandRule::Accepts(std::int16_t a, std::int16_t b) const {
  auto i = static_cast<std::size_t>(range - 1);
  switch (op) {
    case Operation::Add: {
      // The sum is widened to 32 bits so a large pair cannot wrap. In range 2 the sum must lie in
      // 10..20: 7 + 8 = 15 passes, while 3 + 4 = 7 is drawn again.
      std::int32_t sum = std::int32_t{a} + std::int32_t{b};
      return sum >= kSumLow[i] && sum <= kSumHigh[i];
    }
    case Operation::Subtract:
      return a >= b;
    case Operation::Multiply:
      // Ranges 1 to 3 accept every product; above them 40 × 30 = 1200 is rejected.
      return range <= 3 || std::int32_t{a} * std::int32_t{b} <= 999;
    case Operation::Divide:
      // A b of 0 gives an infinite or NaN quotient, which fails the whole-number test. 12 / 4 = 3
      // passes, while 4 / 4 and 12 / 1 are rejected.
      return IsWholeNumber(static_cast<double>(a) / static_cast<double>(b)) && a != b && b != 1;
  }
  return false;
}

Operands DrawOperands(rt::Runtime& rt, const OperandRule& rule) {
  Operands o;
  do {
    o.a = rt.Rand(rule.bound);
    o.b = rt.Rand(rule.bound);
  } while (!rule.Accepts(o.a, o.b));
  return o;
}

}  // namespace math
