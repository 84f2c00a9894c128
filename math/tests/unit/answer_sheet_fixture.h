// A main window on scripted ports with a worksheet written straight into the
// grid, for the tests of the hand-in and hint commands.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/scripted_ports.h"
#include "shell/math_main.h"

namespace math {

class AnswerSheet : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(s.rt.Open(w), 1); }

  // Shows the layout with 13 empty rows and the question count.
  void Sheet(const std::string& layout, std::int16_t count) {
    w.dw_1.dataobject = layout;
    for (int i = 0; i < 13; ++i) w.dw_1.insertrow(0);
    w.il_number = count;
  }

  // Writes the question that ends in answer column j: cells from the first
  // operand on, operands and operator glyphs in turn ("" leaves a cell null),
  // then "＝" and the answer ("" leaves the answer cell null).
  void Question(long row, int j, const std::vector<std::string>& cells, const std::string& answer) {
    rt::Grid& g = w.dw_1;
    int column = j - 1 - static_cast<int>(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k, ++column) {
      if (cells[k].empty()) continue;
      if (k % 2 == 0) {
        ASSERT_EQ(g.setitem(row, column, std::stod(cells[k])), 1) << cells[k];
      } else {
        ASSERT_EQ(g.setitem(row, column, cells[k]), 1) << cells[k];
      }
    }
    ASSERT_EQ(g.setitem(row, j - 1, "＝"), 1);
    if (!answer.empty()) {
      ASSERT_EQ(g.setitem(row, j, answer), 1) << answer;
    }
  }

  // The window as the start command leaves it during a timed test.
  void Running() {
    w.dw_1.enabled = true;
    w.it_begin = s.rt.Now();
    w.cb_2.enabled = true;
    w.Timer(0.5);
    w.cb_1.enabled = false;
    w.cb_3.enabled = false;
    for (int k = 1; k <= 14; ++k) w.type_button(k).enabled = false;
    w.ddlb_1.enabled = false;
  }

  std::string Mark(long row, int column) const { return w.dw_1.displaytext(row, column); }
  double TimerOf(const rt::Window& window) const { return window.TimerInterval(); }

  rt::ScriptedRuntime s;
  AppGlobals globals;
  MathMain w{s.rt, globals};
};

}  // namespace math
