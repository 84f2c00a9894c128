#include "check/hand_in.h"

#include "check/column_plan.h"
#include "check/question_evaluator.h"
#include "check/summary_reward.h"
#include "runtime/errors.h"
#include "runtime/values.h"
#include "shell/math_app.h"

namespace math {

namespace {

// SND_ASYNC | SND_NOSTOP: never wait, never cut a sound already playing.
constexpr std::uint32_t kSoundFlags = 17;

bool IsEmptyAnswer(const rt::NString& answer) { return answer.null || rt::Trim(answer.value).empty(); }

}  // namespace

std::int16_t JudgeSheet(MathMain& w) {
  rt::Grid& grid = w.dw_1;
  std::int16_t li_error = 0;
  const ColumnPlan* plan = PlanOf(grid.dataobject.get());
  if (plan == nullptr) return li_error;
  for (long li_i = 1; li_i <= 13; ++li_i) {
    for (int li_j = plan->first; WithinCount(*plan, li_j, w.il_number); li_j += plan->step) {
      const QuestionCells question = ReadQuestion(grid, plan->kind, li_i, li_j);
      const rt::NString answer = grid.getitemstring(li_i, li_j);
      if (IsEmptyAnswer(answer)) {
        grid.setitem(li_i, li_j + 1, "Ｘ");
        ++li_error;
        continue;
      }
      const rt::NInteger li_usernum = rt::Integer(answer);
      const std::optional<QuestionValue> value = Evaluate(question);
      if (!value) continue;  // glyphs not recognised: no mark, not counted
      if (AnswerIsRight(*value, li_usernum)) {
        grid.setitem(li_i, li_j + 1, "√");
      } else {
        grid.setitem(li_i, li_j + 1, "Ｘ");
        ++li_error;
      }
    }
  }
  return li_error;
}

void WrapUpHandIn(MathMain& w, const std::string& slyuyinwenjian) {
  const std::uint16_t uilnull = 0;  // no module handle
  if (w.cbx_7.checked) {
    try {
      playsound(w.rt, slyuyinwenjian, uilnull, kSoundFlags);
    } catch (const rt::RuntimeError& e) {
      // No sound service: the runtime reports it, the test still ends.
      w.rt.ReportError(e);
    }
  }
  w.Timer(0);
  w.cb_1.enabled = true;
  for (int k = 1; k <= 14; ++k) w.type_button(k).enabled = true;
  w.il_enter = 0;
  for (int k = 1; k <= 3; ++k) {
    if (w.count_list(k).visible) {
      w.count_list(k).enabled = true;
      break;
    }
  }
}

void cb_2_clicked(MathMain& w) {
  if (w.dw_1.rowcount() == 0) return;
  w.it_over = w.rt.Now();
  // Taken within one day, so a test that runs past midnight never shows a
  // negative time.
  w.il_second = rt::ElapsedSeconds(w.it_begin, w.it_over).value;
  w.dw_1.accepttext();
  const std::int16_t li_error = JudgeSheet(w);
  const std::string slyuyinwenjian = ShowSummaryAndReward(w, li_error);
  WrapUpHandIn(w, slyuyinwenjian);
}

}  // namespace math
