#include "options/type_buttons.h"

#include <string_view>

#include "generate/question_codes.h"
#include "options/count_lists.h"
#include "runtime/values.h"
#include "shell/screen_scaling.h"

namespace math {

void rb_k_clicked(MathMain& w, int k) {
  const std::string_view layout = QuestionTypeLayout(k);
  const int list = CountListOfLayout(layout);

  if (w.type_button(k).checked && w.dw_1.dataobject.get() != layout) {
    w.dw_1.dataobject = std::string(layout);
    // The old sheet is gone with the layout: a test started now would lock
    // every option over an empty grid, as hand-in gives nothing back then.
    w.cb_3.enabled = false;
    w.dw_1.setattribute("datawindow.zoom", GridZoomText(w.globals.radio));
    // The window has always sent this too; the grid takes no zoom from it,
    // and the zoom written above stands.
    w.dw_1.modify("DataWindow.Zoom=string(int(Radio*100))");
  }

  // A new layout comes in its own colour; every click restores the chosen one.
  w.dw_1.modify("DataWindow.Color = " + rt::String(static_cast<long long>(w.shl_9.backcolor.get())));

  for (int d = 1; d <= 3; ++d) w.count_list(d).visible = (d == list);
  w.il_number = rt::Integer(w.count_list(list).text.get());
}

}  // namespace math
