// The make-worksheet command: cb_1.clicked ("&C 出 题").
#pragma once

#include "shell/math_main.h"

namespace math {

// Puts the window into the sheet-ready state (grid and hand-in disabled,
// reward pictures hidden, status line empty, start enabled), reads the
// question type and number range, prepares the grid's 13 rows, then fills
// types 1 to 4 itself and hands types 5 to 14 to cb_1's user events.
// A runtime error ends it where it stands; nothing is undone.
void cb_1_clicked(MathMain& w);

// The chosen question type: the last checked of rb_1 .. rb_<buttons>, or 5
// when none of them is checked. Generators that read fewer buttons pass their
// own count.
int ReadQuestionType(const MathMain& w, int buttons = 14);
// The chosen number range: the last checked of cbx_1 .. cbx_6, or 2.
int ReadNumberRange(const MathMain& w);

// Brings the grid to 13 prepared rows. A grid of any count other than 13 gets
// 13 rows appended and nothing cleared; a grid of exactly 13 rows has every
// cell of columns 1 to 24 stored 0 and then "" (each cell keeps the one its
// type accepts).
void PrepareRows(rt::Grid& grid);

}  // namespace math
