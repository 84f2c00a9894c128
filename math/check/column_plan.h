// Where the questions of each grid layout stand: the answer columns that the
// hand-in judges and the hint looks for the current cell among.
#pragma once

#include <cstdint>
#include <string_view>

namespace math {

// The three kinds of question, one per grid layout.
enum class QuestionKind { SingleStep, Chained, Pattern };

struct ColumnPlan {
  QuestionKind kind;
  int first;     // first answer column
  int step;      // columns per question
};

// The plan of the layout named by dataobject ("dw_main", "dw_lian",
// "dw_all", compared in that order as whole texts), or nullptr for any other
// name.
const ColumnPlan* PlanOf(std::string_view dataobject);

// Whether answer column j lies within the question count: j is not above
// il_number / 13.0 * step - 1.0, computed in doubles (52 questions give
// columns 5 11 17 23 of dw_main, 26 give 5 and 11).
bool WithinCount(const ColumnPlan& plan, int j, std::int16_t il_number);

}  // namespace math
