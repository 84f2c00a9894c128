/*
 * Tests the operand rules behind the two-operand questions. RuleFor maps an operation and a range
 * from 1 to 6 to a rule with a draw bound and an Accepts test, and DrawOperands calls the
 * runtime's Rand with that bound until the rule accepts a pair. Scripted random ports supply exact
 * values, so the order and number of draws can be checked. Exhaustive loops over every pair up to
 * the bound count how many distinct questions each rule admits, and a separate table checks
 * IsWholeNumber at the ends of the 16-bit range.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "generate/operand_rules.h"
#include "runtime/scripted_ports.h"

namespace {

using math::Operation;

struct DrawCase {
  const char* name;
  Operation op;
  int range;
  // Each script ends with the accepted pair, so every earlier pair must be rejected for the queue
  // to end up empty.
  std::vector<std::int16_t> script;  // values Rand gives, in order
  std::int16_t a, b;                 // the pair accepted
};
class DrawOrder : public ::testing::TestWithParam<DrawCase> {};
// A rejected pair is redrawn whole, first operand first, and never repaired by swapping; e.g.
// Subtract range 2 draws 3, 8, rejects it, then draws 8, 3 rather than reusing the 8.
TEST_P(DrawOrder, RedrawsBothOperandsFirstOneFirstUntilAccepted) {
  const DrawCase& c = GetParam();
  rt::ScriptedRuntime s;
  s.ports.random.strict = true;
  s.ports.random.queue.assign(c.script.begin(), c.script.end());
  math::OperandRule rule = math::RuleFor(c.op, c.range);
  // Each draw is checked against rule.bound afterwards, so the rule must be built from the same
  // operation and range as the scripted case.
  math::Operands o = math::DrawOperands(s.rt, rule);
  EXPECT_EQ(o.a, c.a);
  EXPECT_EQ(o.b, c.b);
  EXPECT_TRUE(s.ports.random.queue.empty());  // every scripted value was drawn
  for (const auto& d : s.ports.random.log) EXPECT_EQ(d.bound, rule.bound);
}
// Worked traces: Divide range 1 rejects 7÷2 (not whole), 7÷7 and 8÷1 before taking 8÷2; Multiply
// range 4 rejects 50×20=1000 and takes 27×37=999; Add range 6 rejects sums 1000 and 99 but takes
// 999 and 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawOrder,
    ::testing::Values(
        DrawCase{"DivideRemainderEqualAndOne", Operation::Divide, 1, {7, 2, 7, 7, 8, 1, 8, 2}, 8, 2},
        DrawCase{"SubtractNeverSwaps", Operation::Subtract, 2, {3, 8, 8, 3}, 8, 3},
        DrawCase{"SubtractEqualOperands", Operation::Subtract, 1, {7, 7}, 7, 7},
        DrawCase{"MultiplySmallRangeNoTest", Operation::Multiply, 3, {30, 30}, 30, 30},
        DrawCase{"MultiplyProductLimit", Operation::Multiply, 4, {50, 20, 27, 37}, 27, 37},
        DrawCase{"MultiplyRange6", Operation::Multiply, 6, {999, 999, 999, 1}, 999, 1},
        DrawCase{"AddRange1", Operation::Add, 1, {10, 1, 1, 1}, 1, 1},
        DrawCase{"AddRange6StrictTop", Operation::Add, 6, {999, 1, 500, 500, 998, 1}, 998, 1},
        DrawCase{"AddRange6Bottom", Operation::Add, 6, {50, 49, 99, 1}, 99, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptCase {
  Operation op;
  int range;
  std::int16_t a, b;
  bool accepted;
};
class Acceptance : public ::testing::TestWithParam<AcceptCase> {};
TEST_P(Acceptance, Boundaries) {
  const AcceptCase& c = GetParam();
  // The table probes both sides of each sum limit for addition: range 1 takes 10 but not 11, range
  // 2 takes 10 and 20 but not 9 or 21, range 3 rejects 19 and takes 30, and range 6 takes 100 but
  // not 1000.
  EXPECT_EQ(math::RuleFor(c.op, c.range).Accepts(c.a, c.b), c.accepted);
}
INSTANTIATE_TEST_SUITE_P(
    Table, Acceptance,
    ::testing::Values(AcceptCase{Operation::Add, 1, 9, 1, true}, AcceptCase{Operation::Add, 1, 10, 1, false},
                      AcceptCase{Operation::Add, 2, 9, 1, true}, AcceptCase{Operation::Add, 2, 19, 1, true},
                      AcceptCase{Operation::Add, 2, 20, 1, false}, AcceptCase{Operation::Add, 2, 4, 5, false},
                      AcceptCase{Operation::Add, 3, 10, 9, false}, AcceptCase{Operation::Add, 3, 29, 1, true},
                      AcceptCase{Operation::Add, 4, 29, 1, true}, AcceptCase{Operation::Add, 4, 50, 1, false},
                      AcceptCase{Operation::Add, 5, 49, 1, true}, AcceptCase{Operation::Add, 5, 99, 1, true},
                      AcceptCase{Operation::Add, 6, 99, 1, true}, AcceptCase{Operation::Add, 6, 999, 1, false},
                      AcceptCase{Operation::Subtract, 6, 1000, 1000, true},
                      AcceptCase{Operation::Subtract, 3, 3, 8, false},
                      AcceptCase{Operation::Multiply, 6, 27, 37, true},
                      AcceptCase{Operation::Multiply, 5, 50, 20, false},
                      AcceptCase{Operation::Multiply, 6, 999, 999, false},
                      AcceptCase{Operation::Divide, 6, 998, 2, true}, AcceptCase{Operation::Divide, 2, 7, 2, false},
                      AcceptCase{Operation::Divide, 2, 7, 7, false}, AcceptCase{Operation::Divide, 2, 8, 1, false},
                      AcceptCase{Operation::Divide, 1, 2, 4, false}));

// Add and Subtract share one list of bounds, Multiply and Divide another that ends at 999 instead
// of 1000; a range past 6 throws RuntimeError rather than falling back to a default.
TEST(OperandRules, DrawBoundsPerRange) {
  const std::vector<std::int16_t> add{10, 20, 30, 50, 100, 1000}, mul{10, 20, 30, 50, 100, 999};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(math::RuleFor(Operation::Add, r).bound, add[r - 1]);
    EXPECT_EQ(math::RuleFor(Operation::Subtract, r).bound, add[r - 1]);
    EXPECT_EQ(math::RuleFor(Operation::Multiply, r).bound, mul[r - 1]);
    EXPECT_EQ(math::RuleFor(Operation::Divide, r).bound, mul[r - 1]);
  }
  EXPECT_THROW(math::RuleFor(Operation::Add, 7), rt::RuntimeError);
}

// Every pair a rule can accept, found by trying all of them.
std::set<std::pair<int, int>> AcceptedPairs(Operation op, int range) {
  // The bound limits both loops, so for Add range 6 this tries 1000 × 1000 pairs; every bound fits
  // in int16_t, so the casts keep each value.
  math::OperandRule rule = math::RuleFor(op, range);
  std::set<std::pair<int, int>> pairs;
  for (int a = 1; a <= rule.bound; ++a)
    for (int b = 1; b <= rule.bound; ++b)
      if (rule.Accepts(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b))) pairs.emplace(a, b);
  return pairs;
}

TEST(OperandRules, DivisionRangeOneHasEightQuestions) {
  // Every accepted division has divisor at least 2, quotient at least 2 and dividend at most 10;
  // 8÷1 and 7÷7 from the draw cases are absent.
  std::set<std::pair<int, int>> expected{{4, 2}, {6, 2}, {8, 2}, {10, 2}, {6, 3}, {9, 3}, {8, 4}, {10, 5}};
  EXPECT_EQ(AcceptedPairs(Operation::Divide, 1), expected);
}

TEST(OperandRules, NumberOfDifferentQuestions) {
  const std::vector<std::size_t> division{8, 27, 52, 108, 283, 5056};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(AcceptedPairs(Operation::Divide, r).size(), division[r - 1]) << r;
  // Both factors of 32 or more give at least 32 × 32 = 1024, past the 999 product limit, so each
  // accepted pair must have a factor of at most 31.
  EXPECT_EQ(AcceptedPairs(Operation::Multiply, 6).size(), 7053u);
  for (const auto& [a, b] : AcceptedPairs(Operation::Multiply, 6)) ASSERT_TRUE(a <= 31 || b <= 31);
  for (const auto& [a, b] : AcceptedPairs(Operation::Divide, 6)) ASSERT_LT(a, 1000);
}

struct WholeCase {
  double q;
  bool whole;
};
class WholeNumber : public ::testing::TestWithParam<WholeCase> {};
// Only exact whole values inside -32768..32767 count: 32768, -32769 and 1e300 are whole but out of
// range, and 1.0 - 1e-16 rounds to the double just below 1, so it is not whole either.
TEST_P(WholeNumber, SixteenBitEdges) { EXPECT_EQ(math::IsWholeNumber(GetParam().q), GetParam().whole); }
INSTANTIATE_TEST_SUITE_P(Values, WholeNumber,
                         ::testing::Values(WholeCase{0.0, true}, WholeCase{4.0, true}, WholeCase{3.5, false},
                                           WholeCase{-0.5, false}, WholeCase{-7.0, true}, WholeCase{32767.0, true},
                                           WholeCase{-32768.0, true}, WholeCase{32768.0, false},
                                           WholeCase{-32769.0, false}, WholeCase{1e300, false},
                                           WholeCase{7.0 / 3.0, false}, WholeCase{1.0 - 1e-16, false}));

}  // namespace
