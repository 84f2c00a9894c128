/*
 * Checks SheetFill, which fills a 13-row grid of four places, each six columns wide, writing the
 * first operand, operation glyph, second operand and equals sign of every question from pairs
 * drawn through the runtime's random port. Scripted queues fix the draws to check fill order,
 * redrawing, untouched answer and mark cells and what survives an error; seeded real draws check
 * every operation and range against RuleFor. Each fixture test prepares the dw_main layout and
 * thirteen rows before calling SheetFill.
 */
#include <gtest/gtest.h>

#include <string>

#include "generate/operand_rules.h"
#include "generate/sheet_fill.h"
#include "runtime/real_ports.h"
#include "runtime/scripted_ports.h"
#include "runtime/window.h"
#include "shell/layouts/worksheet_layouts.h"

namespace {

class SheetFillTest : public ::testing::Test {
 protected:
  SheetFillTest() { Prepare(); }
  void Prepare() {
    dw_1.dataobject = "dw_main";
    for (int i = 0; i < 13; ++i) dw_1.insertrow(0);
  }
  rt::ScriptedRuntime s;
  rt::Window w{s.rt, "math_main"};
  rt::Grid dw_1{w, "dw_1", math::WorksheetLayouts()};
};

class QuestionCount : public SheetFillTest, public ::testing::WithParamInterface<int> {};
TEST_P(QuestionCount, WritesExactlyTheQuestionCellsOfEachPlace) {
  const int count = GetParam();
  // A place takes 13 questions, so 52 fills four places, 40 fills three and 12 fills none.
  const int places = count / 13;
  math::SheetFill(s.rt, dw_1, 3, 2, static_cast<std::int16_t>(count));
  for (long row = 1; row <= 13; ++row) {
    for (int col = 1; col <= 24; ++col) {
      // Columns run place by place: column 15 is place 3, cell 3, and cells 5 and 6 of each place
      // are never written.
      int place = (col - 1) / 6 + 1, cell = (col - 1) % 6 + 1;
      bool written = place <= places && cell <= 4;
      EXPECT_EQ(dw_1.item(row, col).state != rt::CellValue::State::Null, written) << row << "," << col;
    }
    if (places >= 1) {
      // Type 3 is multiplication, whose glyph lands in cell 2 of place 1.
      EXPECT_EQ(dw_1.getitemstring(row, "c12").value, "×");
      EXPECT_EQ(dw_1.getitemstring(row, "c14").value, "＝");
    }
  }
  // Multiplication in range 2 takes one pair per question, places past 4 too.
  EXPECT_EQ(s.ports.random.log.size(), static_cast<std::size_t>(2 * 13 * places));
}
INSTANTIATE_TEST_SUITE_P(Counts, QuestionCount, ::testing::Values(52, 39, 26, 13, 12, 40, 78));

TEST_F(SheetFillTest, QuestionsFollowTheDrawsRowByRowLeftToRight) {
  s.ports.random.queue = {3, 8, 8, 3, 5, 5};  // first question redrawn once
  // Type 2 is subtraction: the pair 3, 8 is refused and redrawn as 8, 3, and the next question
  // goes to the next place of the same row.
  math::SheetFill(s.rt, dw_1, 2, 1, 26);
  EXPECT_EQ(dw_1.getitemnumber(1, "c11").value, 8);
  EXPECT_EQ(dw_1.getitemnumber(1, "c13").value, 3);
  EXPECT_EQ(dw_1.getitemstring(1, "c12").value, "－");
  EXPECT_EQ(dw_1.getitemnumber(1, "c21").value, 5);
  EXPECT_EQ(dw_1.getitemnumber(1, "c23").value, 5);
}

TEST_F(SheetFillTest, LeavesAnswerAndMarkCellsAsPrepared) {
  for (long row = 1; row <= 13; ++row)
    for (int col = 1; col <= 24; ++col) {
      // Every cell holds a value first, so an emptied answer or mark cell afterwards would mean
      // SheetFill had touched it.
      dw_1.setitem(row, col, 0);
      dw_1.setitem(row, col, "");
    }
  dw_1.setitem(4, "c15", "12");
  math::SheetFill(s.rt, dw_1, 1, 2, 52);
  EXPECT_EQ(dw_1.getitemstring(4, "c15").value, "12");
  EXPECT_EQ(dw_1.getitemstring(4, "c16").value, "");
}

TEST_F(SheetFillTest, RuntimeErrorKeepsWhatWasWritten) {
  s.ports.random.strict = true;
  // With strict draws an empty queue throws: 2, 1 and 3, 4 fill c11 and c21, and the third draw
  // throws before anything reaches c31.
  s.ports.random.queue = {2, 1, 3, 4};  // two questions, then Rand runs dry
  EXPECT_THROW(math::SheetFill(s.rt, dw_1, 1, 1, 52), std::logic_error);
  EXPECT_EQ(dw_1.getitemnumber(1, "c21").value, 3);
  EXPECT_TRUE(dw_1.getitemnumber(1, "c31").null);
  // Type 5 raises rt::RuntimeError rather than the logic error above.
  EXPECT_THROW(math::SheetFill(s.rt, dw_1, 5, 1, 52), rt::RuntimeError);
}

// Every question of many seeded sheets satisfies its rule, in every range.
class SeededSheets : public ::testing::TestWithParam<int> {};
TEST_P(SeededSheets, EveryQuestionFitsItsRule) {
  const int type = GetParam();
  rt::RealRandom random;
  // A seed per type makes each run draw the same sheets.
  random.Randomize(20240 + static_cast<unsigned>(type));
  rt::Ports ports;
  ports.random = &random;
  rt::Runtime runtime(ports);
  rt::Window w{runtime, "math_main"};
  rt::Grid g{w, "dw_1", math::WorksheetLayouts()};
  const auto op = static_cast<math::Operation>(type - 1);
  for (int range = 1; range <= 6; ++range) {
    math::OperandRule rule = math::RuleFor(op, range);
    for (int sheet = 0; sheet < 20; ++sheet) {
      g.dataobject = "dw_main";
      for (int i = 0; i < 13; ++i) g.insertrow(0);
      math::SheetFill(runtime, g, type, range, 52);
      for (long row = 1; row <= 13; ++row)
        for (int place = 0; place < 4; ++place) {
          auto a = static_cast<std::int16_t>(g.getitemnumber(row, 6 * place + 1).value);
          auto b = static_cast<std::int16_t>(g.getitemnumber(row, 6 * place + 3).value);
          // Both operands lie between 1 and the rule's bound and the pair passes Accepts, for 20
          // sheets in each of the six ranges.
          ASSERT_TRUE(a >= 1 && a <= rule.bound && b >= 1 && b <= rule.bound) << a << " " << b;
          ASSERT_TRUE(rule.Accepts(a, b)) << range << ": " << a << math::Glyph(op) << b;
          ASSERT_EQ(g.getitemstring(row, 6 * place + 2).value, std::string(math::Glyph(op)));
        }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Types, SeededSheets, ::testing::Values(1, 2, 3, 4));

}  // namespace
