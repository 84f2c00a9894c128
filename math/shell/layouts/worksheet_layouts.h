// The three layouts of the worksheet grid: dw_main (two operands, four
// questions a row), dw_lian (three operands, three a row) and dw_all (five
// operands, two a row). Every layout has 24 columns.
#pragma once

#include <string_view>

#include "runtime/layout.h"

namespace math {

// The library holding "dw_main", "dw_lian" and "dw_all".
const rt::LayoutLibrary& WorksheetLayouts();

}  // namespace math
