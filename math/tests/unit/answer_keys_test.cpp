// Enter through the answer cells in the three layouts, and the two-Enter hand-in.
#include "shell/answer_keys.h"

#include "shell_fixture.h"

namespace math {
namespace {

// Each test starts on a running grid. A replaced cb_2 handler counts hand-ins instead of judging.
class AnswerKeys : public ShellTest {
 protected:
  // A running test on thirteen rows of the layout; the hand-in is counted.
  void Start(const char* layout) {
    Open();
    w.dw_1.dataobject = layout;
    for (int r = 0; r < 13; ++r) w.dw_1.insertrow(0);
    // Resetting il_enter after a hand-in lets a later pair of Enters hand in again.
    w.cb_2.on("clicked", [this] {
      ++handins;
      w.il_enter = 0;
    });
    w.cb_3.enabled = true;
    // cb_3 must be enabled before Click, or the test could not start.
    ASSERT_TRUE(w.cb_3.Click());
  }
  void At(long row, int column) {
    ASSERT_EQ(w.dw_1.setrow(row), 1);
    ASSERT_EQ(w.dw_1.setcolumn(column), 1);
  }
  int handins = 0;
};

struct KeyCase {
  const char* label;
  const char* layout;
  long row;
  int column;
  long key;
  // The armed state before the key; 1 means one Enter was already taken on the last answer cell.
  std::int16_t il_enter;
  long row_after;
  int column_after;
  std::int16_t il_enter_after;
  int handins;
};

class KeyRules : public AnswerKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRules, MoveArmOrHandIn) {
  const KeyCase& c = GetParam();
  Start(c.layout);
  At(c.row, c.column);
  w.il_enter = c.il_enter;
  // KeyDown takes the key code; row, column, il_enter and the hand-in count are all checked after
  // it.
  w.dw_1.KeyDown(c.key);
  EXPECT_EQ(w.dw_1.getrow(), c.row_after);
  EXPECT_EQ(w.dw_1.getcolumn(), c.column_after);
  EXPECT_EQ(w.il_enter, c.il_enter_after);
  EXPECT_EQ(handins, c.handins);
  EXPECT_TRUE(s.rt.errors().empty());
}

// Enter, Down arrow and the letter A as key codes.
constexpr long kEnter = 13, kDown = 40, kA = 65;

// Enter moves down an answer column and wraps from row 13 to row 1 of the next one. On the last
// answer cell the first Enter only arms (il_enter 0 → 1), and the second hands in and resets it. A
// letter, or an Enter on row 12, leaves an armed state as it is.
INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyRules,
    ::testing::Values(
        KeyCase{"MainDownAColumn", "dw_main", 12, 5, kEnter, 0, 13, 5, 0, 0},
        KeyCase{"MainWrap5", "dw_main", 13, 5, kEnter, 0, 1, 11, 0, 0},
        KeyCase{"MainWrap11", "dw_main", 13, 11, kEnter, 0, 1, 17, 0, 0},
        KeyCase{"MainWrap17", "dw_main", 13, 17, kEnter, 0, 1, 23, 0, 0},
        KeyCase{"MainArm", "dw_main", 13, 23, kEnter, 0, 13, 23, 1, 0},
        KeyCase{"MainHandIn", "dw_main", 13, 23, kEnter, 1, 13, 23, 0, 1},
        KeyCase{"MainNotAnAnswerColumn", "dw_main", 13, 4, kEnter, 0, 13, 4, 0, 0},
        KeyCase{"MainDownKeyDoesNotWrap", "dw_main", 13, 5, kDown, 0, 13, 5, 0, 0},
        KeyCase{"MainLetterOnTheLastCell", "dw_main", 13, 23, kA, 1, 13, 23, 1, 0},
        KeyCase{"MainRow12OfTheLastColumn", "dw_main", 12, 23, kEnter, 1, 13, 23, 1, 0},
        KeyCase{"LianDownAColumn", "dw_lian", 1, 7, kEnter, 0, 2, 7, 0, 0},
        KeyCase{"LianWrap7", "dw_lian", 13, 7, kEnter, 0, 1, 15, 0, 0},
        KeyCase{"LianWrap15", "dw_lian", 13, 15, kEnter, 0, 1, 23, 0, 0},
        KeyCase{"LianMainColumnIsNoAnswer", "dw_lian", 13, 11, kEnter, 0, 13, 11, 0, 0},
        KeyCase{"LianArm", "dw_lian", 13, 23, kEnter, 0, 13, 23, 1, 0},
        KeyCase{"LianHandIn", "dw_lian", 13, 23, kEnter, 1, 13, 23, 0, 1},
        KeyCase{"AllDownAColumn", "dw_all", 6, 11, kEnter, 0, 7, 11, 0, 0},
        KeyCase{"AllWrap11", "dw_all", 13, 11, kEnter, 0, 1, 23, 0, 0},
        KeyCase{"AllMainColumnIsNoAnswer", "dw_all", 13, 5, kEnter, 0, 13, 5, 0, 0},
        KeyCase{"AllArm", "dw_all", 13, 23, kEnter, 0, 13, 23, 1, 0},
        KeyCase{"AllHandIn", "dw_all", 13, 23, kEnter, 1, 13, 23, 0, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnswerKeys, TheArmedHandInWaitsThroughOtherWork) {
  Start("dw_main");
  At(13, 23);
  w.dw_1.KeyDown(kEnter);
  ASSERT_EQ(w.il_enter, 1);
  // Typing elsewhere does not clear il_enter, so the next Enter on the last cell still hands in.
  At(4, 11);
  w.dw_1.Type("42");
  At(13, 23);
  w.dw_1.KeyDown(kEnter);
  EXPECT_EQ(handins, 1);
  EXPECT_EQ(w.dw_1.getitemstring(4, 11).value, "42");
  // The grid stays open: another pair hands in again.
  w.dw_1.KeyDown(kEnter);
  w.dw_1.KeyDown(kEnter);
  EXPECT_EQ(handins, 2);
}

TEST_F(AnswerKeys, AnAnswerTypedOnTheLastRowIsStoredBeforeTheWrap) {
  Start("dw_lian");
  At(13, 7);
  w.dw_1.Type("17");
  // The typed text must be stored in row 13 before focus wraps to the next answer column.
  w.dw_1.KeyDown(kEnter);
  EXPECT_EQ(w.dw_1.getitemstring(13, 7).value, "17");
  EXPECT_EQ(w.dw_1.getcolumnname(), "c27");
}

struct FocusCase {
  const char* layout;
  int column;
  bool answer;
};

class FocusSelection : public AnswerKeys, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusSelection, AnAnswerCellSelectsItsWholeText) {
  const FocusCase& c = GetParam();
  Start(c.layout);
  if (c.answer) w.dw_1.setitem(5, c.column, "123");
  At(5, c.column);
  // Answer cells select their whole text from position 1; other columns select nothing.
  EXPECT_EQ(w.dw_1.selectedlength(), c.answer ? 3 : 0);
  if (c.answer) {
    EXPECT_EQ(w.dw_1.selectedstart(), 1);
  }
  EXPECT_EQ(IsAnswerColumn(w, c.column), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Columns, FocusSelection,
                         ::testing::Values(FocusCase{"dw_main", 5, true}, FocusCase{"dw_main", 11, true},
                                           FocusCase{"dw_main", 17, true}, FocusCase{"dw_main", 23, true},
                                           FocusCase{"dw_main", 7, false}, FocusCase{"dw_lian", 7, true},
                                           FocusCase{"dw_lian", 15, true}, FocusCase{"dw_lian", 23, true},
                                           FocusCase{"dw_lian", 5, false}, FocusCase{"dw_all", 11, true},
                                           FocusCase{"dw_all", 23, true}, FocusCase{"dw_all", 7, false}));

TEST_F(AnswerKeys, AWrapSelectsTheNextAnswerAndTypingReplacesIt) {
  Start("dw_main");
  w.dw_1.setitem(1, 11, "88");
  At(13, 5);
  w.dw_1.KeyDown(kEnter);
  // The wrap to row 1 of column 11 selects the existing "88", so "9" replaces it.
  EXPECT_EQ(w.dw_1.selectedstart(), 1);
  EXPECT_EQ(w.dw_1.selectedlength(), 2);
  w.dw_1.Type("9");
  EXPECT_EQ(w.dw_1.gettext(), "9");
}

TEST_F(AnswerKeys, EmptyAnswerCellSelectsNothingAndItemErrorRefusesSilently) {
  Start("dw_all");
  At(2, 11);
  EXPECT_EQ(w.dw_1.selectedstart(), 1);
  EXPECT_EQ(w.dw_1.selectedlength(), 0);
  // The itemerror handler runs and returns 1, which refuses the value without a message.
  rt::EventResult r = w.dw_1.triggerevent("itemerror");
  EXPECT_TRUE(r.ran);
  EXPECT_EQ(r.value, 1);
}

}  // namespace
}  // namespace math
