// The hint command and its answer pop-up: what is shown for the current
// cell, when nothing is, and how the pop-up closes itself.
#include <gtest/gtest.h>

#include "answer_sheet_fixture.h"
#include "check/hint.h"
#include "check/my_message.h"

namespace math {
namespace {

// The pop-up lives in the shared globals as my_message. Shown is true only when it exists and is
// visible.
class Hint : public AnswerSheet {
 protected:
  MyMessage* PopUp() const { return static_cast<MyMessage*>(globals.my_message.get()); }
  bool Shown() const { return PopUp() != nullptr && PopUp()->visible; }
  // Puts the current cell on (row, column) and clicks cb_7.
  void HintAt(long row, int column) {
    // Focus is put on cb_7 first, so the tests can tell whether a hint moves focus back to the
    // grid.
    ASSERT_EQ(w.dw_1.setrow(row), 1);
    ASSERT_EQ(w.dw_1.setcolumn(column), 1);
    w.cb_7.setfocus();
    ASSERT_TRUE(w.cb_7.Click());
  }
};

// Each case picks a layout, the question count, and the current cell, along with the text the
// pop-up should show.
struct ShownCase {
  const char* name;
  const char* layout;
  std::int16_t count;
  long row;
  int column;            // the current cell
  const char* shown;     // the pop-up's text; nullptr when nothing opens
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class HintShows : public Hint, public ::testing::WithParamInterface<ShownCase> {};

// Every layout's sheet: 350 × 200 (70000) in dw_main row 4 question 2,
// 7 － 7 in row 5 question 1, 200 × 200 in row 6 question 1, an empty first
// operand in row 7 question 1, 12 ＋ 5 elsewhere;
// 9 ＋ 5 － 3 in dw_lian; pattern 1 giving 19 and 1.5 in dw_all.
TEST_P(HintShows, TheValueOfTheQuestionOfTheCurrentCell) {
  const ShownCase& c = GetParam();
  // Question's second argument is the answer column: dw_main has four per row, dw_lian three and
  // dw_all two. A hint is given only when the current cell is one of those.
  Sheet(c.layout, c.count);
  const std::string layout = c.layout;
  for (long row = 1; row <= 13; ++row) {
    if (layout == "dw_main") {
      // The typed answers are irrelevant, since a hint computes the value from the operands alone.
      for (int j : {5, 11, 17, 23}) Question(row, j, {"12", "＋", "5"}, "3");
    } else if (layout == "dw_lian") {
      for (int j : {7, 15, 23}) Question(row, j, {"9", "＋", "5", "－", "3"}, "");
    } else {
      Question(row, 11, {"3", "＋", "4", "×", "5", "－", "8", "÷", "2"}, "18");
      Question(row, 23, {"1", "＋", "1", "×", "1", "－", "1", "÷", "2"}, "");
    }
  }
  if (layout == "dw_main") {
    Question(4, 11, {"350", "×", "200"}, "");
    Question(5, 5, {"7", "－", "7"}, "");
    Question(6, 5, {"200", "×", "200"}, "");
    // Row 7's first operand is set to null, so the NullOperandOpensEmpty case can check what the
    // hint shows for a missing operand.
    ASSERT_EQ(w.dw_1.setitem(7, 1, rt::NDouble::Null()), 1);
  }
  Running();

  HintAt(c.row, c.column);

  if (c.shown == nullptr) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(w.focus(), &w.cb_7);  // the focus is not moved
  } else {
    ASSERT_TRUE(Shown());
    EXPECT_EQ(PopUp()->st_1.text.get(), c.shown);
    EXPECT_EQ(w.focus(), &w.dw_1);
    EXPECT_EQ(w.dw_1.getrow(), c.row);
    EXPECT_EQ(w.dw_1.getcolumn(), c.column);
  }
  EXPECT_EQ(TimerOf(w), 0.5);  // the test's clock runs on
  EXPECT_TRUE(s.rt.errors().empty());
}

// The value is kept to 16 bits. 70000 − 65536 = 4464, while 200 × 200 = 40000 wraps negative and,
// like 7 − 7 = 0, opens nothing. Count 13 uses only the first answer column, and dw_lian's count
// 26 stops before column 23. The pattern 3＋4×5－8÷2 gives 19, while 1＋1×1－1÷2 gives 1.5, shown as
// 1.
INSTANTIATE_TEST_SUITE_P(Cells, HintShows, ::testing::Values(
    ShownCase{"MainSum", "dw_main", 52, 1, 5, "17"},
    ShownCase{"MainLastQuestion", "dw_main", 52, 13, 23, "17"},
    ShownCase{"LowSixteenBitsOf70000", "dw_main", 52, 4, 11, "4464"},
    ShownCase{"BeyondTheCount", "dw_main", 13, 4, 11, nullptr},
    ShownCase{"ZeroShowsNothing", "dw_main", 52, 5, 5, nullptr},
    ShownCase{"NegativeAfter16BitsShowsNothing", "dw_main", 52, 6, 5, nullptr},
    ShownCase{"NullOperandOpensEmpty", "dw_main", 52, 7, 5, ""},
    ShownCase{"MarkCell", "dw_main", 52, 1, 6, nullptr},
    ShownCase{"OperandCell", "dw_main", 52, 1, 3, nullptr},
    ShownCase{"OperatorCell", "dw_main", 52, 1, 2, nullptr},
    ShownCase{"Chained", "dw_lian", 39, 2, 15, "11"},
    ShownCase{"ChainedLast", "dw_lian", 39, 13, 23, "11"},
    ShownCase{"ChainedBeyondTheCount", "dw_lian", 26, 13, 23, nullptr},
    ShownCase{"Pattern", "dw_all", 26, 3, 11, "19"},
    ShownCase{"PatternFractionTruncated", "dw_all", 26, 3, 23, "1"},
    ShownCase{"PatternEqualsCell", "dw_all", 26, 3, 22, nullptr}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// With no worksheet no pop-up is even created, and focus stays on the button.
TEST_F(Hint, WithoutAWorksheetDoesNothing) {
  w.cb_7.setfocus();
  ASSERT_TRUE(w.cb_7.Click());
  EXPECT_EQ(globals.my_message, nullptr);
  EXPECT_EQ(w.focus(), &w.cb_7);
}

// A hint neither judges nor rewrites the typed answer, and it leaves the mark cell null.
TEST_F(Hint, TheAnswerTypedMakesNoDifferenceAndIsNotChanged) {
  Sheet("dw_main", 13);
  Question(1, 5, {"12", "＋", "5"}, "");
  Running();
  ASSERT_EQ(w.dw_1.ClickCell(1, 5), 1);
  w.dw_1.Type("99");
  HintAt(1, 5);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(PopUp()->st_1.text.get(), "17");
  EXPECT_EQ(w.dw_1.getitemstring(1, 5).value, "99");  // accepted, never judged
  EXPECT_TRUE(w.dw_1.getitemstring(1, 6).null);
}

// Every test starts with the pop-up open on row 1's 17. Row 2's 30 − 8 = 22 is there for the
// replacement test.
class AnswerPopUp : public Hint {
 protected:
  void SetUp() override {
    Hint::SetUp();
    Sheet("dw_main", 13);
    Question(1, 5, {"12", "＋", "5"}, "");
    Question(2, 5, {"30", "－", "8"}, "");
    Running();
    HintAt(1, 5);
    ASSERT_TRUE(Shown());
  }
  // Checks the window port's list of shown windows, which is separate from the pop-up's visible
  // flag.
  bool OnScreen() const {
    const auto& shown = s.ports.windows.shown;
    return std::find(shown.begin(), shown.end(), PopUp()) != shown.end();
  }
};

TEST_F(AnswerPopUp, ShowsTheValueInRedOnCyanUnderItsTitle) {
  MyMessage& m = *PopUp();
  EXPECT_TRUE(OnScreen());
  EXPECT_EQ(m.title.get(), "答案提示");
  EXPECT_EQ(m.width.get(), 905);
  EXPECT_EQ(m.height.get(), 484);
  EXPECT_EQ(m.backcolor.get(), 15780518);
  ASSERT_EQ(m.control.size(), 1u);
  EXPECT_EQ(m.control[0], &m.st_1);
  EXPECT_EQ(m.st_1.text.get(), "17");
  EXPECT_EQ(m.st_1.textcolor.get(), 255);
  EXPECT_EQ(m.st_1.backcolor.get(), 16776960);
  EXPECT_EQ(m.st_1.textsize.get(), 36);
  EXPECT_EQ(m.st_1.weight.get(), 700);
  EXPECT_EQ(m.st_1.facename.get(), "Times New Roman");
  EXPECT_EQ(m.st_1.alignment.get(), w.sle_3.alignment.get());
  // The pop-up runs its own 3-second timer, apart from the main window's.
  EXPECT_EQ(TimerOf(m), 3.0);
}

// The first tick hides the pop-up and stops its timer; the main window keeps its 0.5.
TEST_F(AnswerPopUp, ClosesItselfAtTheFirstTickWithoutTouchingTheTestsClock) {
  PopUp()->Tick();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(OnScreen());
  EXPECT_EQ(TimerOf(*PopUp()), 0);
  EXPECT_EQ(TimerOf(w), 0.5);
}

// After closing, the same HintAt opens it again. The pop-up's own clicked event closes it as well.
TEST_F(AnswerPopUp, ClosesAtOnceOnAClickOnTheTextOrBesideIt) {
  ASSERT_TRUE(PopUp()->st_1.Click());
  EXPECT_FALSE(OnScreen());
  EXPECT_EQ(TimerOf(*PopUp()), 0);

  HintAt(1, 5);
  ASSERT_TRUE(Shown());
  PopUp()->triggerevent("clicked");
  EXPECT_FALSE(OnScreen());
}

// Only two windows are on screen, so the older pop-up is gone. The newer one restarts the 3-second
// timer.
TEST_F(AnswerPopUp, ANewHintReplacesTheOneStillShown) {
  HintAt(2, 5);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(PopUp()->st_1.text.get(), "22");
  EXPECT_EQ(s.ports.windows.shown.size(), 2u);  // the main window and the newest pop-up
  EXPECT_EQ(TimerOf(*PopUp()), 3.0);
}

}  // namespace
}  // namespace math
