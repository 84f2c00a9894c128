// The eight operator patterns of the five-operand questions (question type
// 14): the four operator cells of each, the pattern text they join to, and
// the value of a question. The question drawing accepts a question by this
// value, and answer checking recognises a question by its pattern text and
// recomputes the same value with the same function.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace math {

inline constexpr int kPatternCount = 8;

// The four operator cells of pattern k (1..8), left to right. A parenthesis
// stands inside the operator cell next to it: pattern 5 is "－" "÷（" "＋" "）×",
// shown as a－b÷（c＋d）×e. k outside 1..8 throws std::out_of_range.
const std::array<std::string_view, 4>& PatternCells(int k);

// The pattern text of pattern k: its four cells joined without separator
// ("＋×－÷" for 1, "－÷（＋）×" for 5). k outside 1..8 throws std::out_of_range.
std::string_view PatternText(int k);

// The pattern whose text equals text character for character, or 0 when
// none does (a space, a missing cell or a different glyph is no pattern).
int PatternOf(std::string_view text);

// The value of a question of pattern k with operands a..e, as a double.
// Sums, differences and products of operands are exact 32-bit integers (never
// cut to 16 bits); every division, and every step after one, is done in
// doubles, each step rounded before the next, in the order of the table:
//   1 a＋b×c－d÷e        (a + b*c) - d/e
//   2 a＋b－c×d÷e        (a + b) - (c*d)/e
//   3 a－b×c＋d÷e        (a - b*c) + d/e
//   4 a×b÷c－d＋e        ((a*b)/c - d) + e
//   5 a－b÷（c＋d）×e    a - (b/(c+d))*e
//   6 a－（b＋c）÷d×e    a - ((b+c)/d)*e
//   7 a×（b＋c－d）÷e    (a*(b+c-d))/e
//   8 a×（b－c＋d）÷e    (a*(b-c+d))/e
// So in patterns 2 and 4 the product comes before the division, in 5 and 6
// the quotient before the multiplication; 5 and 6 can therefore miss a whole
// exact value by a rounding error (16,15,1,10,11 in pattern 5 gives
// 1.0000000000000018). A divisor of 0 gives an IEEE infinity or NaN: callers
// that can meet one test the divisor themselves. k outside 1..8 gives NaN.
double PatternValue(int k, std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d,
                    std::int16_t e);

}  // namespace math
