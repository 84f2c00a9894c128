/*
 * Runs the timed test. cb_3 starts it by stamping it_begin and starting a half-second timer. On
 * each tick, math_main_timer turns the seconds since it_begin into a minutes-and-seconds status
 * line. cb_5 prints the grid and cb_4 closes the window.
 */
#include "shell/test_commands.h"

#include "shell/math_main.h"

namespace math {

std::string ClockLine(std::int32_t s) {
  // Example: 754 seconds gives 12 minutes and 754 - 720 = 34 seconds.
  const std::int16_t minutes = rt::Int(s / 60.0);
  const std::int32_t seconds = s - 60 * (s / 60);
  return rt::String(static_cast<long long>(minutes)) + " : " + rt::String(static_cast<long long>(seconds));
}

void cb_3_clicked(MathMain& w) {
  w.dw_1.enabled = true;
  w.it_begin = w.rt.Now();
  w.dw_1.setfocus();
  const std::string& layout = w.dw_1.dataobject;
  // Each layout has its own first answer column, so typing starts there; any other layout keeps
  // the grid's current cell.
  if (layout == "dw_main") {
    w.dw_1.setrow(1);
    w.dw_1.setcolumn("c15");
  } else if (layout == "dw_lian") {
    w.dw_1.setrow(1);
    w.dw_1.setcolumn("c17");
  } else if (layout == "dw_all") {
    w.dw_1.setrow(1);
    w.dw_1.setcolumn("c23");
  }
  w.cb_2.enabled = true;
  w.Timer(0.5);
  w.cb_3.enabled = false;
  w.cb_1.enabled = false;
  // Type buttons 1 to 14 are locked so the sheet cannot change during the test.
  for (int k = 1; k <= 14; ++k) w.type_button(k).enabled = false;
  // Only the first visible count list is locked.
  if (w.ddlb_1.visible) {
    w.ddlb_1.enabled = false;
  } else if (w.ddlb_2.visible) {
    w.ddlb_2.enabled = false;
  } else if (w.ddlb_3.visible) {
    w.ddlb_3.enabled = false;
  }
}

void math_main_timer(MathMain& w) {
  const rt::NLong s = w.rt.ElapsedSeconds(w.it_begin, w.rt.Now());
  // A null elapsed time blanks the status line instead of showing a number.
  w.sle_3.text = s.null ? std::string() : ClockLine(s.value);
}

void cb_5_clicked(MathMain& w) {
  if (w.dw_1.rowcount() == 0) return;
  w.dw_1.setattribute("datawindow.print.orientation", "1");
  w.dw_1.print();
}

void cb_4_clicked(MathMain& w) { w.rt.Close(w); }

}  // namespace math
