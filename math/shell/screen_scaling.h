// Scaling the main window from its 800 x 600 design to the real screen.
#pragma once

#include <string>

namespace math {

class MathMain;

// Measures the screen and sets the application's scale globals (every call).
// Unless the ratio is exactly 1.0, scales the window's work space, the place,
// size and text size of every control, and the grid's zoom, by the smaller of
// the width and height ratios. Scales from the current values, so it is
// called once per opening. Gives 0.
int f_resize(MathMain& w);

// The grid's zoom for a screen ratio, as decimal text: the floor of
// radio * 100 (1.15 gives "114"), "0" outside the 16-bit range.
std::string GridZoomText(double radio);

}  // namespace math
