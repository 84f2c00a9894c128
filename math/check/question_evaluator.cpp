/*
 * Turns one grid question into cells and then into a value. ReadQuestion locates the operand and
 * operator cells from the answer column and the operand count, Evaluate dispatches on the kind,
 * and the two checkers consume the result. Single-step and chained questions compute in NLong and
 * switch to NDouble only when a division appears. Pattern questions join the four operator cells
 * into one text, look up its pattern number, and pass the arithmetic to PatternValue.
 */
#include "check/question_evaluator.h"

#include <string_view>

#include "generate/operator_patterns.h"

namespace math {

namespace {

using rt::NDouble;
using rt::NInteger;
using rt::NLong;
using rt::NString;

int OperandCount(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::SingleStep: return 2;
    case QuestionKind::Chained: return 3;
    case QuestionKind::Pattern: return 5;
  }
  // This is reached only for a kind outside the three named ones. A count of 0 then makes
  // ReadQuestion read no cells at all.
  return 0;
}

bool Is(const NString& cell, std::string_view glyph) {
  return rt::IsTrue(rt::Equal(cell, NString(std::string(glyph))));
}

QuestionValue Whole(const NLong& v) { return QuestionValue{true, v, {}}; }
QuestionValue Real(const NDouble& v) { return QuestionValue{false, {}, v}; }

std::optional<QuestionValue> SingleStep(const QuestionCells& q) {
  const NLong a = rt::ToLong(q.operands[0]), b = rt::ToLong(q.operands[1]);
  const NString& op = q.ops[0];
  if (Is(op, "＋")) return Whole(a + b);
  if (Is(op, "－")) return Whole(a - b);
  if (Is(op, "×")) return Whole(a * b);
  // Both sides are converted to doubles first, so 7 ÷ 2 gives 3.5, not 3. This is the only
  // single-step case that yields a Real.
  if (Is(op, "÷")) return Real(rt::ToDouble(a) / rt::ToDouble(b));
  return std::nullopt;
}

std::optional<QuestionValue> Chained(const QuestionCells& q) {
  const NLong a = rt::ToLong(q.operands[0]), b = rt::ToLong(q.operands[1]), c = rt::ToLong(q.operands[2]);
  const NString& first = q.ops[0];
  const NString& second = q.ops[1];
  // Any second glyph other than "－" is treated as "＋". For example, 5 ＋ 3 then 2 with an unknown
  // second glyph gives 10.
  if (Is(first, "＋")) return Whole(Is(second, "－") ? a + b - c : a + b + c);
  if (Is(first, "－")) return Whole(Is(second, "－") ? a - b - c : a - b + c);
  // a × b is multiplied in NLong before the conversion. So 6 × 4 ÷ 3 is 24.0 / 3 = 8.0, which is a
  // Real even though it is whole.
  if (Is(first, "×")) return Is(second, "÷") ? Real(rt::ToDouble(a * b) / rt::ToDouble(c)) : Whole(a * b * c);
  if (Is(first, "÷")) {
    const NDouble quotient = rt::ToDouble(a) / rt::ToDouble(b);
    // Evaluates left to right: 12 ÷ 4 × 5 gives 3.0 × 5 = 15.0. Any second glyph other than "×"
    // divides again.
    return Real(Is(second, "×") ? quotient * rt::ToDouble(c) : quotient / rt::ToDouble(c));
  }
  return std::nullopt;
}

// The one divisor of pattern k: e in 1 to 3, 7 and 8; c in 4; c + d in 5; d in 6.
NDouble PatternDivisor(int k, const std::array<NInteger, 5>& o) {
  switch (k) {
    case 4: return rt::ToDouble(rt::ToLong(o[2]));
    case 5: return rt::ToDouble(rt::ToLong(o[2]) + rt::ToLong(o[3]));
    case 6: return rt::ToDouble(rt::ToLong(o[3]));
    default: return rt::ToDouble(rt::ToLong(o[4]));
  }
}

std::optional<QuestionValue> Pattern(const QuestionCells& q) {
  const NString text = q.ops[0] + q.ops[1] + q.ops[2] + q.ops[3];
  // A null joined text is treated as pattern 0, the same as an unknown pattern.
  const int k = text.null ? 0 : PatternOf(text.value);
  if (k == 0) return std::nullopt;
  // The divisor is checked before the null test below. So a zero or null divisor raises the
  // runtime error even when another operand is null.
  rt::CheckDivisor(PatternDivisor(k, q.operands));
  for (const NInteger& operand : q.operands)
    if (operand.null) return Real(NDouble::Null());  // every pattern uses all five
  const auto& o = q.operands;
  return Real(rt::CheckOverflow(PatternValue(k, o[0].value, o[1].value, o[2].value, o[3].value, o[4].value)));
}

}  // namespace

QuestionCells ReadQuestion(const rt::Grid& grid, QuestionKind kind, long row, int j) {
  QuestionCells q;
  q.kind = kind;
  const int n = OperandCount(kind);
  // Operands sit two columns apart and end just before "＝" in j - 1. For a chained question (n =
  // 3) ending at j = 8, first is 2, so operands come from columns 2, 4 and 6 and operators from 3
  // and 5.
  const int first = j - 2 * n;
  for (int k = 0; k + 1 < n; ++k) q.ops[static_cast<std::size_t>(k)] = grid.getitemstring(row, first + 2 * k + 1);
  for (int k = 0; k < n; ++k)
    q.operands[static_cast<std::size_t>(k)] = rt::ToInteger(grid.getitemnumber(row, first + 2 * k));
  return q;
}

std::optional<QuestionValue> Evaluate(const QuestionCells& q) {
  switch (q.kind) {
    case QuestionKind::SingleStep: return SingleStep(q);
    case QuestionKind::Chained: return Chained(q);
    case QuestionKind::Pattern: return Pattern(q);
  }
  return std::nullopt;
}

bool AnswerIsRight(const QuestionValue& v, const NInteger& li_usernum) {
  const NLong answer = rt::ToLong(li_usernum);
  // Whole values compare as NLong. Real values compare against the answer widened to double, so
  // 3.5 never equals 3.
  return rt::IsTrue(v.whole ? rt::Equal(v.integer, answer) : rt::Equal(v.real, rt::ToDouble(answer)));
}

NInteger AsInteger(const QuestionValue& v) { return v.whole ? rt::ToInteger(v.integer) : rt::ToInteger(v.real); }

}  // namespace math
