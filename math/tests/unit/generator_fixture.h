// A main window for the generator tests: scripted ports, either with the
// scripted Rand (draw order) or with a seeded real one (many sheets), and
// helpers to choose a question type, range and count and to read a cell.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "generate/question_codes.h"
#include "runtime/real_ports.h"
#include "runtime/scripted_ports.h"
#include "shell/math_main.h"

namespace math::testing {

class GeneratorWindow {
 public:
  // seed 0: the scripted Rand; else a real generator seeded with it.
  explicit GeneratorWindow(unsigned seed = 0) {
    rt::Ports bundle = ports.bundle();
    if (seed != 0) {
      real.Randomize(seed);
      bundle.random = &real;
    }
    runtime = std::make_unique<rt::Runtime>(bundle);
    w = std::make_unique<MathMain>(*runtime, globals);
    EXPECT_EQ(runtime->Open(*w), 1);
  }

  // Checks exactly the type's button and the range's box, shows the type's
  // layout (as the type button does) and sets the question count.
  void Choose(int type, int range, int count) {
    for (int k = 1; k <= kQuestionTypes; ++k) w->type_button(k).checked = (k == type);
    for (int k = 1; k <= kNumberRanges; ++k) w->range_box(k).checked = (k == range);
    const std::string layout(QuestionTypeLayout(type));
    if (w->dw_1.dataobject.get() != layout) w->dw_1.dataobject = layout;
    w->il_number = static_cast<std::int16_t>(count);
  }

  // Runs the make-worksheet command, which fires the chosen type's event.
  void Make() { ASSERT_TRUE(w->cb_1.Click()); }

  rt::CellValue Cell(long row, int column) const { return w->dw_1.item(row, column); }
  bool Written(long row, int column) const {
    return Cell(row, column).state != rt::CellValue::State::Null;
  }
  std::int16_t Number(long row, int column) const {
    return static_cast<std::int16_t>(Cell(row, column).number);
  }
  std::string Text(long row, int column) const { return Cell(row, column).text; }

  rt::ScriptedPorts ports;
  rt::RealRandom real;
  std::unique_ptr<rt::Runtime> runtime;
  AppGlobals globals;
  std::unique_ptr<MathMain> w;
};

}  // namespace math::testing
