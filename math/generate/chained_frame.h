// The frame shared by the chained generators of question types 8 to 13:
// three operands and two operator cells a question, up to three questions a
// row in the layout dw_lian.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/runtime.h"
#include "shell/math_main.h"

namespace math {

// One chained question: a op1 b op2 c ＝.
struct ChainedQuestion {
  std::int16_t a = 0, b = 0, c = 0;
  std::string_view op1, op2;
};

// Draws a = Rand(bound), b = Rand(bound), c = Rand(bound), in that order, and
// all three again until accepts(a, b, c) holds. No retry limit.
template <class Accepts>
void DrawThree(rt::Runtime& rt, std::int16_t bound, Accepts accepts, ChainedQuestion& q) {
  do {
    q.a = rt.Rand(bound);
    q.b = rt.Rand(bound);
    q.c = rt.Rand(bound);
  } while (!accepts(std::int32_t{q.a}, std::int32_t{q.b}, std::int32_t{q.c}));
}

// The mixed kinds: Rand(2) picks the operator pair once (1 gives first then
// second, any other value second then first); the three operands are then
// drawn under the rule that belongs to the first operator cell.
template <class FirstAccepts, class SecondAccepts>
ChainedQuestion DrawMixedPair(rt::Runtime& rt, std::int16_t bound, std::string_view first,
                              std::string_view second, FirstAccepts first_accepts,
                              SecondAccepts second_accepts) {
  ChainedQuestion q;
  const bool first_leads = rt.Rand(2) == 1;
  q.op1 = first_leads ? first : second;
  q.op2 = first_leads ? second : first;
  if (first_leads)
    DrawThree(rt, bound, first_accepts, q);
  else
    DrawThree(rt, bound, second_accepts, q);
  return q;
}

// Makes one question of the number range (1..6): sets the operators, then
// draws the operands until the range's rule holds.
using ChainedQuestionMaker = ChainedQuestion (*)(rt::Runtime& rt, int range);

// The event body of a chained question type. Reads the question type from
// rb_1 .. rb_<buttons> and the number range; unless the type is own_type, or
// when the range is outside 1..6, writes nothing. Otherwise walks rows 1 to
// 13 and, in each, slots 1, 2, ... while the slot is at most il_number / 13
// (in doubles, il_number read afresh before every slot), makes a question
// per slot and writes slots 1 to 3 by column name: c<g>1 = a, c<g>2 = op1,
// c<g>3 = b, c<g>4 = op2, c<g>5 = c, c<g>6 = "＝". A later slot is drawn and
// dropped. Answer and mark cells are never written; rows are neither added
// nor cleared.
void FillChainedSheet(MathMain& w, int own_type, int buttons, ChainedQuestionMaker make);

}  // namespace math
