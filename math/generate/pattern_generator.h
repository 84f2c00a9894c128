// The five-operand pattern generator: cb_1's user event lianjjcc (question
// type 14), two questions a row in the layout dw_all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/runtime.h"
#include "shell/math_main.h"

namespace math {

// The event. Reads the question type from rb_1 .. rb_14 and the number range;
// unless the type is 14 it writes nothing. Otherwise, for rows 1 to 13 and
// slots 1, 2, ... while the slot is at most il_number / 13 (in doubles, read
// afresh), draws the pattern with Rand(8), then the question, and writes
// slot 1 into columns 1 to 10 and slot 2 into columns 13 to 22 by number: a,
// cell 1, b, cell 2, c, cell 3, d, cell 4, e, "＝". Later slots are drawn in
// full and dropped. Rows are neither added nor cleared; answer and mark
// columns 11, 12, 23 and 24 are never written.
void cb_1_lianjjcc(MathMain& w);

// The operand bound of number range 1..6: 10, 20, 30, 50, 100, 200.
std::int16_t PatternOperandBound(int range);

// The acceptance test of a pattern question's value: above 0, below 1000
// and passing the whole-number test.
bool PatternValueAccepted(double v);

struct PatternQuestion {
  int pattern = 0;                         // 1..8
  std::array<std::string_view, 4> cells;   // operator cells 1 to 4
  std::array<std::int16_t, 5> operands{};  // a, b, c, d, e
};

// Draws a question of pattern k (1..8): the pattern's cells, then a..e with
// Rand(bound) in that order, all five again until the value is accepted. No
// retry limit; the pattern is never drawn again.
PatternQuestion DrawPatternQuestion(rt::Runtime& rt, int k, std::int16_t bound);

}  // namespace math
