// The chained generators of types 8 to 13: their shared frame, their rules,
// their draw order, and many seeded sheets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "generate/chained_add_subtract.h"
#include "generate/chained_multiply_divide.h"
#include "generate/operand_rules.h"
#include "generator_fixture.h"

namespace math {
namespace {

using testing::GeneratorWindow;

// dw_lian: slot g (1..3), cell k (1..8) is column 8(g-1)+k.
int Column(int slot, int cell) { return 8 * (slot - 1) + cell; }

// Exactly cells 1 to 6 of the first count/13 slots (at most 3) are written.
class ChainedCount : public ::testing::TestWithParam<std::tuple<int, int>> {};
// Every type from 8 to 13 is tried at range 2. slots is 4, 3, 2 or 1 for counts 52, 39, 26 and 13;
// with 52 all three slots are expected, because only three exist. Cells 7 and 8 of each slot
// (answer and mark) must stay null, and cell 6 must hold the equals glyph.
TEST_P(ChainedCount, WritesExactlyTheQuestionCellsOfItsSlots) {
  const auto [type, count] = GetParam();
  GeneratorWindow g;
  g.Choose(type, 2, count);
  g.Make();
  const int slots = count / 13;
  for (long row = 1; row <= 13; ++row)
    for (int slot = 1; slot <= 3; ++slot)
      for (int cell = 1; cell <= 8; ++cell) {
        EXPECT_EQ(g.Written(row, Column(slot, cell)), slot <= slots && cell <= 6)
            << row << "/" << slot << "/" << cell;
        if (slot <= slots && cell == 6) {
          EXPECT_EQ(g.Text(row, Column(slot, cell)), "＝");
        }
      }
  // No generated sheet of any type or count may raise a runtime error.
  EXPECT_TRUE(g.runtime->errors().empty());
}
// Range(8, 14) is half-open, so this covers types 8 to 13 with four counts each, 24 cases in all.
INSTANTIATE_TEST_SUITE_P(TypesAndCounts, ChainedCount,
                         ::testing::Combine(::testing::Range(8, 14),
                                            ::testing::Values(52, 39, 26, 13)));

// With 52 a fourth question is drawn in every row and dropped: a strict
// script of exactly 13 x 4 always-accepted questions is used up, no more.
TEST(ChainedWorksheet, AFourthQuestionIsDrawnButNotWritten) {
  GeneratorWindow g;
  g.Choose(9, 1, 52);
  g.Make();
  // Make has already drawn one sheet. After it, the scripted source is made strict and refilled,
  // so every later draw must come from the queue.
  g.ports.random.strict = true;
  g.ports.random.queue.clear();
  // 52 triples is 156 numbers. 13 rows of three written slots use only 117, so the queue empties
  // only if each row also spends three draws on a fourth question.
  for (int i = 0; i < 13 * 4; ++i)
    g.ports.random.queue.insert(g.ports.random.queue.end(), {3, 1, 1});
  // Fires the type 9 event directly, without going through Make.
  g.w->cb_1.triggerevent("lianjian");
  EXPECT_TRUE(g.runtime->errors().empty());
  EXPECT_TRUE(g.ports.random.queue.empty());
  // Every triple starts with 3, so this only shows that the last row was written from the queue.
  EXPECT_EQ(g.Number(13, Column(3, 1)), 3);
}

TEST(ChainedWorksheet, AnotherTypeWritesNothing) {
  GeneratorWindow g;
  g.Choose(11, 2, 39);
  g.Make();
  // Clearing the log makes any later draw visible. The handlers of types 8, 9, 10, 12 and 13 are
  // then fired while type 11 is checked, and none of them may draw.
  g.ports.random.log.clear();
  // lianjia reads rb_1 .. rb_10 only, so with rb_11 checked it sees type 5.
  for (const char* event : {"lianjia", "lianjian", "lianjiajian", "lianchu", "lianchengchu"})
    g.w->cb_1.triggerevent(event);
  EXPECT_TRUE(g.ports.random.log.empty());
}

// One rule case: which rule, the range, the operands, accepted or not.
enum class Rule {
  Sum,
  Difference,
  PlusMinus,
  MinusPlus,
  Product,
  Quotient,
  MultiplyFirst,
  DivideFirst
};
// Maps each Rule to its accept function. Difference and Product take no range argument. The final
// false is reached only for a value outside the enum.
bool Accepts(Rule r, int range, std::int32_t a, std::int32_t b, std::int32_t c) {
  switch (r) {
    case Rule::Sum:
      return ChainedSumAccepts(range, a, b, c);
    case Rule::Difference:
      return ChainedDifferenceAccepts(a, b, c);
    case Rule::PlusMinus:
      return PlusMinusAccepts(range, a, b, c);
    case Rule::MinusPlus:
      return MinusPlusAccepts(range, a, b, c);
    case Rule::Product:
      return ChainedProductAccepts(a, b, c);
    case Rule::Quotient:
      return ChainedQuotientAccepts(range, a, b, c);
    case Rule::MultiplyFirst:
      return MultiplyFirstAccepts(range, a, b, c);
    case Rule::DivideFirst:
      return DivideFirstAccepts(range, a, b, c);
  }
  return false;
}
// Gives the largest operand a rule may draw in a range. The four add-subtract rules share one
// bound, and MultiplyFirst and DivideFirst share MixedProductBound.
std::int16_t Bound(Rule r, int range) {
  switch (r) {
    case Rule::Product:
      return ChainedProductBound(range);
    case Rule::Quotient:
      return ChainedQuotientBound(range);
    case Rule::MultiplyFirst:
    case Rule::DivideFirst:
      return MixedProductBound(range);
    default:
      return ChainedAddSubtractBound(range);
  }
}

struct RuleCase {
  Rule rule;
  int range;
  int a, b, c;
  // The expected result of Accepts; false means the generator must draw all three operands again.
  bool accepted;
};
class ChainedRule : public ::testing::TestWithParam<RuleCase> {};
TEST_P(ChainedRule, AcceptsOrDrawsAgain) {
  const RuleCase t = GetParam();
  EXPECT_EQ(Accepts(t.rule, t.range, t.a, t.b, t.c), t.accepted);
}
// Worked edges: a range 1 Sum takes 5+3+2 = 10 but not 5+3+3 = 11. Range 2 takes 3+3+4 = 10 and
// 8+8+4 = 20 but refuses 9 and 21. Range 6 takes 997+1+1 = 999 and refuses 1000. A range 2 Product
// takes 20×20×2 = 800 and refuses 20×20×3 = 1200, and a range 5 Product refuses 100×10×1 = 1000.
INSTANTIATE_TEST_SUITE_P(
    Edges, ChainedRule,
    ::testing::Values(
        RuleCase{Rule::Sum, 1, 1, 1, 1, true}, RuleCase{Rule::Sum, 1, 5, 3, 2, true},
        RuleCase{Rule::Sum, 1, 5, 3, 3, false}, RuleCase{Rule::Sum, 2, 3, 3, 4, true},
        RuleCase{Rule::Sum, 2, 3, 3, 3, false}, RuleCase{Rule::Sum, 2, 8, 8, 4, true},
        RuleCase{Rule::Sum, 2, 8, 8, 5, false}, RuleCase{Rule::Sum, 6, 98, 1, 1, true},
        RuleCase{Rule::Sum, 6, 997, 1, 1, true}, RuleCase{Rule::Sum, 6, 998, 1, 1, false},
        RuleCase{Rule::Difference, 1, 10, 5, 5, true},
        RuleCase{Rule::Difference, 1, 9, 5, 5, false}, RuleCase{Rule::Difference, 5, 3, 1, 1, true},
        RuleCase{Rule::PlusMinus, 1, 5, 5, 10, true}, RuleCase{Rule::PlusMinus, 1, 6, 5, 1, false},
        RuleCase{Rule::PlusMinus, 1, 1, 1, 3, false},
        RuleCase{Rule::PlusMinus, 6, 500, 500, 1, false},
        RuleCase{Rule::MinusPlus, 1, 3, 3, 1, true}, RuleCase{Rule::MinusPlus, 1, 2, 3, 9, false},
        RuleCase{Rule::MinusPlus, 2, 12, 3, 1, true},
        RuleCase{Rule::MinusPlus, 2, 15, 10, 4, false},
        RuleCase{Rule::MinusPlus, 6, 999, 1, 2, false},
        // Products in 32 bits; range 1 too redraws 10 x 10 x 10.
        RuleCase{Rule::Product, 1, 10, 10, 10, false}, RuleCase{Rule::Product, 1, 10, 10, 9, true},
        RuleCase{Rule::Product, 4, 27, 37, 1, true},
        RuleCase{Rule::Product, 6, 999, 999, 999, false},
        RuleCase{Rule::Product, 2, 20, 20, 2, true}, RuleCase{Rule::Product, 2, 20, 20, 3, false},
        RuleCase{Rule::Product, 5, 100, 10, 1, false}, RuleCase{Rule::Quotient, 1, 6, 3, 2, true},
        RuleCase{Rule::Quotient, 1, 9, 3, 2, false}, RuleCase{Rule::Quotient, 1, 8, 2, 1, false},
        RuleCase{Rule::Quotient, 1, 10, 1, 2, true}, RuleCase{Rule::Quotient, 1, 10, 1, 10, true},
        RuleCase{Rule::Quotient, 1, 6, 6, 1, false}, RuleCase{Rule::Quotient, 3, 30, 1, 2, true},
        RuleCase{Rule::Quotient, 4, 50, 1, 2, false}, RuleCase{Rule::Quotient, 4, 4, 2, 2, true},
        RuleCase{Rule::Quotient, 6, 200, 2, 2, true},
        RuleCase{Rule::MultiplyFirst, 1, 10, 10, 2, true},
        RuleCase{Rule::MultiplyFirst, 1, 7, 7, 7, true},
        RuleCase{Rule::MultiplyFirst, 1, 6, 4, 1, false},
        RuleCase{Rule::MultiplyFirst, 1, 3, 5, 2, false},
        RuleCase{Rule::MultiplyFirst, 3, 30, 30, 2, true},
        RuleCase{Rule::MultiplyFirst, 4, 45, 44, 2, true},
        RuleCase{Rule::MultiplyFirst, 4, 50, 40, 2, false},
        RuleCase{Rule::MultiplyFirst, 5, 54, 37, 2, true},
        RuleCase{Rule::MultiplyFirst, 6, 500, 500, 500, true},
        RuleCase{Rule::MultiplyFirst, 6, 500, 500, 250, false},
        RuleCase{Rule::MultiplyFirst, 6, 500, 500, 2, false},
        RuleCase{Rule::DivideFirst, 1, 10, 1, 10, true},
        RuleCase{Rule::DivideFirst, 1, 5, 5, 1, true},
        RuleCase{Rule::DivideFirst, 1, 7, 2, 4, false},
        RuleCase{Rule::DivideFirst, 3, 30, 1, 30, true},
        RuleCase{Rule::DivideFirst, 4, 37, 1, 27, true},
        RuleCase{Rule::DivideFirst, 4, 50, 1, 20, false},
        RuleCase{Rule::DivideFirst, 5, 100, 3, 1, false},
        RuleCase{Rule::DivideFirst, 6, 500, 1, 1, true},
        RuleCase{Rule::DivideFirst, 6, 500, 1, 2, false}));

// Over every triple of a range the rule admits the published number.
struct CountCase {
  Rule rule;
  int range;
  // The number of triples in 1..Bound for each operand that Accepts should admit.
  long passing;
};
class ChainedRuleCount : public ::testing::TestWithParam<CountCase> {};
TEST_P(ChainedRuleCount, AdmitsThePublishedShareOfTriples) {
  const CountCase t = GetParam();
  // Bound caps each operand, so the loops test Bound cubed triples, each counted once.
  const std::int32_t r = Bound(t.rule, t.range);
  long passing = 0;
  for (std::int32_t a = 1; a <= r; ++a)
    for (std::int32_t b = 1; b <= r; ++b)
      for (std::int32_t c = 1; c <= r; ++c) passing += Accepts(t.rule, t.range, a, b, c) ? 1 : 0;
  EXPECT_EQ(passing, t.passing);
}
// Each count is pinned exactly, so any change to an accept function or a bound that alters the
// admitted set, even by one triple, fails here.
INSTANTIATE_TEST_SUITE_P(
    Shares, ChainedRuleCount,
    ::testing::Values(
        CountCase{Rule::Difference, 1, 165}, CountCase{Rule::Difference, 5, 166650},
        CountCase{Rule::PlusMinus, 1, 330}, CountCase{Rule::PlusMinus, 2, 2660},
        CountCase{Rule::PlusMinus, 3, 8990}, CountCase{Rule::PlusMinus, 4, 41650},
        CountCase{Rule::MinusPlus, 1, 385}, CountCase{Rule::MinusPlus, 2, 2090},
        CountCase{Rule::MinusPlus, 3, 4895}, CountCase{Rule::MinusPlus, 4, 25235},
        CountCase{Rule::Product, 1, 999}, CountCase{Rule::Product, 2, 4845},
        CountCase{Rule::Product, 3, 8532}, CountCase{Rule::Product, 4, 13668},
        CountCase{Rule::Quotient, 1, 26}, CountCase{Rule::Quotient, 2, 86},
        CountCase{Rule::Quotient, 3, 165}, CountCase{Rule::Quotient, 4, 200},
        CountCase{Rule::MultiplyFirst, 1, 337}, CountCase{Rule::MultiplyFirst, 2, 1975},
        CountCase{Rule::MultiplyFirst, 3, 5570}, CountCase{Rule::MultiplyFirst, 4, 19047},
        CountCase{Rule::DivideFirst, 1, 270}, CountCase{Rule::DivideFirst, 2, 1320},
        CountCase{Rule::DivideFirst, 3, 3330}, CountCase{Rule::DivideFirst, 4, 9699}));

// The pair is drawn once, before the operands; the three operands are drawn
// again together, a first, until the pair's rule holds.
TEST(ChainedDraws, AddSubtractPairStaysWhileOperandsAreRedrawn) {
  GeneratorWindow g;
  g.Choose(10, 1, 13);
  g.Make();
  g.ports.random.log.clear();
  g.ports.random.queue = {1, 6, 5, 1, 5, 5, 10,  // ＋－: a + b = 11 refused, then 5 ＋ 5 － 10
                          2, 2, 3, 9, 3, 3, 1};  // －＋: 2 － 3 refused, then 3 － 3 ＋ 1
  // Type 10 starts each row with a draw bounded by 2 that picks the pair: 1 gives ＋－ and 2 gives
  // －＋. Only after that come operand triples.
  g.w->cb_1.triggerevent("lianjiajian");
  // Row 1 shows its second triple; the refused 6, 5, 1 leaves nothing in the grid.
  EXPECT_EQ(g.Number(1, 1), 5);
  EXPECT_EQ(g.Text(1, 2), "＋");
  EXPECT_EQ(g.Number(1, 3), 5);
  EXPECT_EQ(g.Text(1, 4), "－");
  EXPECT_EQ(g.Number(1, 5), 10);
  // Row 2's pair draw of 2 puts the minus first, and only its accepted triple 3, 3, 1 is written.
  EXPECT_EQ(g.Number(2, 1), 3);
  EXPECT_EQ(g.Text(2, 2), "－");
  EXPECT_EQ(g.Text(2, 4), "＋");
  EXPECT_EQ(g.Number(2, 5), 1);
  const auto& log = g.ports.random.log;
  // Row 1 takes seven draws: one pair draw bounded by 2 and two triples bounded by 10 at range 1.
  // So the eighth draw is row 2's pair choice.
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(log[0].bound, 2);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(log[static_cast<std::size_t>(i)].bound, 10);
  EXPECT_EQ(log[7].bound, 2);
}

TEST(ChainedDraws, MultiplyDividePairStaysWhileOperandsAreRedrawn) {
  GeneratorWindow g;
  g.Choose(13, 4, 13);
  g.Make();
  g.ports.random.log.clear();
  g.ports.random.queue = {1, 50, 40, 2, 45, 44, 2,    // ×÷: 1000 refused, then 45 × 44 ÷ 2
                          2, 7,  2,  4, 37, 1,  27};  // ÷×: 7 ÷ 2 refused, then 37 ÷ 1 × 27
  g.w->cb_1.triggerevent("lianchengchu");
  EXPECT_EQ(g.Number(1, 1), 45);
  EXPECT_EQ(g.Text(1, 2), "×");
  EXPECT_EQ(g.Text(1, 4), "÷");
  EXPECT_EQ(g.Number(1, 5), 2);
  EXPECT_EQ(g.Number(2, 1), 37);
  EXPECT_EQ(g.Text(2, 2), "÷");
  EXPECT_EQ(g.Text(2, 4), "×");
  EXPECT_EQ(g.Number(2, 5), 27);
  const auto& log = g.ports.random.log;
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(log[0].bound, 2);
  // At range 4 the operand draws are bounded by 50. As before, row 1 uses seven draws, so log[7]
  // is row 2's pair draw.
  EXPECT_EQ(log[1].bound, 50);
  EXPECT_EQ(log[7].bound, 2);
}

// The mended fault: in range 1, 10 x 10 x 10 (answer 1000, more digits than
// the answer cell takes) is drawn again like any product over 999.
TEST(ChainedDraws, ChainedProductInRangeOneRedrawsAThousand) {
  GeneratorWindow g;
  g.Choose(11, 1, 13);
  g.Make();
  g.ports.random.log.clear();
  // Type 11 has no pair draw, so the queue holds only triples. Row 1 refuses 10, 10, 10 and writes
  // 2 × 3 × 4 = 24. Row 2 takes 10 × 10 × 9 = 900 at its first try.
  g.ports.random.queue = {10, 10, 10, 2, 3, 4, 10, 10, 9};
  g.w->cb_1.triggerevent("liancheng");
  EXPECT_EQ(g.Number(1, 1), 2);
  EXPECT_EQ(g.Number(1, 3), 3);
  EXPECT_EQ(g.Number(1, 5), 4);
  EXPECT_EQ(g.Text(1, 2), "×");
  EXPECT_EQ(g.Text(1, 4), "×");
  EXPECT_EQ(g.Number(2, 1), 10);
  EXPECT_EQ(g.Number(2, 5), 9);
}

// Many seeded sheets of every type and range: every written question keeps to
// its rule, its operands lie in 1..R, and a multiply-divide answer is whole
// and within 1..999.
class ChainedSheets : public ::testing::TestWithParam<std::tuple<int, int>> {};
TEST_P(ChainedSheets, EveryQuestionFitsItsRule) {
  const auto [type, range] = GetParam();
  // The seed 900 + 10·type + range gives each case its own fixed seed; for example type 13 at
  // range 4 uses 1034, so a failure repeats exactly.
  GeneratorWindow g(900u + static_cast<unsigned>(10 * type + range));
  // A chained product of range 6 takes some 34,000 attempts a question.
  const bool slow = type == 11 && range == 6;
  // The slow case makes one sheet of 13 questions, all in slot 1. Every other case makes six
  // sheets of 39 questions, three slots a row.
  const int sheets = slow ? 1 : 6;
  for (int sheet = 0; sheet < sheets; ++sheet) {
    g.Choose(type, range, slow ? 13 : 39);
    g.Make();
    for (long row = 1; row <= 13; ++row)
      for (int slot = 1; slot <= (slow ? 1 : 3); ++slot) {
        const std::int16_t a = g.Number(row, Column(slot, 1)), b = g.Number(row, Column(slot, 3)),
                           c = g.Number(row, Column(slot, 5));
        const std::string op1 = g.Text(row, Column(slot, 2)), op2 = g.Text(row, Column(slot, 4));
        // Each type fixes the glyphs it may write. Types 10 and 13 allow either order, and the
        // first glyph chooses which rule is checked.
        Rule rule = Rule::Sum;
        switch (type) {
          case 8:
            rule = Rule::Sum;
            ASSERT_TRUE(op1 == "＋" && op2 == "＋");
            break;
          case 9:
            rule = Rule::Difference;
            ASSERT_TRUE(op1 == "－" && op2 == "－");
            break;
          case 10:
            ASSERT_TRUE((op1 == "＋" && op2 == "－") || (op1 == "－" && op2 == "＋")) << op1 << op2;
            rule = op1 == "＋" ? Rule::PlusMinus : Rule::MinusPlus;
            break;
          case 11:
            rule = Rule::Product;
            ASSERT_TRUE(op1 == "×" && op2 == "×");
            break;
          case 12:
            rule = Rule::Quotient;
            ASSERT_TRUE(op1 == "÷" && op2 == "÷");
            break;
          case 13:
            ASSERT_TRUE((op1 == "×" && op2 == "÷") || (op1 == "÷" && op2 == "×")) << op1 << op2;
            rule = op1 == "×" ? Rule::MultiplyFirst : Rule::DivideFirst;
            break;
        }
        const std::int16_t r = Bound(rule, range);
        ASSERT_TRUE(a >= 1 && a <= r && b >= 1 && b <= r && c >= 1 && c <= r)
            << a << op1 << b << op2 << c;
        ASSERT_TRUE(Accepts(rule, range, a, b, c)) << a << op1 << b << op2 << c;
        ASSERT_EQ(g.Text(row, Column(slot, 6)), "＝");
        if (type >= 11) {
          // The int16 operands are promoted to int before multiplying. For example, ×÷ with 45,
          // 44, 2 gives 1980 / 2 = 990, which is whole and within 1..999.
          const double value = type == 11   ? double(a * b * c)
                               : type == 12 ? double(a) / b / c
                               : op1 == "×" ? double(a * b) / c
                                            : double(a) / b * c;
          ASSERT_TRUE(IsWholeNumber(value) && value >= 1 && value <= 999)
              << a << op1 << b << op2 << c;
        }
      }
  }
}
// Six types by six ranges: 36 cases.
INSTANTIATE_TEST_SUITE_P(TypesAndRanges, ChainedSheets,
                         ::testing::Combine(::testing::Range(8, 14), ::testing::Range(1, 7)));

}  // namespace
}  // namespace math
