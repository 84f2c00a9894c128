/*
 * Reports the judged sheet to the pupil. A reward row is chosen by the wrong count and its six
 * flags set the reward pictures' visibility. The summary line is written only when the grid's
 * dataobject has a column plan. The sound file name is returned to the caller rather than played
 * here.
 */
#include "check/summary_reward.h"

#include "check/column_plan.h"
#include "runtime/values.h"

namespace math {

namespace {

struct RewardRow {
  std::int16_t up_to;  // the row applies up to this wrong count
  Reward reward;
};

constexpr std::array<RewardRow, 5> kRewardTable{{
    {0, {{true, true, true, true, true, false}, "good01.wav"}},
    {1, {{true, true, true, false, true, false}, "good02.wav"}},
    {3, {{true, true, false, false, true, false}, "good03.wav"}},
    {5, {{true, true, false, false, false, false}, "good05.wav"}},
    {7, {{false, false, false, false, true, false}, "bad02.wav"}},
}};
constexpr Reward kPig{{false, false, false, false, false, true}, "bad01.wav"};

}  // namespace

std::optional<Reward> RewardFor(std::int16_t li_error) {
  if (li_error < 0) return std::nullopt;
  // Rows are tried in order of rising up_to, so the first row whose limit covers the count wins.
  // With 2 wrong, the search stops at the up_to 3 row. With 8 wrong, all five rows are passed and
  // kPig applies.
  for (const RewardRow& row : kRewardTable)
    if (li_error <= row.up_to) return row.reward;
  return kPig;
}

std::string SummaryLine(std::int16_t il_number, std::int16_t li_error, std::int32_t il_second) {
  // Minutes use a double division rounded by Int, while seconds use the integer remainder. For
  // example, 125 seconds gives 2 and 5.
  const std::int16_t li_minute = rt::Int(il_second / 60.0);
  const std::int16_t li_miao = rt::ToInteger(il_second % 60);
  const std::int32_t right = std::int32_t{il_number} - li_error;
  auto text = [](long long n) { return rt::String(n); };
  return "√:" + text(right) + "   Ｘ:" + text(li_error) + "   总共用时：" + text(li_minute) + "分 " + text(li_miao) +
         "秒";
}

std::string ShowSummaryAndReward(MathMain& w, std::int16_t li_error) {
  if (PlanOf(w.dw_1.dataobject.get()) != nullptr) w.sle_3.text = SummaryLine(w.il_number, li_error, w.il_second);
  const std::optional<Reward> reward = RewardFor(li_error);
  if (!reward) return {};
  for (int k = 1; k <= 6; ++k) w.reward_picture(k).visible = reward->shown[static_cast<std::size_t>(k - 1)];
  return std::string(reward->sound);
}

}  // namespace math
