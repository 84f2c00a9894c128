// The chained add-and-subtract generators: cb_1's user events lianjia
// (type 8, a ＋ b ＋ c), lianjian (type 9, a － b － c) and lianjiajian
// (type 10, a ＋ b － c or a － b ＋ c, the pair drawn for every question).
#pragma once

#include <cstdint>

#include "generate/chained_frame.h"
#include "runtime/runtime.h"
#include "shell/math_main.h"

namespace math {

// The events. Each reads the question type from rb_1 .. rb_10 only and the
// number range, and fills the prepared dw_lian grid when the type is its own.
void cb_1_lianjia(MathMain& w);
void cb_1_lianjian(MathMain& w);
void cb_1_lianjiajian(MathMain& w);

// The draw bound of all three operands in number range 1..6: 10, 20, 30, 50,
// 100 and 999 (not 1000).
std::int16_t ChainedAddSubtractBound(int range);

// The rules, operands as drawn (sums and differences exact in 32 bits).
// a ＋ b ＋ c: the sum within the range, from the range below's top (none in
// range 1) to 10, 20, 30, 50, 100, 999.
bool ChainedSumAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c);
// a － b － c: not negative, in every range.
bool ChainedDifferenceAccepts(std::int32_t a, std::int32_t b, std::int32_t c);
// a ＋ b － c: a + b within R and the result not negative.
bool PlusMinusAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c);
// a － b ＋ c: a − b not negative and the result from the range below's top
// (none in range 1) to R.
bool MinusPlusAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c);

// One question of each event in the number range (1..6). The mixed one draws
// Rand(2) first (1: "＋" "－", else "－" "＋") and keeps the pair through
// every redraw of the operands.
ChainedQuestion DrawChainedAddition(rt::Runtime& rt, int range);
ChainedQuestion DrawChainedSubtraction(rt::Runtime& rt, int range);
ChainedQuestion DrawChainedAddSubtract(rt::Runtime& rt, int range);

}  // namespace math
