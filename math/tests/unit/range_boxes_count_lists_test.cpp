// The number-range boxes (one exclusive group of check boxes) and the
// question-count lists (the count, and a new sheet at once outside a test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/make_worksheet.h"
#include "options_fixture.h"

namespace math {
namespace {

std::vector<bool> RangeBoxes(const MathMain& w) {
  std::vector<bool> checked;
  for (int k = 1; k <= 6; ++k) checked.push_back(w.range_box(k).checked);
  return checked;
}

class RangeBox : public OptionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RangeBox, LeavesOnlyTheClickedBoxCheckedAndTouchesNothingElse) {
  const int k = GetParam();
  ASSERT_TRUE(w.cb_1.Click());
  const std::string cell = w.dw_1.displaytext(1, 1);
  for (int start : {2, 6, k}) {  // from the opening state, another, itself
    w.range_box(start).Click();
    ASSERT_TRUE(w.range_box(k).Click());
    std::vector<bool> expected(6, false);
    expected[static_cast<std::size_t>(k - 1)] = true;
    EXPECT_EQ(RangeBoxes(w), expected) << "after cbx_" << start;
    EXPECT_EQ(ReadNumberRange(w), k);
  }
  EXPECT_TRUE(w.cbx_7.checked);
  EXPECT_EQ(w.il_number, 52);
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_EQ(w.dw_1.displaytext(1, 1), cell);
  EXPECT_TRUE(s.rt.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, RangeBox, ::testing::Range(1, 7));

TEST_F(OptionsTest, RangeBoxesAnswerDuringATestAndLeaveTheSoundSwitchAlone) {
  ASSERT_TRUE(w.cb_1.Click());
  ASSERT_TRUE(w.cb_3.Click());  // start
  ASSERT_FALSE(w.cb_1.enabled);
  ASSERT_TRUE(w.cbx_5.Click());
  EXPECT_EQ(RangeBoxes(w), (std::vector<bool>{false, false, false, false, true, false}));
  EXPECT_TRUE(w.cbx_7.checked);
  EXPECT_TRUE(w.dw_1.enabled);
  EXPECT_FALSE(w.cb_1.enabled);
  EXPECT_TRUE(w.cb_2.enabled);

  w.cbx_7.Click();
  EXPECT_EQ(RangeBoxes(w), (std::vector<bool>{false, false, false, false, true, false}));
}

// The count lists, with the generators stood in for by a recorder of the
// count each one sees.
class CountList : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    for (std::string_view event : kGeneratorEvents)
      w.cb_1.on(event, [this, event] { fired.push_back(std::string(event) + " " + std::to_string(w.il_number)); });
  }
  std::vector<std::string> fired;
};

TEST_F(CountList, ChoiceRightAfterOpeningMakesTheFirstSheetOfTheDefaultTypeAndRange) {
  ASSERT_TRUE(w.ddlb_1.SelectItem(3));  // "26"
  EXPECT_EQ(w.il_number, 26);
  EXPECT_EQ(fired, std::vector<std::string>{"jjhh 26"});
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_TRUE(w.cb_3.enabled);
  EXPECT_EQ(ReadNumberRange(w), 2);
}

TEST_F(CountList, ThirteenMakesOneAdditionPerRow) {
  ASSERT_TRUE(w.rb_1.Click());
  ASSERT_TRUE(w.ddlb_1.SelectItem(4));  // "13"
  EXPECT_EQ(w.il_number, 13);
  ASSERT_EQ(w.dw_1.rowcount(), 13);
  for (long row = 1; row <= 13; ++row) {
    EXPECT_EQ(w.dw_1.getitemstring(row, "c12").value, "＋") << "row " << row;
    EXPECT_TRUE(w.dw_1.getitemstring(row, "c22").null) << "row " << row;
  }
}

TEST_F(CountList, WithMakeWorksheetDisabledOnlyTheCountChanges) {
  ASSERT_TRUE(w.rb_1.Click());
  ASSERT_TRUE(w.cb_1.Click());
  const std::string cell = w.dw_1.displaytext(1, 1);
  w.cb_1.enabled = false;
  ASSERT_TRUE(w.ddlb_1.SelectItem(2));  // "39"
  EXPECT_EQ(w.il_number, 39);
  EXPECT_EQ(w.dw_1.displaytext(1, 1), cell);
  EXPECT_EQ(w.dw_1.getitemstring(1, "c42").value, "＋");  // the sheet of 52 stays
  EXPECT_TRUE(fired.empty());
}

TEST_F(CountList, CountComesFromTheListsTextNotTheIndex) {
  ASSERT_TRUE(w.rb_8.Click());
  w.ddlb_2.text = "13";
  rt::EventArgs args;
  args.index = 1;  // "39"
  EXPECT_FALSE(w.ddlb_2.triggerevent("selectionchanged", args).failed);
  EXPECT_EQ(w.il_number, 13);
  EXPECT_EQ(fired, std::vector<std::string>{"lianjia 13"});
}

// After 13 in dw_main, rb_8 shows ddlb_2 with its own 39; 26 chosen there
// makes a sheet of 26 while ddlb_1 keeps its 13.
TEST_F(CountList, EachListKeepsItsOwnChoice) {
  ASSERT_TRUE(w.ddlb_1.SelectItem(4));
  ASSERT_TRUE(w.rb_8.Click());
  EXPECT_EQ(w.il_number, 39);
  ASSERT_TRUE(w.ddlb_2.SelectItem(2));
  EXPECT_EQ(fired, (std::vector<std::string>{"jjhh 13", "lianjia 26"}));
  EXPECT_EQ(w.ddlb_1.text.get(), "13");
}

}  // namespace
}  // namespace math
