/*
 * Handles the make-worksheet click. It resets the window's controls, reads the question type and
 * number range from the option boxes, and prepares the grid rows. It then fills types 1 to 4
 * directly through SheetFill, or fires the generator user event of the chosen type.
 */
#include "generate/make_worksheet.h"

#include <cstdint>

#include "generate/question_codes.h"
#include "generate/sheet_fill.h"
#include "shell/bindings.h"

namespace math {

int ReadQuestionType(const MathMain& w, int buttons) {
  int li_ys = kDefaultQuestionType;
  for (int k = 1; k <= buttons; ++k)
    if (w.type_button(k).checked) li_ys = k;
  return li_ys;
}

int ReadNumberRange(const MathMain& w) {
  int li_fw = kDefaultNumberRange;
  for (int k = 1; k <= kNumberRanges; ++k)
    if (w.range_box(k).checked) li_fw = k;
  return li_fw;
}

void PrepareRows(rt::Grid& grid) {
  if (grid.rowcount() != 13) {
    // For example, a grid of 5 rows ends up with 18 rows.
    for (int li_i = 1; li_i <= 13; ++li_i) grid.insertrow(0);
    return;
  }
  // Results are not examined: the grid keeps whichever of the two stores
  // suits the column's type.
  for (long li_i = 1; li_i <= 13; ++li_i) {
    for (int li_j = 1; li_j <= 24; ++li_j) {
      grid.setitem(li_i, li_j, 0);
      grid.setitem(li_i, li_j, "");
    }
  }
}

void cb_1_clicked(MathMain& w) {
  w.dw_1.enabled = false;
  w.cb_2.enabled = false;
  for (int k = 1; k <= 6; ++k) w.reward_picture(k).visible = false;
  w.sle_3.text = "";
  w.cb_3.enabled = true;

  const int li_ys = ReadQuestionType(w);
  const int li_fw = ReadNumberRange(w);

  PrepareRows(w.dw_1);

  if (li_ys >= 1 && li_ys <= 4) {
    if (li_fw >= 1 && li_fw <= kNumberRanges) SheetFill(w.rt, w.dw_1, li_ys, li_fw, w.il_number);
  } else if (li_ys >= 5 && li_ys <= kQuestionTypes) {
    // Types 5 to 14 map to indices 0 to 9 of kGeneratorEvents. A type outside 1..kQuestionTypes
    // fires nothing.
    w.cb_1.triggerevent(kGeneratorEvents[static_cast<std::size_t>(li_ys - 5)]);
  }
}

void bind_make_worksheet(MathMain& w) {
  w.cb_1.on("clicked", [&w] { cb_1_clicked(w); });
}

}  // namespace math
