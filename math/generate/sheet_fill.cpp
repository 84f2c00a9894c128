#include "generate/sheet_fill.h"

#include <string>

#include "generate/operand_rules.h"
#include "runtime/errors.h"
#include "shell/layouts/worksheet_layouts.h"

namespace math {

void SheetFill(rt::Runtime& rt, rt::Grid& grid, int question_type, int number_range,
               std::int16_t question_count) {
  if (question_type < 1 || question_type > 4)
    throw rt::RuntimeError(rt::ErrorKind::CallFailed, "sheet fill of a question type outside 1..4");
  const Operation op = static_cast<Operation>(question_type - 1);
  const OperandRule rule = RuleFor(op, number_range);
  const std::string sign(Glyph(op));
  const std::string equals(kEqualsGlyph);

  for (std::int16_t li_i = 1; li_i <= 13; ++li_i) {
    // The bound is formed in doubles before every comparison, as the count
    // divided by 13.0.
    for (std::int16_t li_j = 1; li_j <= question_count / 13.0; ++li_j) {
      Operands o = DrawOperands(rt, rule);
      const std::string group = QuestionGroup(li_j);
      const long row = li_i;
      // Results are not examined: a place beyond 4 names no column.
      grid.setitem(row, group + "1", o.a);
      grid.setitem(row, group + "2", sign);
      grid.setitem(row, group + "3", o.b);
      grid.setitem(row, group + "4", equals);
    }
  }
}

}  // namespace math
