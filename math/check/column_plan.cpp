/*
 * Maps layout names to fixed column plans and bounds answer columns by the question count.
 */
#include "check/column_plan.h"

namespace math {

namespace {

constexpr ColumnPlan kMain{QuestionKind::SingleStep, 5, 6};
constexpr ColumnPlan kLian{QuestionKind::Chained, 7, 8};
constexpr ColumnPlan kAll{QuestionKind::Pattern, 11, 12};

}  // namespace

const ColumnPlan* PlanOf(std::string_view dataobject) {
  if (dataobject == "dw_main") return &kMain;
  if (dataobject == "dw_lian") return &kLian;
  if (dataobject == "dw_all") return &kAll;
  return nullptr;
}

bool WithinCount(const ColumnPlan& plan, int j, std::int16_t il_number) {
  // For dw_lian with 26 questions the limit is 26 / 13 * 8 - 1 = 15, so columns 7 and 15 pass.
  return static_cast<double>(j) <= il_number / 13.0 * static_cast<double>(plan.step) - 1.0;
}

}  // namespace math
