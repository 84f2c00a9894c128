// The five-operand pattern generator lianjjcc (type 14).
#include "generate/pattern_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generate/operand_rules.h"
#include "generate/operator_patterns.h"
#include "generator_fixture.h"

namespace math {
namespace {

using testing::GeneratorWindow;

// Columns 1 to 10 for slot 1, 13 to 22 for slot 2; never 11, 12, 23, 24.
class PatternCount : public ::testing::TestWithParam<int> {};
TEST_P(PatternCount, WritesExactlyTheQuestionColumnsOfItsSlots) {
  const int count = GetParam();
  GeneratorWindow g;
  g.Choose(14, 2, count);
  g.Make();
  const int slots = count / 13;
  for (long row = 1; row <= 13; ++row)
    for (int col = 1; col <= 24; ++col) {
      const int slot = col <= 12 ? 1 : 2, place = (col - 1) % 12 + 1;
      EXPECT_EQ(g.Written(row, col), slot <= slots && place <= 10) << row << "," << col;
    }
  if (slots >= 2) {
    EXPECT_EQ(g.Text(13, 22), "＝");
  }
  EXPECT_TRUE(g.runtime->errors().empty());
}
INSTANTIATE_TEST_SUITE_P(Counts, PatternCount, ::testing::Values(52, 39, 26, 13, 20, 12));

// With 52 the third and fourth slots are drawn in full and dropped: a strict
// script of exactly 13 x 4 always-accepted questions is used up.
TEST(PatternWorksheet, SlotsPastTwoAreDrawnButNotWritten) {
  GeneratorWindow g;
  g.Choose(14, 1, 52);
  g.Make();
  g.ports.random.strict = true;
  g.ports.random.queue.clear();
  for (int i = 0; i < 13 * 4; ++i)
    g.ports.random.queue.insert(g.ports.random.queue.end(), {4, 1, 1, 1, 1, 1});
  g.w->cb_1.triggerevent("lianjjcc");
  EXPECT_TRUE(g.runtime->errors().empty());
  EXPECT_TRUE(g.ports.random.queue.empty());
}

TEST(PatternWorksheet, AnotherTypeWritesNothing) {
  GeneratorWindow g;
  g.Choose(13, 2, 26);
  g.w->dw_1.dataobject = "dw_all";
  for (int i = 0; i < 13; ++i) g.w->dw_1.insertrow(0);
  g.w->cb_1.triggerevent("lianjjcc");
  EXPECT_TRUE(g.ports.random.log.empty());
  EXPECT_FALSE(g.Written(1, 1));
}

// The pattern is drawn first and kept; all five operands are drawn again,
// a first, until the value is whole and within 1..999.
TEST(PatternWorksheet, DrawsThePatternThenFiveOperandsUntilAccepted) {
  GeneratorWindow g;
  g.Choose(14, 4, 26);
  g.Make();
  g.ports.random.log.clear();
  g.ports.random.queue = {1, 1,  1,  1, 2, 1,  // ＋×－÷: value 0
                          1, 20, 50, 1, 1,     // value 1000
                          1, 20, 50, 2, 1,     // value 999
                          7, 3,  4,  2, 6, 1,  // ×（＋－）÷: bracket 0
                          4, 2,  3,  1, 8};    // value 2
  g.w->cb_1.triggerevent("lianjjcc");
  const int a1[] = {1, 20, 50, 2, 1};
  const char* o1[] = {"＋", "×", "－", "÷", "＝"};
  const int a2[] = {4, 2, 3, 1, 8};
  const char* o2[] = {"×（", "＋", "－", "）÷", "＝"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(g.Number(1, 1 + 2 * k), a1[k]);
    EXPECT_EQ(g.Text(1, 2 + 2 * k), o1[k]);
    EXPECT_EQ(g.Number(1, 13 + 2 * k), a2[k]);
    EXPECT_EQ(g.Text(1, 14 + 2 * k), o2[k]);
  }
  const auto& log = g.ports.random.log;
  ASSERT_GE(log.size(), 28u);
  EXPECT_EQ(log[0].bound, 8);
  for (std::size_t i = 1; i <= 15; ++i) EXPECT_EQ(log[i].bound, 50) << i;
  EXPECT_EQ(log[16].bound, 8);
}

// Many seeded sheets in every range: every question carries one of the eight
// pattern texts, operands within 1..R and a whole value within 1..999.
class PatternSheets : public ::testing::TestWithParam<int> {};
TEST_P(PatternSheets, EveryQuestionIsAWholeValueOfItsPattern) {
  const int range = GetParam();
  const std::int16_t r = PatternOperandBound(range);
  GeneratorWindow g(500u + static_cast<unsigned>(range));
  std::set<int> seen;
  for (int sheet = 0; sheet < 6; ++sheet) {
    g.Choose(14, range, 26);
    g.Make();
    for (long row = 1; row <= 13; ++row)
      for (int first : {1, 13}) {
        std::string text;
        std::int16_t o[5];
        for (int k = 0; k < 5; ++k) {
          o[k] = g.Number(row, first + 2 * k);
          ASSERT_TRUE(o[k] >= 1 && o[k] <= r) << o[k];
          if (k < 4) text += g.Text(row, first + 2 * k + 1);
        }
        ASSERT_EQ(g.Text(row, first + 9), "＝");
        const int k = PatternOf(text);
        ASSERT_NE(k, 0) << text;
        seen.insert(k);
        const double v = PatternValue(k, o[0], o[1], o[2], o[3], o[4]);
        ASSERT_TRUE(IsWholeNumber(v) && v >= 1 && v <= 999) << text << " " << v;
      }
  }
  EXPECT_EQ(seen.size(), 8u);
}
INSTANTIATE_TEST_SUITE_P(Ranges, PatternSheets, ::testing::Range(1, 7));

TEST(PatternWorksheet, OperandBoundIsTwoHundredInTheTopRange) {
  const std::int16_t expected[] = {10, 20, 30, 50, 100, 200};
  for (int range = 1; range <= 6; ++range)
    EXPECT_EQ(PatternOperandBound(range), expected[range - 1]);
}

}  // namespace
}  // namespace math
