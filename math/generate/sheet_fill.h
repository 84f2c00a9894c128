// The sheet fill of the single-operation question types 1 to 4.
#pragma once

#include <cstdint>

#include "runtime/grid.h"
#include "runtime/runtime.h"

namespace math {

// Writes a worksheet of question type 1 ("＋"), 2 ("－"), 3 ("×") or 4 ("÷")
// in the number range (1..6) into the 13 prepared rows of grid (layout
// dw_main): rows 1 to 13, places 1 to question_count / 13 (rounded down) of
// each row, each question drawn by its operand rule and written by column
// name as c<j>1 = a, c<j>2 = sign, c<j>3 = b, c<j>4 = "＝". A place of 5 or more
// is drawn but has no cells. Answer and mark cells, and every cell not
// written, stay as they were. A runtime error ends the fill; what it wrote
// stays. A type outside 1..4 is a call the runtime cannot carry out.
void SheetFill(rt::Runtime& rt, rt::Grid& grid, int question_type, int number_range,
               std::int16_t question_count);

}  // namespace math
