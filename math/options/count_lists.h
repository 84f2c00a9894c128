// The question-count lists ddlb_1 .. ddlb_3: one for each grid layout, lying
// on one rectangle so that only the one of the layout shown is seen.
#pragma once

#include <string_view>

#include "shell/math_main.h"

namespace math {

// The count list k (1..3) that belongs to a layout: 1 for "dw_main" (52, 39,
// 26, 13), 2 for "dw_lian" (39, 26, 13), 3 for "dw_all" (26, 13); 0 for any
// other name. Each list offers at most 13 times the questions of one row.
int CountListOfLayout(std::string_view layout);

// ddlb_k.selectionchanged: the chosen text becomes il_number, and while the
// make-worksheet command is enabled a new sheet of that size is made at once.
// The item's index plays no part.
void ddlb_k_selectionchanged(MathMain& w, int k);

}  // namespace math
