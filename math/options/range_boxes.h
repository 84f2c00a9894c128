// The number-range boxes cbx_1 .. cbx_6: check boxes that their handlers
// keep as one exclusive group. The sound switch cbx_7 is not one of them.
#pragma once

#include "shell/math_main.h"

namespace math {

// cbx_k.clicked: writes checked of all six boxes in order, true for box k
// only, whatever state the click gave it. Touches nothing else: the range
// counts when the next sheet is made.
void cbx_k_clicked(MathMain& w, int k);

}  // namespace math
