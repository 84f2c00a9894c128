// The question evaluator of every grid layout: reads one question's operand
// and operator cells and works out its value. No expected answer is stored
// anywhere; the hand-in and the hint both recompute it from the grid. They
// differ only in what they do with the value: the hand-in compares it exactly
// (AnswerIsRight), the hint stores it into 16 bits (AsInteger).
#pragma once

#include <array>
#include <optional>

#include "check/column_plan.h"
#include "runtime/grid.h"
#include "runtime/values.h"

namespace math {

// One question's cells. A question of n operands (2, 3 or 5) ending in answer
// column j holds operand k (0-based) in column j - 2n + 2k and operator cell k
// just right of it; "＝" stands in j - 1.
struct QuestionCells {
  QuestionKind kind = QuestionKind::SingleStep;
  std::array<rt::NString, 4> ops;        // operator cells, null when empty
  std::array<rt::NInteger, 5> operands;  // truncated toward zero, low 16 bits
};

// Reads the operator cells, then the operands, left to right. A number cell
// holding the overflow marker is the runtime error numeric overflow.
QuestionCells ReadQuestion(const rt::Grid& grid, QuestionKind kind, long row, int j);

// A question's value: a 32-bit whole number, or a double once a division is
// in it (every pattern question). Either may be null.
struct QuestionValue {
  bool whole = true;
  rt::NLong integer;
  rt::NDouble real;
};

// The value, or nullopt when the operator glyphs are not recognised: the
// single-step glyph, the first chained glyph (the second only picks between
// the two formulas of the first), or the joined pattern text. A divisor of 0
// or null is the runtime error division by zero.
std::optional<QuestionValue> Evaluate(const QuestionCells& q);

// The hand-in's test: the value equals the answer exactly (a double value
// against the answer as a double, so a fraction is never right). Not right
// when either side is null.
bool AnswerIsRight(const QuestionValue& v, const rt::NInteger& li_usernum);

// The hint's conversion: a whole number keeps its low 16 bits, a double is
// truncated toward zero first (outside 32 bits it gives 0).
rt::NInteger AsInteger(const QuestionValue& v);

}  // namespace math
