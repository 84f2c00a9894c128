// The hint command cb_7.clicked ("&T 提示"): shows the value of the question
// whose answer cell is the grid's current cell in the answer pop-up. It
// writes no cell, marks nothing and counts nothing.
#pragma once

#include "runtime/values.h"
#include "shell/math_main.h"

namespace math {

void cb_7_clicked(MathMain& w);

// The value the hint shows for the current cell: -1 when the cell is no
// answer cell within the question count or the glyphs are not recognised,
// else the question's value stored into 16 bits (null for a null operand).
rt::NInteger HintAnswer(MathMain& w, std::int16_t li_row, std::int16_t li_col);

}  // namespace math
