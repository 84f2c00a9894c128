// The mixed single-step generators jjhh, cchh and jjcchh (types 5 to 7).
#include "generate/mixed_generators.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "generator_fixture.h"

namespace math {
namespace {

using testing::GeneratorWindow;

// dw_main: slot g (1..4), cell k (1..6) is column 6(g-1)+k.
int Column(int slot, int cell) { return 6 * (slot - 1) + cell; }

// Exactly the four question cells of the first count/13 slots are written;
// the answer and mark cells of every slot are emptied text.
class MixedCount : public ::testing::TestWithParam<std::tuple<int, int>> {};
TEST_P(MixedCount, WritesExactlyTheQuestionCellsOfItsSlots) {
  const auto [type, count] = GetParam();
  GeneratorWindow g;
  g.Choose(type, 3, count);
  g.Make();  // fresh grid: 13 empty rows appended before the event
  const int slots = count / 13;
  for (long row = 1; row <= 13; ++row)
    for (int slot = 1; slot <= 4; ++slot) {
      for (int cell = 1; cell <= 4; ++cell)
        EXPECT_EQ(g.Written(row, Column(slot, cell)), slot <= slots)
            << row << "/" << slot << "/" << cell;
      for (int cell = 5; cell <= 6; ++cell) {
        const rt::CellValue v = g.Cell(row, Column(slot, cell));
        EXPECT_EQ(v.state, rt::CellValue::State::Text) << row << "/" << slot << "/" << cell;
        EXPECT_EQ(v.text, "");
      }
      if (slot <= slots) {
        EXPECT_EQ(g.Text(row, Column(slot, 4)), "＝");
      }
    }
  EXPECT_TRUE(g.runtime->errors().empty());
}
INSTANTIATE_TEST_SUITE_P(TypesAndCounts, MixedCount,
                         ::testing::Combine(::testing::Values(5, 6, 7),
                                            ::testing::Values(52, 39, 26, 13)));

TEST(MixedWorksheet, AnotherTypeOnlyGuaranteesRowsAndEmptiesAnswers) {
  GeneratorWindow g;
  g.Choose(6, 2, 52);
  // Fired on an empty grid: 13 rows appended, nothing written.
  g.w->cb_1.triggerevent("jjhh");
  ASSERT_EQ(g.w->dw_1.rowcount(), 13);
  for (long row = 1; row <= 13; ++row)
    for (int col = 1; col <= 24; ++col) EXPECT_FALSE(g.Written(row, col)) << row << "," << col;
  // On 13 rows: only answer and mark cells are set, question cells stay.
  g.w->dw_1.setitem(3, "c21", 7);
  g.w->dw_1.setitem(3, "c25", "12");
  g.w->dw_1.setitem(3, "c46", "√");
  g.w->cb_1.triggerevent("jjcchh");
  EXPECT_EQ(g.Number(3, Column(2, 1)), 7);
  EXPECT_EQ(g.Text(3, Column(2, 5)), "");
  EXPECT_EQ(g.Text(3, Column(4, 6)), "");
  EXPECT_TRUE(g.ports.random.log.empty());
}

TEST(MixedWorksheet, ReadsOnlyTheFirstSevenTypeButtons) {
  GeneratorWindow g;
  g.Choose(12, 2, 13);  // rb_12 is not read: the type is 5
  g.w->dw_1.dataobject = "dw_main";
  g.w->cb_1.triggerevent("jjhh");
  EXPECT_TRUE(g.Written(1, Column(1, 1)));
}

// A count of 65 asks for a fifth question a row: it is drawn (operator and
// pair) and dropped, as dw_main has four.
TEST(MixedWorksheet, AFifthQuestionIsDrawnButNotWritten) {
  GeneratorWindow g;
  g.Choose(5, 1, 65);
  g.Make();
  g.ports.random.strict = true;
  g.ports.random.queue.clear();
  for (int i = 0; i < 13 * 5; ++i)
    g.ports.random.queue.insert(g.ports.random.queue.end(), {2, 1, 1});
  g.w->cb_1.triggerevent("jjhh");
  EXPECT_TRUE(g.runtime->errors().empty());
  EXPECT_TRUE(g.ports.random.queue.empty());
  EXPECT_EQ(g.Text(13, Column(4, 2)), "－");
}

// The operator is drawn first, once; the pair is drawn again whole, first
// operand first, until the operator's rule holds.
TEST(MixedWorksheet, DrawsOperatorThenPairsUntilTheRuleHolds) {
  GeneratorWindow g;
  g.Choose(7, 1, 13);
  g.Make();
  g.ports.random.log.clear();
  g.ports.random.strict = true;
  g.ports.random.queue = {4, 9,  2,  9, 3,   // ÷: 9 ÷ 2 not whole, 9 ÷ 3 taken
                          3, 10, 10,         // ×: no test in range 1
                          1, 6,  5,  4, 5,   // ＋: 11 over 10, 9 taken
                          2, 3,  8,  8, 8};  // －: 3 － 8 drawn again, 8 － 8 taken
  for (int i = 0; i < 9; ++i) g.ports.random.queue.insert(g.ports.random.queue.end(), {1, 1, 1});
  g.w->cb_1.triggerevent("jjcchh");
  ASSERT_TRUE(g.runtime->errors().empty());
  const std::tuple<int, const char*, int> expected[] = {
      {9, "÷", 3}, {10, "×", 10}, {4, "＋", 5}, {8, "－", 8}};
  for (long row = 1; row <= 4; ++row) {
    const auto& [a, sign, b] = expected[row - 1];
    EXPECT_EQ(g.Number(row, 1), a) << row;
    EXPECT_EQ(g.Text(row, 2), sign) << row;
    EXPECT_EQ(g.Number(row, 3), b) << row;
  }
  const auto& log = g.ports.random.log;
  ASSERT_GE(log.size(), 18u);
  EXPECT_EQ(log[0].bound, 4);
  EXPECT_EQ(log[1].bound, 10);
  EXPECT_EQ(log[5].bound, 4);  // the next question starts with its operator
}

// Over many seeded sheets every question keeps to its own operator's rule.
class MixedSheets : public ::testing::TestWithParam<int> {};
TEST_P(MixedSheets, EveryQuestionFitsTheRuleOfItsOperator) {
  const int type = GetParam();
  const std::set<std::string> signs = type == 5   ? std::set<std::string>{"＋", "－"}
                                      : type == 6 ? std::set<std::string>{"×", "÷"}
                                                  : std::set<std::string>{"＋", "－", "×", "÷"};
  GeneratorWindow g(700u + static_cast<unsigned>(type));
  for (int range = 1; range <= 6; ++range) {
    std::set<std::string> seen;
    for (int sheet = 0; sheet < 10; ++sheet) {
      g.Choose(type, range, 52);
      g.Make();
      for (long row = 1; row <= 13; ++row)
        for (int slot = 1; slot <= 4; ++slot) {
          const std::string sign = g.Text(row, Column(slot, 2));
          ASSERT_TRUE(signs.count(sign)) << sign;
          seen.insert(sign);
          Operation op = Operation::Add;
          for (Operation o :
               {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide})
            if (Glyph(o) == sign) op = o;
          const OperandRule rule = RuleFor(op, range);
          const std::int16_t a = g.Number(row, Column(slot, 1)), b = g.Number(row, Column(slot, 3));
          ASSERT_TRUE(a >= 1 && a <= rule.bound && b >= 1 && b <= rule.bound) << a << sign << b;
          ASSERT_TRUE(rule.Accepts(a, b)) << "range " << range << ": " << a << sign << b;
          ASSERT_EQ(g.Text(row, Column(slot, 4)), "＝");
        }
    }
    EXPECT_EQ(seen, signs) << "range " << range;
  }
}
INSTANTIATE_TEST_SUITE_P(Types, MixedSheets, ::testing::Values(5, 6, 7));

}  // namespace
}  // namespace math
