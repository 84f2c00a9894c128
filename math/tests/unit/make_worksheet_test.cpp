// The make-worksheet command: its state changes, the two ways it prepares the
// grid, and where it sends each question type.
#include "generate/make_worksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/scripted_ports.h"
#include "shell/math_main.h"

namespace math {
namespace {

// The window is opened through the runtime first. Every generator event on cb_1 is replaced by a
// recorder that appends its name to fired, in order.
class MakeWorksheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.rt.Open(w), 1);
    w.il_number = 52;
    // The generators are stood in for by recorders, so only the command runs.
    for (std::string_view event : kGeneratorEvents)
      w.cb_1.on(event, [this, event] { fired.emplace_back(event); });
  }
  // Checks the given type button and leaves exactly one range box, number `range`, checked.
  void Choose(int type, int range) {
    w.type_button(type).checked = true;
    for (int k = 1; k <= 6; ++k) w.range_box(k).checked = (k == range);
  }
  rt::ScriptedRuntime s;
  AppGlobals globals;
  MathMain w{s.rt, globals};
  std::vector<std::string> fired;
};

// This is the state a hand-in leaves. The click should lock the grid, enable cb_3, hide rewards
// and clear the summary line.
TEST_F(MakeWorksheet, PutsTheWindowIntoSheetReadyFromHandedIn) {
  // As a hand-in leaves it: grid open, rewards and summary shown, start off.
  w.dw_1.enabled = true;
  w.cb_2.enabled = true;
  w.cb_3.enabled = false;
  for (int k = 1; k <= 6; ++k) w.reward_picture(k).visible = true;
  w.sle_3.text = "√:52   Ｘ:0   总共用时：1分 5秒";
  w.il_enter = 1;

  ASSERT_TRUE(w.cb_1.Click());

  EXPECT_FALSE(w.dw_1.enabled);
  EXPECT_FALSE(w.cb_2.enabled);
  EXPECT_TRUE(w.cb_3.enabled);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(w.reward_picture(k).visible) << "p_" << k;
  EXPECT_EQ(w.sle_3.text.get(), "");
  // What it does not touch.
  EXPECT_TRUE(w.cb_1.enabled);
  // il_enter, the count and the layout are left as they were.
  EXPECT_EQ(w.il_enter, 1);
  EXPECT_EQ(w.il_number, 52);
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_main");
  for (int k = 1; k <= 14; ++k) EXPECT_TRUE(w.type_button(k).enabled) << "rb_" << k;
  EXPECT_TRUE(s.rt.errors().empty());
}

// The accelerator runs the same handler: cb_3 is enabled and 13 rows are appended.
TEST_F(MakeWorksheet, AltCRunsItLikeAClick) {
  w.cb_3.enabled = false;
  ASSERT_TRUE(w.PressAccelerator('C'));
  EXPECT_TRUE(w.cb_3.enabled);
  EXPECT_EQ(w.dw_1.rowcount(), 13);
}

// An empty grid gets 13 appended rows whose cells stay null.
TEST_F(MakeWorksheet, AppendsThirteenRowsToAnEmptyGridWithoutClearing) {
  ASSERT_EQ(w.dw_1.rowcount(), 0);
  w.cb_1.Click();
  ASSERT_EQ(w.dw_1.rowcount(), 13);
  // Fresh rows hold nothing: no 0 stored into number cells.
  for (long row = 1; row <= 13; ++row)
    for (int column = 1; column <= 24; ++column)
      EXPECT_EQ(w.dw_1.item(row, column).state, rt::CellValue::State::Null) << row << "," << column;
}

// Any row count other than 13 gets 13 more appended; here 5 + 13 = 18. The cells already filled
// are kept.
TEST_F(MakeWorksheet, AppendsThirteenToAnyOtherCountAndKeepsWhatIsThere) {
  for (int i = 0; i < 5; ++i) w.dw_1.insertrow(0);
  ASSERT_EQ(w.dw_1.setitem(2, "c11", 7), 1);
  ASSERT_EQ(w.dw_1.setitem(2, "c15", "12"), 1);
  w.cb_1.Click();
  EXPECT_EQ(w.dw_1.rowcount(), 18);
  EXPECT_EQ(w.dw_1.getitemnumber(2, "c11").value, 7);
  EXPECT_EQ(w.dw_1.getitemstring(2, "c15").value, "12");
}

// Exactly 13 rows are cleared in place, not appended. Number cells hold 0 and text cells "", but
// every cell displays as empty.
TEST_F(MakeWorksheet, ClearsEveryCellOfThirteenRowsAndAddsNone) {
  w.cb_1.Click();
  // A worked sheet: questions, typed answers and marks, also beyond the count.
  for (long row = 1; row <= 13; ++row) {
    ASSERT_EQ(w.dw_1.setitem(row, "c11", 9), 1);
    ASSERT_EQ(w.dw_1.setitem(row, "c12", "＋"), 1);
    ASSERT_EQ(w.dw_1.setitem(row, "c15", "17"), 1);
    ASSERT_EQ(w.dw_1.setitem(row, "c16", "Ｘ"), 1);
    ASSERT_EQ(w.dw_1.setitem(row, "c46", "√"), 1);
  }
  w.cb_1.Click();
  ASSERT_EQ(w.dw_1.rowcount(), 13);
  const rt::Layout& layout = *w.dw_1.layout();
  for (long row = 1; row <= 13; ++row) {
    for (int column = 1; column <= 24; ++column) {
      rt::CellValue cell = w.dw_1.item(row, column);
      if (layout.column(column)->type == rt::ColumnType::Number) {
        EXPECT_EQ(cell.state, rt::CellValue::State::Number) << row << "," << column;
        EXPECT_EQ(cell.number, 0) << row << "," << column;
      } else {
        EXPECT_EQ(cell.state, rt::CellValue::State::Text) << row << "," << column;
        EXPECT_EQ(cell.text, "") << row << "," << column;
      }
      EXPECT_EQ(w.dw_1.displaytext(row, column), "") << row << "," << column;
    }
  }
}

// With nothing checked the type reads as 5 and the range as 2, so jjhh fires.
TEST_F(MakeWorksheet, ReadsDefaultsWhenNothingIsChecked) {
  w.rb_5.checked = false;
  w.cbx_2.checked = false;
  EXPECT_EQ(ReadQuestionType(w), 5);
  EXPECT_EQ(ReadNumberRange(w), 2);
  w.cb_1.Click();
  EXPECT_EQ(fired, std::vector<std::string>{"jjhh"});
}

// cbx_2 stays checked from opening, and cbx_5 outranks both it and cbx_1.
TEST_F(MakeWorksheet, TheHigherCheckedRangeBoxWins) {
  w.cbx_5.checked = true;
  EXPECT_EQ(ReadNumberRange(w), 5);
  w.cbx_1.checked = true;
  EXPECT_EQ(ReadNumberRange(w), 5);
}

TEST_F(MakeWorksheet, AGeneratorReadsOnlyItsOwnButtons) {
  w.rb_12.checked = true;
  EXPECT_EQ(ReadQuestionType(w), 12);
  // The second argument limits how many type buttons are read, so rb_12 is ignored below 12 and
  // the default 5 returns.
  EXPECT_EQ(ReadQuestionType(w, 7), 5);
  EXPECT_EQ(ReadQuestionType(w, 10), 5);
}

// Types 1 to 4 are filled here with their sign; 5 to 14 go to one user event.
struct Dispatch {
  int type;
  const char* sign;   // types 1-4
  const char* event;  // types 5-14
};

class MakeWorksheetDispatch : public MakeWorksheet,
                              public ::testing::WithParamInterface<Dispatch> {};

TEST_P(MakeWorksheetDispatch, SendsTheTypeWhereItBelongs) {
  const Dispatch d = GetParam();
  Choose(d.type, 3);
  // A count of 39 fills three of the four places in each row.
  w.il_number = 39;
  // The event sees the grid already prepared.
  long rows_seen = -1;
  if (d.event != nullptr)
    w.cb_1.on(d.event, [&] {
      rows_seen = w.dw_1.rowcount();
      fired.emplace_back(d.event);
    });

  w.cb_1.Click();

  ASSERT_EQ(w.dw_1.rowcount(), 13);
  if (d.event != nullptr) {
    EXPECT_EQ(fired, std::vector<std::string>{d.event});
    EXPECT_EQ(rows_seen, 13);
    // For event types the command writes no operator itself.
    EXPECT_EQ(w.dw_1.displaytext(1, 2), "");
    return;
  }
  EXPECT_TRUE(fired.empty());
  for (long row = 1; row <= 13; ++row) {
    for (int place = 1; place <= 3; ++place) {
      // Column names are "c", then the place, then the cell: place 2's answer cell is "c25".
      const std::string group{'c', static_cast<char>('0' + place)};
      EXPECT_EQ(w.dw_1.getitemstring(row, group + "2").value, d.sign) << row << "," << place;
      EXPECT_EQ(w.dw_1.getitemstring(row, group + "4").value, "＝");
      EXPECT_GE(w.dw_1.getitemnumber(row, group + "1").value, 1);
      EXPECT_TRUE(w.dw_1.getitemstring(row, group + "5").null);  // no answer written
    }
    // A count of 39 leaves place 4 as prepared.
    EXPECT_TRUE(w.dw_1.getitemstring(row, "c42").null);
  }
  // Range 3 draws from 1 to 30.
  for (const auto& draw : s.ports.random.log) EXPECT_EQ(draw.bound, 30);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, MakeWorksheetDispatch,
    ::testing::Values(Dispatch{1, "＋", nullptr}, Dispatch{2, "－", nullptr},
                      Dispatch{3, "×", nullptr}, Dispatch{4, "÷", nullptr},
                      Dispatch{5, nullptr, "jjhh"}, Dispatch{6, nullptr, "cchh"},
                      Dispatch{7, nullptr, "jjcchh"}, Dispatch{8, nullptr, "lianjia"},
                      Dispatch{9, nullptr, "lianjian"}, Dispatch{10, nullptr, "lianjiajian"},
                      Dispatch{11, nullptr, "liancheng"}, Dispatch{12, nullptr, "lianchu"},
                      Dispatch{13, nullptr, "lianchengchu"}, Dispatch{14, nullptr, "lianjjcc"}),
    [](const ::testing::TestParamInfo<Dispatch>& info) {
      return "type" + std::to_string(info.param.type);
    });

// The count is still 52 from SetUp, so place 4 is filled. A second click draws anew and keeps 13
// rows.
TEST_F(MakeWorksheet, RedrawReplacesTheSheetWithFreshDraws) {
  Choose(1, 1);
  w.cb_1.Click();
  const std::size_t first = s.ports.random.log.size();
  ASSERT_GT(first, 0u);
  w.cb_1.Click();
  EXPECT_GT(s.ports.random.log.size(), first);
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_EQ(w.dw_1.getitemstring(13, "c42").value, "＋");
}

}  // namespace
}  // namespace math
