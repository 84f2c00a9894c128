// The eight operator patterns: cells, texts, recognition and values.
#include "generate/operator_patterns.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "generate/pattern_generator.h"

namespace math {
namespace {

// k is the pattern number from 1 to 8, cells are the four operator texts in sheet order, and text
// is their concatenation.
struct PatternCase {
  int k;
  std::array<const char*, 4> cells;
  const char* text;
};
class OperatorPattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(OperatorPattern, CellsJoinToItsTextAndTheTextIsRecognised) {
  const PatternCase t = GetParam();
  std::string joined;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(PatternCells(t.k)[i], t.cells[i]) << "cell " << i + 1;
    joined += PatternCells(t.k)[i];
  }
  EXPECT_EQ(joined, t.text);
  EXPECT_EQ(PatternText(t.k), t.text);
  // PatternOf must invert PatternText for each of the eight texts, so recognising a question's
  // operators gives back its pattern number.
  EXPECT_EQ(PatternOf(t.text), t.k);
  // Four glyphs, and two parentheses more in the bracketed patterns; each
  // glyph is one character of two or three bytes in UTF-8.
  std::size_t characters = 0;
  // Bytes that are not UTF-8 continuation bytes are counted, so a full-width glyph counts once
  // however many bytes it takes; patterns 5 to 8 add the two full-width parentheses.
  for (unsigned char ch : joined) characters += (ch & 0xC0) != 0x80 ? 1 : 0;
  EXPECT_EQ(characters, t.k <= 4 ? 4u : 6u);
}
INSTANTIATE_TEST_SUITE_P(Eight, OperatorPattern,
                         ::testing::Values(PatternCase{1, {"＋", "×", "－", "÷"}, "＋×－÷"},
                                           PatternCase{2, {"＋", "－", "×", "÷"}, "＋－×÷"},
                                           PatternCase{3, {"－", "×", "＋", "÷"}, "－×＋÷"},
                                           PatternCase{4, {"×", "÷", "－", "＋"}, "×÷－＋"},
                                           PatternCase{5, {"－", "÷（", "＋", "）×"}, "－÷（＋）×"},
                                           PatternCase{6, {"－（", "＋", "）÷", "×"}, "－（＋）÷×"},
                                           PatternCase{7, {"×（", "＋", "－", "）÷"}, "×（＋－）÷"},
                                           PatternCase{
                                               8, {"×（", "－", "＋", "）÷"}, "×（－＋）÷"}));

TEST(PatternText, RecognisesOnlyAnExactText) {
  // Inner or trailing spaces, ASCII operators, ASCII parentheses and a text missing its last
  // operator all give 0, so recognition is an exact match; indexes 0 and 9 throw instead of
  // clamping.
  for (const char* text : {"", "＋×－", "＋×－ ÷", "＋×－÷ ", "+*-/", "－÷(＋)×", "－÷（＋）"})
    EXPECT_EQ(PatternOf(text), 0) << text;
  EXPECT_THROW(PatternCells(0), std::out_of_range);
  EXPECT_THROW(PatternText(9), std::out_of_range);
}

// Values step by step, compared exactly: integer products stay whole past 16
// bits, and the real steps round where the table says they do.
struct ValueCase {
  int k;
  std::int16_t a, b, c, d, e;
  // v is compared with EXPECT_EQ on doubles, so each expected value is the exact double the steps
  // produce, rounding included.
  double v;
};
class PatternValueOf : public ::testing::TestWithParam<ValueCase> {};
TEST_P(PatternValueOf, FollowsTheStepsOfItsPattern) {
  const ValueCase t = GetParam();
  // Worked traces: pattern 1 with 3, 4, 5, 8, 4 is 3 + 4×5 − 8÷4 = 21, and with d 6 the step 6÷4 =
  // 1.5 gives 21.5; pattern 4 with 200, 200, 100 forms 40000 before dividing, past 16 bits;
  // pattern 5 with 16, 15, 1, 10, 11 is 16 − 15÷11×11, and 15÷11 is inexact, so the result lands
  // just above 1; in the last case 32767 × 98302 = 3221061634, which less 2^32 gives -1073905662.
  EXPECT_EQ(PatternValue(t.k, t.a, t.b, t.c, t.d, t.e), t.v);
}
INSTANTIATE_TEST_SUITE_P(
    Steps, PatternValueOf,
    ::testing::Values(ValueCase{1, 3, 4, 5, 8, 4, 21}, ValueCase{1, 3, 4, 5, 6, 4, 21.5},
                      ValueCase{2, 10, 10, 11, 15, 11, 5},  // (c × d) ÷ e, not c × (d ÷ e)
                      ValueCase{2, 9, 7, 6, 4, 3, 8}, ValueCase{3, 30, 4, 5, 9, 3, 13},
                      ValueCase{3, 200, 200, 200, 200, 1, -39600}, ValueCase{4, 6, 8, 4, 5, 7, 14},
                      ValueCase{4, 200, 200, 100, 1, 1, 400}, ValueCase{7, 200, 200, 1, 1, 50, 800},
                      ValueCase{5, 16, 15, 1, 10, 11, 1.0000000000000018},
                      ValueCase{5, 3, 2, 24, 25, 49, 1.0000000000000002},
                      ValueCase{5, 2, 1, 24, 25, 49, 1},
                      ValueCase{6, 16, 1, 14, 11, 11, 1.0000000000000018},
                      ValueCase{6, 28, 4, 5, 7, 21, 0.9999999999999964},
                      ValueCase{6, 2, 1, 1, 98, 49, 1}, ValueCase{6, 10, 1, 2, 2, 2, 7},
                      ValueCase{8, 2, 3, 7, 9, 5, 2},
                      // 32767 × 98302 wraps past 2^31 like the runtime's longs
                      ValueCase{7, 32767, 32767, 32767, -32768, 1, -1073905662}));

// The acceptance test of a question: whole, above 0, below 1000.
struct AcceptCase {
  int k;
  std::int16_t a, b, c, d, e;
  bool accepted;
};
class PatternAcceptance : public ::testing::TestWithParam<AcceptCase> {};
// Worked edges: pattern 1 with 1, 1, 1, 2, 1 gives 0 and with e 2 gives 1.5, both rejected; 1 +
// 20×50 − 2÷1 = 999 is accepted and 1000 with d 1 is not; pattern 7 accepts 27 × 37 = 999 but not
// 20 × 50 = 1000.
TEST_P(PatternAcceptance, AcceptsOnlyWholeValuesFromOneTo999) {
  const AcceptCase t = GetParam();
  EXPECT_EQ(PatternValueAccepted(PatternValue(t.k, t.a, t.b, t.c, t.d, t.e)), t.accepted);
}
INSTANTIATE_TEST_SUITE_P(
    Edges, PatternAcceptance,
    ::testing::Values(
        AcceptCase{1, 1, 1, 1, 2, 1, false}, AcceptCase{1, 1, 1, 1, 1, 2, false},
        AcceptCase{1, 1, 1, 1, 1, 1, true}, AcceptCase{1, 1, 20, 50, 2, 1, true},
        AcceptCase{1, 1, 20, 50, 1, 1, false}, AcceptCase{7, 27, 20, 18, 1, 1, true},
        AcceptCase{7, 20, 30, 21, 1, 1, false}, AcceptCase{3, 1, 2, 3, 8, 1, true},
        AcceptCase{3, 1, 1, 10, 10, 1, true}, AcceptCase{4, 1, 1, 1, 10, 10, true},
        AcceptCase{8, 2, 5, 5, 1, 1, true}, AcceptCase{7, 3, 4, 2, 6, 1, false},
        AcceptCase{7, 5, 2, 3, 9, 2, false}, AcceptCase{4, 3, 4, 6, 1, 1, true},
        AcceptCase{7, 4, 2, 3, 1, 8, true}, AcceptCase{7, 3, 2, 3, 1, 8, false},
        AcceptCase{2, 150, 60, 200, 200, 200, true}, AcceptCase{2, 10, 10, 11, 15, 11, true},
        // Exactly 1, but missed by rounding in the bracketed patterns.
        AcceptCase{5, 16, 15, 1, 10, 11, false}, AcceptCase{6, 16, 1, 14, 11, 11, false},
        AcceptCase{5, 3, 2, 24, 25, 49, false}, AcceptCase{5, 2, 1, 24, 25, 49, true}));

// With the bound 10 the bracketed patterns accept exactly the published
// number of the 100,000 operand sets.
TEST(BracketedPatterns, AcceptThePublishedSetsWithBoundTen) {
  // Five nested loops from 1 to 10 try all 10^5 operand sets for both bracketed patterns in one
  // pass.
  long accepted5 = 0, accepted6 = 0;
  for (std::int16_t a = 1; a <= 10; ++a)
    for (std::int16_t b = 1; b <= 10; ++b)
      for (std::int16_t c = 1; c <= 10; ++c)
        for (std::int16_t d = 1; d <= 10; ++d)
          for (std::int16_t e = 1; e <= 10; ++e) {
            // Acceptance is applied to the computed double, so sets whose exact value is whole but
            // whose rounded result is not are not counted.
            accepted5 += PatternValueAccepted(PatternValue(5, a, b, c, d, e)) ? 1 : 0;
            accepted6 += PatternValueAccepted(PatternValue(6, a, b, c, d, e)) ? 1 : 0;
          }
  EXPECT_EQ(accepted5, 8817);
  EXPECT_EQ(accepted6, 6154);
}

}  // namespace
}  // namespace math
