// The chained multiply-and-divide generators: cb_1's user events liancheng
// (type 11, a × b × c), lianchu (type 12, a ÷ b ÷ c) and lianchengchu
// (type 13, a × b ÷ c or a ÷ b × c, the pair drawn for every question).
#pragma once

#include <cstdint>

#include "generate/chained_frame.h"
#include "runtime/runtime.h"
#include "shell/math_main.h"

namespace math {

// The events. Each reads the question type from rb_1 .. rb_14 and the number
// range, and fills the prepared dw_lian grid when the type is its own.
void cb_1_liancheng(MathMain& w);
void cb_1_lianchu(MathMain& w);
void cb_1_lianchengchu(MathMain& w);

// Draw bounds of the three operands in number range 1..6. They differ by
// type in range 6, although every range 6 is captioned "1000以内".
std::int16_t ChainedProductBound(int range);   // 10, 20, 30, 50, 100, 999
std::int16_t ChainedQuotientBound(int range);  // 10, 20, 30, 50, 100, 200
std::int16_t MixedProductBound(int range);     // 10, 20, 30, 50, 100, 500

// The rules, operands as drawn. Products are formed in 32 bits, quotients in
// doubles from left to right, judged by the whole-number test.
// a × b × c: the product at most 999, in every range (range 1 included, so
// 10 × 10 × 10, whose answer cannot be typed, is drawn again).
bool ChainedProductAccepts(std::int32_t a, std::int32_t b, std::int32_t c);
// a ÷ b ÷ c: whole, a ≠ b, c ≠ 1, and from range 4 on b ≠ 1.
bool ChainedQuotientAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c);
// a × b ÷ c: (a × b) ÷ c whole, c ≠ 1, and from range 4 on below 1000.
bool MultiplyFirstAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c);
// a ÷ b × c: a ÷ b whole, and from range 4 on (a ÷ b) × c below 1000.
bool DivideFirstAccepts(int range, std::int32_t a, std::int32_t b, std::int32_t c);

// One question of each event in the number range (1..6). The mixed one draws
// Rand(2) first (1: "×" "÷", else "÷" "×") and keeps the pair through every
// redraw of the operands.
ChainedQuestion DrawChainedProduct(rt::Runtime& rt, int range);
ChainedQuestion DrawChainedQuotient(rt::Runtime& rt, int range);
ChainedQuestion DrawMixedProductQuotient(rt::Runtime& rt, int range);

}  // namespace math
