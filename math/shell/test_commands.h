// The commands that frame a timed test: start, the clock, print and exit.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/values.h"

namespace math {

class MathMain;

// The elapsed-time line for s seconds: whole minutes, " : ", seconds
// ("12 : 34" for 754), with no leading zeros.
std::string ClockLine(std::int32_t s);

// cb_3.clicked: opens the grid for typing on the layout's first answer
// cell, stamps it_begin, enables hand-in, starts the half-second clock and
// locks every control that could change the sheet.
void cb_3_clicked(MathMain& w);
// math_main.timer: writes the time since it_begin into the status line; a
// test running past midnight keeps counting up.
void math_main_timer(MathMain& w);
// cb_5.clicked: prints the grid in landscape; nothing when it has no rows.
void cb_5_clicked(MathMain& w);
// cb_4.clicked: closes the window (its closequery saves the settings).
void cb_4_clicked(MathMain& w);

}  // namespace math
