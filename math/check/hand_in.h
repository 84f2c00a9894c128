// The hand-in command cb_2.clicked ("&J 交 卷"): judges every question of the
// worksheet, shows the result and ends the timed test. It leaves the grid and
// cb_2 open, so the pupil may correct answers and hand in again; every run
// judges afresh and measures from the same start.
#pragma once

#include <cstdint>
#include <string>

#include "shell/math_main.h"

namespace math {

void cb_2_clicked(MathMain& w);

// Writes "√" or "Ｘ" into the mark cell of every question within the count
// and gives the number of "Ｘ". An empty answer (nothing, or only blanks) is
// wrong; a question whose glyphs are not recognised keeps its mark and counts
// as right. A layout other than the three judges nothing.
std::int16_t JudgeSheet(MathMain& w);

// The end of a hand-in: the sound (only with cbx_7 ticked; one that cannot be
// played is reported and passed over), the clock stopped, cb_1, rb_1 to rb_14
// and the visible count list unlocked, il_enter back to 0.
void WrapUpHandIn(MathMain& w, const std::string& slyuyinwenjian);

}  // namespace math
