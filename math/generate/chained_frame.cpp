/*
 * Runs the shared event body of the chained types. Each question comes from the maker and is
 * written into dw_1 by column name.
 */
#include "generate/chained_frame.h"

#include <string>

#include "generate/make_worksheet.h"
#include "generate/operand_rules.h"
#include "shell/layouts/worksheet_layouts.h"

namespace math {

void FillChainedSheet(MathMain& w, int own_type, int buttons, ChainedQuestionMaker make) {
  const int li_ys = ReadQuestionType(w, buttons);
  const int li_fw = ReadNumberRange(w);
  if (li_ys != own_type || li_fw < 1 || li_fw > 6) return;

  const std::string equals(kEqualsGlyph);
  for (std::int16_t li_i = 1; li_i <= 13; ++li_i) {
    // il_number is re-read on every test. With 40 questions the bound is 40 / 13 ≈ 3.08, which
    // gives three slots per row.
    for (std::int16_t li_j = 1; li_j <= w.il_number / 13.0; ++li_j) {
      // The question is drawn before the slot check, so slots past 3 still consume Rand calls.
      const ChainedQuestion q = make(w.rt, li_fw);
      if (li_j > 3) continue;  // drawn, but dw_lian has no fourth question
      const std::string group = QuestionGroup(li_j);
      const long row = li_i;
      w.dw_1.setitem(row, group + "1", q.a);
      w.dw_1.setitem(row, group + "2", std::string(q.op1));
      w.dw_1.setitem(row, group + "3", q.b);
      w.dw_1.setitem(row, group + "4", std::string(q.op2));
      w.dw_1.setitem(row, group + "5", q.c);
      w.dw_1.setitem(row, group + "6", equals);
    }
  }
}

}  // namespace math
