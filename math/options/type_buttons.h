// The question-type buttons rb_1 .. rb_14: each shows the grid layout its
// type is written in, with the count list of that layout.
#pragma once

#include "shell/math_main.h"

namespace math {

// rb_k.clicked. When rb_k is checked and the grid shows another layout, it
// switches the grid to the type's layout (rows gone), disables the start
// command (there is no sheet to start) and sets the zoom from radio. Then,
// on every click: sends the colour of record (shl_9's backcolor) to the grid,
// shows only the layout's count list, and takes il_number from that list.
// A runtime error ends it where it stands; nothing is undone.
void rb_k_clicked(MathMain& w, int k);

}  // namespace math
