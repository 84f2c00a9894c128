// Answering by keyboard in the worksheet grid: Enter walks down an answer
// column and wraps to the next one; two Enters on the last answer cell
// (row 13, column 23) hand the sheet in.
#pragma once

#include <optional>

#include "runtime/events.h"

namespace math {

class MathMain;

// Whether column (1..24) is an answer column of the grid's current layout
// (dw_main 5, 11, 17, 23; dw_lian 7, 15, 23; dw_all 11, 23).
bool IsAnswerColumn(const MathMain& w, int column);

// dw_1.ue_keydown: 1 when it moved the focus itself; otherwise the default
// result, and the grid handles the key.
std::optional<long> dw_1_ue_keydown(MathMain& w, const rt::EventArgs& args);
// dw_1.itemfocuschanged: selects the whole answer in an answer cell.
void dw_1_itemfocuschanged(MathMain& w, const rt::EventArgs& args);
// dw_1.itemerror: refuses the typed value without a message.
long dw_1_itemerror(MathMain& w, const rt::EventArgs& args);
// dw_1.rowfocuschanged: nothing.
void dw_1_rowfocuschanged(MathMain& w, const rt::EventArgs& args);

}  // namespace math
