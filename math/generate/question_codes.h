// The two codes every worksheet is drawn from: the question type (1 to 14)
// and the number range (1 to 6).
#pragma once

#include <string_view>

namespace math {

constexpr int kQuestionTypes = 14;
constexpr int kNumberRanges = 6;
constexpr int kDefaultQuestionType = 5;  // when no type button is checked
constexpr int kDefaultNumberRange = 2;   // when no range box is checked

// Caption of type button rb_<type> ("＋加法" for 1); empty outside 1..14.
std::string_view QuestionTypeCaption(int type);
// The grid layout the type is written in: "dw_main" (1-7), "dw_lian" (8-13),
// "dw_all" (14); empty outside 1..14.
std::string_view QuestionTypeLayout(int type);
// Caption of range box cbx_<range> ("10以内" for 1); empty outside 1..6.
std::string_view NumberRangeCaption(int range);

}  // namespace math
