/*
 * Builds type 14 worksheets. For each slot the event draws a pattern, and DrawPatternQuestion
 * redraws all five operands until PatternValue is a whole number above 0 and below 1000. The
 * result is then written into dw_1 by column number.
 */
#include "generate/pattern_generator.h"

#include <string>

#include "generate/make_worksheet.h"
#include "generate/operand_rules.h"
#include "generate/operator_patterns.h"

namespace math {

namespace {

constexpr std::array<std::int16_t, 6> kBounds{10, 20, 30, 50, 100, 200};

}  // namespace

std::int16_t PatternOperandBound(int range) {
  // .at throws std::out_of_range for a range outside 1..6; the event checks the range before it
  // calls this.
  return kBounds.at(static_cast<std::size_t>(range - 1));
}

// An infinity from a zero divisor fails the upper bound and NaN fails every comparison, so such a
// draw is simply repeated.
bool PatternValueAccepted(double v) { return v > 0.0 && v < 1000.0 && IsWholeNumber(v); }

PatternQuestion DrawPatternQuestion(rt::Runtime& rt, int k, std::int16_t bound) {
  PatternQuestion q;
  q.pattern = k;
  q.cells = PatternCells(k);
  // Binding to the array lets the draws fill q.operands in place.
  auto& [a, b, c, d, e] = q.operands;
  do {
    a = rt.Rand(bound);
    b = rt.Rand(bound);
    c = rt.Rand(bound);
    d = rt.Rand(bound);
    e = rt.Rand(bound);
  } while (!PatternValueAccepted(PatternValue(k, a, b, c, d, e)));
  return q;
}

void cb_1_lianjjcc(MathMain& w) {
  const int li_ys = ReadQuestionType(w);
  const int li_fw = ReadNumberRange(w);
  if (li_ys != 14 || li_fw < 1 || li_fw > 6) return;
  const std::int16_t bound = PatternOperandBound(li_fw);

  const std::string equals(kEqualsGlyph);
  for (std::int16_t li_i = 1; li_i <= 13; ++li_i) {
    // With il_number 26 the bound is 2.0, so slots 1 and 2 run; 39 gives 3.0 and a third slot that
    // is drawn and dropped.
    for (std::int16_t li_j = 1; li_j <= w.il_number / 13.0; ++li_j) {
      // The pattern is drawn before any operand, so each slot consumes Rand(8) and then five
      // Rand(bound) calls per try.
      const std::int16_t li_rand1 = w.rt.Rand(8);
      const PatternQuestion q = DrawPatternQuestion(w.rt, li_rand1, bound);
      if (li_j > 2) continue;  // drawn, but dw_all has no third question
      const long row = li_i;
      // Slot 2 starts at column 13, past slot 1's ten cells and its answer and mark columns 11 and
      // 12.
      const int first = li_j == 1 ? 1 : 13;
      for (int k = 0; k < 5; ++k) {
        w.dw_1.setitem(row, first + 2 * k, q.operands[static_cast<std::size_t>(k)]);
        w.dw_1.setitem(row, first + 2 * k + 1,
                       k < 4 ? std::string(q.cells[static_cast<std::size_t>(k)]) : equals);
      }
    }
  }
}

}  // namespace math
