// The three layouts of the worksheet grid: dw_main (two operands, four
// questions a row), dw_lian (three operands, three a row) and dw_all (five
// operands, two a row). Every layout has 24 columns.
#pragma once

#include <string>
#include <string_view>

#include "runtime/layout.h"

namespace math {

// The library holding "dw_main", "dw_lian" and "dw_all".
const rt::LayoutLibrary& WorksheetLayouts();

// The name of the group of columns that holds question `place` of a row
// (1-based): "c1", "c2", ... Cell k of the question is the column named by
// the group's name followed by k ("c11", "c12", ...), in every layout.
std::string QuestionGroup(int place);

}  // namespace math
