#include "options/count_lists.h"

#include "runtime/values.h"

namespace math {

int CountListOfLayout(std::string_view layout) {
  if (layout == "dw_main") return 1;
  if (layout == "dw_lian") return 2;
  if (layout == "dw_all") return 3;
  return 0;
}

void ddlb_k_selectionchanged(MathMain& w, int k) {
  w.il_number = rt::Integer(w.count_list(k).text.get());
  // Outside a timed test; the start command disables cb_1 until hand-in.
  if (w.cb_1.enabled) w.cb_1.triggerevent("clicked");
}

}  // namespace math
