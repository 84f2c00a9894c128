/*
 * Connects every type button, range box and count list of the main window to its shared handler,
 * passing each control's number k captured by value.
 */
#include "options/count_lists.h"
#include "options/range_boxes.h"
#include "options/type_buttons.h"
#include "shell/bindings.h"

namespace math {

void bind_options(MathMain& w) {
  for (int k = 1; k <= 14; ++k) w.type_button(k).on("clicked", [&w, k] { rb_k_clicked(w, k); });
  for (int k = 1; k <= 6; ++k) w.range_box(k).on("clicked", [&w, k] { cbx_k_clicked(w, k); });
  for (int k = 1; k <= 3; ++k) w.count_list(k).on("selectionchanged", [&w, k] { ddlb_k_selectionchanged(w, k); });
}

}  // namespace math
