/*
 * Attaches the window's open, timer and closequery handlers, the start, print, exit, help and
 * colour commands, and the grid's key and focus handlers. Each lambda captures the window by
 * reference and forwards to its free function.
 */
#include "shell/answer_keys.h"
#include "shell/bindings.h"
#include "shell/math_main.h"
#include "shell/open_and_help.h"
#include "shell/settings_file.h"
#include "shell/test_commands.h"

namespace math {

void bind_shell_commands(MathMain& w) {
  w.on("open", [&w] { math_main_open(w); });
  w.on("timer", [&w] { math_main_timer(w); });
  w.on("closequery", [&w] { math_main_closequery(w); });

  w.cb_3.on("clicked", [&w] { cb_3_clicked(w); });
  w.cb_5.on("clicked", [&w] { cb_5_clicked(w); });
  w.cb_4.on("clicked", [&w] { cb_4_clicked(w); });
  w.cb_6.on("clicked", [&w] { cb_6_clicked(w); });
  w.shl_9.on("clicked", [&w] { shl_9_clicked(w); });

  // ue_keydown and itemerror hand the handler's value back, so the grid learns whether the key
  // already moved the focus or how the typed value is refused; the two focus events give no
  // result.
  w.dw_1.on("ue_keydown", [&w](const rt::EventArgs& a) { return dw_1_ue_keydown(w, a); });
  w.dw_1.on("itemfocuschanged", [&w](const rt::EventArgs& a) { dw_1_itemfocuschanged(w, a); });
  w.dw_1.on("itemerror", [&w](const rt::EventArgs& a) { return dw_1_itemerror(w, a); });
  w.dw_1.on("rowfocuschanged", [&w](const rt::EventArgs& a) { dw_1_rowfocuschanged(w, a); });
}

}  // namespace math
