// What the pupil is told after judging: the summary line in sle_3 and the
// reward pictures, and the reward sound chosen for the wrap-up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/math_main.h"

namespace math {

// One row of the reward table: p_1 to p_6 shown or hidden, and the sound.
struct Reward {
  std::array<bool, 6> shown;
  std::string_view sound;
};

// The row for a wrong count: 0 five flowers, 1 four, 2-3 three, 4-5 two,
// 6-7 one, 8 or more the pig. nullopt for a negative count.
std::optional<Reward> RewardFor(std::int16_t li_error);

// "√:<right>   Ｘ:<wrong>   总共用时：<minutes>分 <seconds>秒", where right is
// il_number - li_error, minutes rounds il_second / 60 down and seconds is the
// remainder of the whole-number division (so minutes run past 59).
std::string SummaryLine(std::int16_t il_number, std::int16_t li_error, std::int32_t il_second);

// Writes the summary line into sle_3 (only while dw_1 shows one of the three
// layouts), sets p_1 to p_6 by the reward table and gives its sound file name;
// "" when no row applies.
std::string ShowSummaryAndReward(MathMain& w, std::int16_t li_error);

}  // namespace math
