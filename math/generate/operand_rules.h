// The operand rules of the four single operations and the whole-number test.
// Every generator draws the operands of a single operation through these.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/runtime.h"

namespace math {

enum class Operation { Add, Subtract, Multiply, Divide };

// The full-width sign written into an operator cell: "＋", "－", "×", "÷".
std::string_view Glyph(Operation op);
// The equals sign written after a question.
inline constexpr std::string_view kEqualsGlyph = "＝";

// The whole-number test: q, computed in doubles, passes when q minus its
// 16-bit integer part (Int: floor inside -32768..32767, else 0) is exactly 0.
// So a fraction never passes, nor does a value outside the 16-bit interval.
bool IsWholeNumber(double q);

// One operation in one number range: the draw bound R and the acceptance
// condition on the pair (a, b), a drawn before b.
struct OperandRule {
  Operation op;
  int range;            // 1..6
  std::int16_t bound;   // R: both operands are drawn with Rand(R)

  // Whether the pair fits. Sums and products are formed in 32 bits, the
  // quotient in doubles.
  bool Accepts(std::int16_t a, std::int16_t b) const;
};

// The rule of an operation and number range (1..6). A range outside 1..6 is
// a call the runtime cannot carry out (RuntimeError).
OperandRule RuleFor(Operation op, int range);

struct Operands {
  std::int16_t a = 0;
  std::int16_t b = 0;
};

// Draws a = Rand(R), then b = Rand(R), again and again (both, a first) until
// the rule accepts the pair. No retry limit.
Operands DrawOperands(rt::Runtime& rt, const OperandRule& rule);

}  // namespace math
