/*
 * Finds the value of the question under the grid's current cell and shows it in the answer pop-up.
 * HintAnswer walks the same rows and answer columns as the hand-in, so only a cell the hand-in
 * would judge gets a value.
 */
#include "check/hint.h"

#include "check/column_plan.h"
#include "check/my_message.h"
#include "check/question_evaluator.h"

namespace math {

rt::NInteger HintAnswer(MathMain& w, std::int16_t li_row, std::int16_t li_col) {
  rt::NInteger li_answer = -1;
  const ColumnPlan* plan = PlanOf(w.dw_1.dataobject.get());
  if (plan == nullptr) return li_answer;
  for (long li_i = 1; li_i <= 13; ++li_i) {
    for (int li_j = plan->first; WithinCount(*plan, li_j, w.il_number); li_j += plan->step) {
      if (li_i != li_row || li_j != li_col) continue;
      const std::optional<QuestionValue> value = Evaluate(ReadQuestion(w.dw_1, plan->kind, li_i, li_j));
      if (value) li_answer = AsInteger(*value);
      // This break only leaves the column loop; later rows are still walked but can no longer
      // match.
      break;
    }
  }
  return li_answer;
}

void cb_7_clicked(MathMain& w) {
  if (w.dw_1.rowcount() == 0) return;
  const std::int16_t li_row = rt::ToInteger(static_cast<std::int32_t>(w.dw_1.getrow()));
  const std::int16_t li_col = rt::ToInteger(static_cast<std::int32_t>(w.dw_1.getcolumn()));
  if (li_row <= 0 || li_col <= 0) return;
  w.dw_1.accepttext();
  const rt::NInteger li_answer = HintAnswer(w, li_row, li_col);
  // Nothing for 0 or less; a null value is no number and still opens.
  if (!li_answer.null && li_answer.value <= 0) return;
  const rt::NString text = rt::String(rt::ToLong(li_answer));
  if (OpenMyMessage(w.rt, w.globals, text.null ? std::string() : text.value) != 1) return;
  // Focus returns to the grid only when the pop-up answers 1.
  w.dw_1.setfocus();
}

}  // namespace math
