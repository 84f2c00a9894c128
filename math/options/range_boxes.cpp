/*
 * Keeps the range boxes cbx_1..cbx_6 exclusive by rewriting all six on each click.
 */
#include "options/range_boxes.h"

#include "generate/question_codes.h"

namespace math {

void cbx_k_clicked(MathMain& w, int k) {
  for (int box = 1; box <= kNumberRanges; ++box) w.range_box(box).checked = (box == k);
}

}  // namespace math
