// Opening the main window, the help overlay and the grid colour command.
#pragma once

namespace math {

class MathMain;

// The help text shown in mle_1: 573 characters with 22 CR LF pairs (UTF-8
// here; 969 bytes in GBK).
extern const char* const kHelpText;

// math_main.open: stops the timer, scales to the screen, fills the help text,
// restores the settings, and sets the question count and its lists.
void math_main_open(MathMain& w);
// cb_6.clicked: shows or hides the help overlay; the caption follows.
void cb_6_clicked(MathMain& w);
// shl_9.clicked: the colour dialog, opening at black; a chosen colour goes to
// the grid and to shl_9's copy of it. A cancelled dialog changes nothing.
void shl_9_clicked(MathMain& w);

}  // namespace math
