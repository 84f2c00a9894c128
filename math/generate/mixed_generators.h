// The mixed single-step generators: cb_1's user events jjhh (type 5, "＋" or
// "－"), cchh (type 6, "×" or "÷") and jjcchh (type 7, any of the four), one
// operator drawn for every question, in the layout dw_main.
#pragma once

#include "generate/operand_rules.h"
#include "runtime/runtime.h"
#include "shell/math_main.h"

namespace math {

// The events. Each reads the question type from rb_1 .. rb_7 only and the
// number range, then makes sure of the grid's 13 rows: a grid of any other
// count gets 13 rows appended, a grid of 13 has its answer and mark cells
// (c15, c16, c25, c26, c35, c36, c45, c46) of every row set to "". Only when
// the type is its own does it fill slots 1 to il_number / 13 of rows 1 to
// 13, writing c<j>1 = a, c<j>2 = sign, c<j>3 = b, c<j>4 = "＝" by name.
void cb_1_jjhh(MathMain& w);
void cb_1_cchh(MathMain& w);
void cb_1_jjcchh(MathMain& w);

// The operator draws: Rand(2) gives "＋" for 1 and "－" otherwise; Rand(2)
// gives "×" for 1 and "÷" otherwise; Rand(4) gives "＋" "－" "×" "÷" for 1..4.
Operation DrawAddOrSubtract(rt::Runtime& rt);
Operation DrawMultiplyOrDivide(rt::Runtime& rt);
Operation DrawAnyOperation(rt::Runtime& rt);

}  // namespace math
