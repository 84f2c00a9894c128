/*
 * Maps question-type and number-range codes to their button captions, and each type to the grid
 * layout it uses. Every lookup returns an empty view for a code outside its range instead of
 * indexing.
 */
#include "generate/question_codes.h"

#include <array>

namespace math {

namespace {

constexpr std::array<std::string_view, kQuestionTypes> kTypeCaptions{
    "＋加法", "－减法", "×乘法", "÷除法", "＋－加减混出", "×÷乘除混出", "＋－×÷混出",
    "连＋", "连－", "＋－混和", "连×", "连÷", "×÷混和", "＋－×÷混和()"};

constexpr std::array<std::string_view, kNumberRanges> kRangeCaptions{
    "10以内", "20以内", "30以内", "50以内", "100以内", "1000以内"};

}  // namespace

std::string_view QuestionTypeCaption(int type) {
  return type >= 1 && type <= kQuestionTypes ? kTypeCaptions[static_cast<std::size_t>(type - 1)] : "";
}

// Types 1 to 7 share dw_main and 8 to 13 share dw_lian; 14 alone uses dw_all.
std::string_view QuestionTypeLayout(int type) {
  if (type >= 1 && type <= 7) return "dw_main";
  if (type >= 8 && type <= 13) return "dw_lian";
  if (type == 14) return "dw_all";
  return "";
}

std::string_view NumberRangeCaption(int range) {
  return range >= 1 && range <= kNumberRanges ? kRangeCaptions[static_cast<std::size_t>(range - 1)] : "";
}

}  // namespace math
