/*
 * Fills the single-operation mixed sheets of types 5 to 7. For each question an operation is drawn
 * first, then operands under that operation's rule for the range, and up to four questions per row
 * are written by column name. The rows are prepared before the type check. So answer and mark
 * cells are blanked even when the chosen type belongs to another event.
 */
#include "generate/mixed_generators.h"

#include <array>
#include <string>

#include "generate/make_worksheet.h"
#include "shell/layouts/worksheet_layouts.h"

namespace math {

namespace {

constexpr int kButtonsRead = 7;  // these events read rb_1 .. rb_7 only

using OperatorDraw = Operation (*)(rt::Runtime& rt);

// Rows guaranteed, answer and mark cells emptied; the question cells stay.
void PrepareMixedRows(rt::Grid& grid) {
  if (grid.rowcount() != 13) {
    for (int li_i = 1; li_i <= 13; ++li_i) grid.insertrow(0);
    return;
  }
  static const std::array<const char*, 8> kAnswerAndMark{"c15", "c16", "c25", "c26",
                                                         "c35", "c36", "c45", "c46"};
  // The cells ending in 5 and 6 of groups c1 to c4 are blanked, eight per row across all 13 rows.
  // The operands and operators are overwritten by the next fill.
  for (long li_i = 1; li_i <= 13; ++li_i)
    for (const char* column : kAnswerAndMark) grid.setitem(li_i, column, "");
}

void FillMixedSheet(MathMain& w, int own_type, OperatorDraw draw_operator) {
  const int li_ys = ReadQuestionType(w, kButtonsRead);
  const int li_fw = ReadNumberRange(w);
  PrepareMixedRows(w.dw_1);
  if (li_ys != own_type || li_fw < 1 || li_fw > 6) return;

  const std::string equals(kEqualsGlyph);
  for (std::int16_t li_i = 1; li_i <= 13; ++li_i) {
    // With il_number 60, the bound is 60 / 13 ≈ 4.6, giving four slots per row.
    for (std::int16_t li_j = 1; li_j <= w.il_number / 13.0; ++li_j) {
      const Operation op = draw_operator(w.rt);
      const Operands o = DrawOperands(w.rt, RuleFor(op, li_fw));
      if (li_j > 4) continue;  // drawn, but dw_main has no fifth question
      const std::string group = QuestionGroup(li_j);
      const long row = li_i;
      w.dw_1.setitem(row, group + "1", o.a);
      w.dw_1.setitem(row, group + "2", std::string(Glyph(op)));
      w.dw_1.setitem(row, group + "3", o.b);
      w.dw_1.setitem(row, group + "4", equals);
    }
  }
}

}  // namespace

// A Rand(2) result of 1 selects the first operation of the pair, and any other result selects the
// second.
Operation DrawAddOrSubtract(rt::Runtime& rt) {
  return rt.Rand(2) == 1 ? Operation::Add : Operation::Subtract;
}

Operation DrawMultiplyOrDivide(rt::Runtime& rt) {
  return rt.Rand(2) == 1 ? Operation::Multiply : Operation::Divide;
}

Operation DrawAnyOperation(rt::Runtime& rt) {
  // Rand(4) gives 1..4, the operations in declaration order.
  return static_cast<Operation>(rt.Rand(4) - 1);
}

void cb_1_jjhh(MathMain& w) { FillMixedSheet(w, 5, DrawAddOrSubtract); }
void cb_1_cchh(MathMain& w) { FillMixedSheet(w, 6, DrawMultiplyOrDivide); }
void cb_1_jjcchh(MathMain& w) { FillMixedSheet(w, 7, DrawAnyOperation); }

}  // namespace math
