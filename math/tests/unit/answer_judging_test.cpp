// Judging and hinting one question of each layout: the value from the cells,
// the mark the hand-in writes, and the number the hint would show.
#include <gtest/gtest.h>

#include <optional>

#include "answer_sheet_fixture.h"
#include "check/hand_in.h"
#include "check/hint.h"

namespace math {
namespace {

// One question case: the same question fills all thirteen rows of its layout.
struct QuestionCase {
  const char* name;
  const char* layout;
  std::vector<std::string> cells;  // operands and glyphs from the first operand
  const char* answer;              // "" for an empty answer cell
  const char* mark;                // "√", "Ｘ" or "" when the question is not judged
  // Unjudged questions expect -1 here, and a null operand expects null.
  std::optional<std::int16_t> hint;  // the hint's li_answer; nullopt for null
};

// gtest prints a failing parameter with this, showing the case's name instead of its bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class OneQuestion : public AnswerSheet, public ::testing::WithParamInterface<QuestionCase> {};

// The question stands in every row, so the count is 13 for a wrong one.
TEST_P(OneQuestion, IsMarkedAndHintedFromItsOwnCells) {
  const QuestionCase& c = GetParam();
  Sheet(c.layout, 13);
  // j is the layout's first answer column: 5 on dw_main, 7 on dw_lian, 11 on dw_all. Column j + 1
  // holds its mark.
  const int j = std::string(c.layout) == "dw_main" ? 5 : std::string(c.layout) == "dw_lian" ? 7 : 11;
  for (long row = 1; row <= 13; ++row) {
    Question(row, j, c.cells, c.answer);
    // The "?" seed lets an unjudged question be told apart from one whose mark was written or
    // cleared.
    ASSERT_EQ(w.dw_1.setitem(row, j + 1, "?"), 1);  // an earlier mark
  }

  const std::int16_t wrong = JudgeSheet(w);

  // An empty expected mark means the question is skipped, so the "?" seed must survive.
  const std::string expected = *c.mark == '\0' ? "?" : c.mark;
  for (long row = 1; row <= 13; ++row) EXPECT_EQ(Mark(row, j + 1), expected) << "row " << row;
  EXPECT_EQ(wrong, std::string(c.mark) == "Ｘ" ? 13 : 0);
  // The hint is taken at row 7, though any row would do, since all rows hold the same question.
  const rt::NInteger hint = HintAnswer(w, 7, static_cast<std::int16_t>(j));
  if (c.hint) {
    EXPECT_FALSE(hint.null);
    EXPECT_EQ(hint.value, *c.hint);
  } else {
    EXPECT_TRUE(hint.null);
  }
}

// These cases show the hint keeping the low 16 bits while judging does not. 200 × 200 = 40000
// becomes 40000 − 65536 = −25536. 350 × 200 = 70000 hints 4464, yet the answer 4464 is marked Ｘ.
// Quotients are truncated for the hint, so 7 ÷ 2 hints 3, but 3 is never right. Blank-padded
// digits " 12 " count as 12. An ASCII "+" or a missing glyph leaves the question unjudged unless
// its answer is empty.
INSTANTIATE_TEST_SUITE_P(SingleStep, OneQuestion, ::testing::Values(
    QuestionCase{"SumRight", "dw_main", {"7", "＋", "5"}, "12", "√", 12},
    QuestionCase{"SumWrong", "dw_main", {"7", "＋", "5"}, "13", "Ｘ", 12},
    QuestionCase{"Empty", "dw_main", {"7", "＋", "5"}, "", "Ｘ", 12},
    QuestionCase{"Blanks", "dw_main", {"7", "＋", "5"}, "  ", "Ｘ", 12},
    QuestionCase{"BlanksAroundDigits", "dw_main", {"7", "＋", "5"}, " 12 ", "√", 12},
    QuestionCase{"NegativeDifference", "dw_main", {"3", "－", "5"}, "-2", "√", -2},
    QuestionCase{"ZeroShowsNothing", "dw_main", {"7", "－", "7"}, "0", "√", 0},
    QuestionCase{"Product", "dw_main", {"6", "×", "7"}, "42", "√", 42},
    QuestionCase{"ProductBeyond16Bits", "dw_main", {"200", "×", "200"}, "0", "Ｘ", -25536},
    QuestionCase{"ProductLow16Bits", "dw_main", {"350", "×", "200"}, "4464", "Ｘ", 4464},
    QuestionCase{"WholeQuotient", "dw_main", {"12", "÷", "4"}, "3", "√", 3},
    QuestionCase{"FractionNeverRight", "dw_main", {"7", "÷", "2"}, "3", "Ｘ", 3},
    QuestionCase{"OperandsTruncated", "dw_main", {"12.9", "＋", "-12.9"}, "0", "√", 0},
    QuestionCase{"NullOperand", "dw_main", {"", "＋", "5"}, "5", "Ｘ", std::nullopt},
    QuestionCase{"AsciiPlusNotJudged", "dw_main", {"7", "+", "5"}, "12", "", -1},
    QuestionCase{"NoGlyphNotJudged", "dw_main", {"7", "", "5"}, "12", "", -1},
    QuestionCase{"NoGlyphEmptyAnswer", "dw_main", {"7", "", "5"}, "", "Ｘ", -1}));

// a = 12, b = 4, c = 2 under every operator pair: the first glyph picks the
// pair, the second only which formula of it.
INSTANTIATE_TEST_SUITE_P(Chained, OneQuestion, ::testing::Values(
    QuestionCase{"PlusMinus", "dw_lian", {"12", "＋", "4", "－", "2"}, "14", "√", 14},
    QuestionCase{"PlusPlus", "dw_lian", {"12", "＋", "4", "＋", "2"}, "18", "√", 18},
    QuestionCase{"PlusTimes", "dw_lian", {"12", "＋", "4", "×", "2"}, "18", "√", 18},
    QuestionCase{"PlusDivide", "dw_lian", {"12", "＋", "4", "÷", "2"}, "18", "√", 18},
    QuestionCase{"PlusNull", "dw_lian", {"12", "＋", "4", "", "2"}, "18", "√", 18},
    QuestionCase{"MinusMinus", "dw_lian", {"12", "－", "4", "－", "2"}, "6", "√", 6},
    QuestionCase{"MinusPlus", "dw_lian", {"12", "－", "4", "＋", "2"}, "10", "√", 10},
    QuestionCase{"MinusTimes", "dw_lian", {"12", "－", "4", "×", "2"}, "10", "√", 10},
    QuestionCase{"MinusDivide", "dw_lian", {"12", "－", "4", "÷", "2"}, "10", "√", 10},
    QuestionCase{"TimesDivide", "dw_lian", {"12", "×", "4", "÷", "2"}, "24", "√", 24},
    QuestionCase{"TimesTimes", "dw_lian", {"12", "×", "4", "×", "2"}, "96", "√", 96},
    QuestionCase{"TimesPlus", "dw_lian", {"12", "×", "4", "＋", "2"}, "96", "√", 96},
    QuestionCase{"TimesMinus", "dw_lian", {"12", "×", "4", "－", "2"}, "96", "√", 96},
    QuestionCase{"DivideTimes", "dw_lian", {"12", "÷", "4", "×", "2"}, "6", "√", 6},
    QuestionCase{"DivideDivide", "dw_lian", {"12", "÷", "4", "÷", "2"}, "1", "Ｘ", 1},
    QuestionCase{"DividePlus", "dw_lian", {"12", "÷", "4", "＋", "2"}, "1", "Ｘ", 1},
    QuestionCase{"DivideMinus", "dw_lian", {"12", "÷", "4", "－", "2"}, "1", "Ｘ", 1},
    QuestionCase{"DivideDivideWhole", "dw_lian", {"12", "÷", "2", "÷", "3"}, "2", "√", 2},
    QuestionCase{"TimesDivideFraction", "dw_lian", {"7", "×", "1", "÷", "2"}, "3", "Ｘ", 3},
    QuestionCase{"NegativeValue", "dw_lian", {"3", "－", "5", "－", "1"}, "-3", "√", -3},
    QuestionCase{"SumBeyond16Bits", "dw_lian", {"20000", "＋", "15000", "＋", "5000"}, "0", "Ｘ", -25536},
    QuestionCase{"NullOperand", "dw_lian", {"12", "＋", "", "－", "2"}, "10", "Ｘ", std::nullopt},
    QuestionCase{"FirstGlyphAsciiPlus", "dw_lian", {"12", "+", "4", "－", "2"}, "14", "", -1},
    QuestionCase{"FirstGlyphNull", "dw_lian", {"12", "", "4", "－", "2"}, "14", "", -1}));

// Worked values: P1 is 3 + 4×5 − 8÷2 = 3 + 20 − 4 = 19. P5 is 9 − 8÷(1+3)×2 = 9 − 4 = 5.
// P1NegativeFraction is 1 + 1 − 3.5 = −1.5, which hints −1 and is never right. P5SplitOtherwise
// places the same glyphs in other cells and is still judged 5. With no name generator, the
// SingleStep and Chained suites get numbered test names.
INSTANTIATE_TEST_SUITE_P(Pattern, OneQuestion, ::testing::Values(
    QuestionCase{"P1", "dw_all", {"3", "＋", "4", "×", "5", "－", "8", "÷", "2"}, "19", "√", 19},
    QuestionCase{"P1Wrong", "dw_all", {"3", "＋", "4", "×", "5", "－", "8", "÷", "2"}, "18", "Ｘ", 19},
    QuestionCase{"P1Fraction", "dw_all", {"1", "＋", "1", "×", "1", "－", "1", "÷", "2"}, "1", "Ｘ", 1},
    QuestionCase{"P1NegativeFraction", "dw_all", {"1", "＋", "1", "×", "1", "－", "7", "÷", "2"}, "1", "Ｘ", -1},
    QuestionCase{"P2", "dw_all", {"9", "＋", "7", "－", "6", "×", "4", "÷", "3"}, "8", "√", 8},
    QuestionCase{"P3", "dw_all", {"30", "－", "4", "×", "5", "＋", "9", "÷", "3"}, "13", "√", 13},
    QuestionCase{"P4", "dw_all", {"6", "×", "8", "÷", "4", "－", "5", "＋", "7"}, "14", "√", 14},
    QuestionCase{"P5", "dw_all", {"9", "－", "8", "÷（", "1", "＋", "3", "）×", "2"}, "5", "√", 5},
    QuestionCase{"P5Wrong", "dw_all", {"9", "－", "8", "÷（", "1", "＋", "3", "）×", "2"}, "6", "Ｘ", 5},
    QuestionCase{"P5SplitOtherwise", "dw_all", {"9", "－÷", "8", "（", "1", "＋）", "3", "×", "2"}, "5", "√", 5},
    QuestionCase{"P5Fraction", "dw_all", {"5", "－", "1", "÷（", "1", "＋", "2", "）×", "2"}, "4", "Ｘ", 4},
    QuestionCase{"P6", "dw_all", {"9", "－（", "2", "＋", "4", "）÷", "3", "×", "1"}, "7", "√", 7},
    QuestionCase{"P6NegativeFraction", "dw_all", {"1", "－（", "2", "＋", "3", "）÷", "3", "×", "1"}, "0", "Ｘ", 0},
    QuestionCase{"P7", "dw_all", {"3", "×（", "4", "＋", "5", "－", "3", "）÷", "2"}, "9", "√", 9},
    QuestionCase{"P7Zero", "dw_all", {"3", "×（", "2", "＋", "1", "－", "3", "）÷", "4"}, "0", "√", 0},
    QuestionCase{"P8", "dw_all", {"2", "×（", "9", "－", "4", "＋", "1", "）÷", "3"}, "4", "√", 4},
    QuestionCase{"NullOperand", "dw_all", {"9", "－", "", "÷（", "1", "＋", "3", "）×", "2"}, "5", "Ｘ", std::nullopt},
    QuestionCase{"AllPlusNoPattern", "dw_all", {"1", "＋", "2", "＋", "3", "＋", "4", "＋", "5"}, "15", "", -1},
    QuestionCase{"MissingFourthCell", "dw_all", {"3", "＋", "4", "×", "5", "－", "8", "", "2"}, "19", "", -1},
    QuestionCase{"NoPatternEmptyAnswer", "dw_all", {"1", "＋", "2", "＋", "3", "＋", "4", "＋", "5"}, "", "Ｘ", -1}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

// Which answer columns a question count judges, in each layout.
struct CountCase {
  const char* layout;
  std::int16_t count;
  // Answer columns expected to receive a mark for this count.
  std::vector<int> judged;
};

class CountPlan : public AnswerSheet, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountPlan, JudgesExactlyTheAnswerColumnsOfTheCount) {
  const CountCase& c = GetParam();
  Sheet(c.layout, c.count);
  // The answer columns each layout has: four on dw_main, three on dw_lian, two on dw_all.
  const std::vector<int> answers = std::string(c.layout) == "dw_main" ? std::vector<int>{5, 11, 17, 23}
                                   : std::string(c.layout) == "dw_lian" ? std::vector<int>{7, 15, 23}
                                                                        : std::vector<int>{11, 23};
  for (long row = 1; row <= 13; ++row)
    for (int j : answers) ASSERT_EQ(w.dw_1.setitem(row, j + 1, "?"), 1);

  // Every empty judged answer counts as wrong. So the result equals the count: 39 on dw_main is
  // three columns of 13 rows.
  EXPECT_EQ(JudgeSheet(w), c.count);  // every answer empty

  for (long row = 1; row <= 13; ++row)
    for (int j : answers) {
      const bool judged = std::find(c.judged.begin(), c.judged.end(), j) != c.judged.end();
      // Columns outside the count keep their "?" seed.
      EXPECT_EQ(Mark(row, j + 1), judged ? "Ｘ" : "?") << "row " << row << " column " << j;
    }
}

// Each step of 13 adds one answer column in layout order. For example, 26 on dw_all judges 11 and
// 23.
INSTANTIATE_TEST_SUITE_P(Layouts, CountPlan, ::testing::Values(
    CountCase{"dw_main", 52, {5, 11, 17, 23}}, CountCase{"dw_main", 39, {5, 11, 17}},
    CountCase{"dw_main", 26, {5, 11}}, CountCase{"dw_main", 13, {5}},
    CountCase{"dw_lian", 39, {7, 15, 23}}, CountCase{"dw_lian", 26, {7, 15}}, CountCase{"dw_lian", 13, {7}},
    CountCase{"dw_all", 26, {11, 23}}, CountCase{"dw_all", 13, {11}}));

TEST_F(AnswerSheet, ALayoutOfAnotherNameJudgesNothing) {
  Sheet("dw_main", 52);
  w.dw_1.dataobject = "dw_other";
  // With an unknown dataobject name, no column is judged and the count is 0.
  EXPECT_EQ(JudgeSheet(w), 0);
}

// Runtime errors end the hand-in at the failing question: the marks before it
// stay, nothing after it is judged, no summary, the clock keeps running.
struct FailureCase {
  const char* name;
  const char* layout;
  // The failing question's operands and glyphs, from the first operand.
  std::vector<std::string> cells;
};

class FailingQuestion : public AnswerSheet, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingQuestion, EndsTheHandInWhereItStands) {
  const FailureCase& c = GetParam();
  Sheet(c.layout, 13);
  const int j = std::string(c.layout) == "dw_main" ? 5 : std::string(c.layout) == "dw_lian" ? 7 : 11;
  Running();
  // A sentinel status text, checked below to show that no summary was written.
  w.sle_3.text = "0 : 9";
  // Row 1 holds a valid question answered wrongly (1 + 1 ≠ 9), so it is marked before the failure
  // in row 2.
  Question(1, j, std::string(c.layout) == "dw_main"   ? std::vector<std::string>{"1", "＋", "1"}
                 : std::string(c.layout) == "dw_lian" ? std::vector<std::string>{"1", "＋", "1", "＋", "1"}
                 : std::vector<std::string>{"1", "＋", "1", "×", "1", "－", "1", "÷", "1"},
           "9");
  Question(2, j, c.cells, "1");

  // Clicking cb_2 runs the hand-in through its real handler, unlike JudgeSheet above.
  ASSERT_TRUE(w.cb_2.Click());

  EXPECT_EQ(Mark(1, j + 1), "Ｘ");
  EXPECT_EQ(Mark(2, j + 1), "");
  EXPECT_EQ(Mark(3, j + 1), "");
  EXPECT_EQ(w.sle_3.text.get(), "0 : 9");
  // The timer is still set at its running interval, so the clock goes on.
  EXPECT_EQ(TimerOf(w), 0.5);
  EXPECT_FALSE(w.cb_1.enabled);
  ASSERT_EQ(s.rt.errors().size(), 1u);
  EXPECT_EQ(s.rt.errors()[0], "division by zero");
}

// Each case reaches a zero or null divisor. PatternSumDivisorZero divides by 2 + −2 = 0, and
// ChainedProductOverNull divides 8 × 2 by a null cell.
INSTANTIATE_TEST_SUITE_P(Errors, FailingQuestion, ::testing::Values(
    FailureCase{"SingleDivisorZero", "dw_main", {"5", "÷", "0"}},
    FailureCase{"SingleDivisorNull", "dw_main", {"5", "÷", ""}},
    FailureCase{"ChainedSecondDivisorZero", "dw_lian", {"8", "÷", "2", "÷", "0"}},
    FailureCase{"ChainedProductOverNull", "dw_lian", {"8", "×", "2", "÷", ""}},
    FailureCase{"PatternSumDivisorZero", "dw_all", {"9", "－", "8", "÷（", "2", "＋", "-2", "）×", "2"}},
    FailureCase{"PatternDivisorNull", "dw_all", {"9", "－（", "2", "＋", "4", "）÷", "", "×", "1"}},
    FailureCase{"Pattern4DivisorZero", "dw_all", {"6", "×", "8", "÷", "0", "－", "5", "＋", "7"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(AnswerSheet, AnOperandAtTheOverflowMarkerIsNumericOverflowEvenUnderAnEmptyAnswer) {
  Sheet("dw_main", 13);
  Running();
  Question(1, 5, {"1", "＋", "1"}, "");
  // Column 3 is the second operand. The marker is written after Question so it replaces the "1".
  ASSERT_EQ(w.dw_1.setitem(1, 3, rt::kOverflowMarker), 1);
  ASSERT_TRUE(w.cb_2.Click());
  // The error leaves the mark blank, even though the answer is empty.
  EXPECT_EQ(Mark(1, 6), "");
  ASSERT_EQ(s.rt.errors().size(), 1u);
  EXPECT_EQ(s.rt.errors()[0], "numeric overflow");
  EXPECT_EQ(TimerOf(w), 0.5);
}

TEST_F(AnswerSheet, ADivisorOfZeroUnderAnEmptyAnswerIsOnlyWrong) {
  Sheet("dw_main", 13);
  for (long row = 1; row <= 13; ++row) Question(row, 5, {"5", "÷", "0"}, "");
  // In contrast to the overflow marker, an empty answer here is marked wrong without dividing, so
  // no error is raised.
  EXPECT_EQ(JudgeSheet(w), 13);
  EXPECT_TRUE(s.rt.errors().empty());
}

TEST_F(AnswerSheet, QuestionCellsCannotBeTypedInto) {
  Sheet("dw_main", 13);
  Question(1, 5, {"5", "÷", "1"}, "");
  Running();
  // Every question and mark column of row 1 is tried with clicking, typing, setting the edit text
  // and accepting.
  for (int column : {1, 2, 3, 4, 6}) {
    ASSERT_EQ(w.dw_1.ClickCell(1, column), 1);
    w.dw_1.Type("0");
    w.dw_1.SetEditText("0");
    w.dw_1.accepttext();
  }
  EXPECT_EQ(w.dw_1.getitemnumber(1, 3).value, 1);
  EXPECT_EQ(w.dw_1.getitemnumber(1, 1).value, 5);
  EXPECT_EQ(w.dw_1.getitemstring(1, 2).value, "÷");
  EXPECT_TRUE(w.dw_1.getitemstring(1, 6).null);
  // The answer column, by contrast, takes the typed value.
  ASSERT_EQ(w.dw_1.ClickCell(1, 5), 1);
  w.dw_1.Type("5");
  w.dw_1.accepttext();
  EXPECT_EQ(w.dw_1.getitemstring(1, 5).value, "5");
}

}  // namespace
}  // namespace math
