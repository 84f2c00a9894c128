/*
 * Keyboard handling for the answer grid. Enter in the bottom cell of an answer column jumps to row
 * 1 of the next answer column, chosen by the grid's current layout. Enter on column 23 of that
 * last row counts up il_enter and, once armed, clicks cb_2. When focus moves to an answer cell,
 * its text is selected.
 */
#include "shell/answer_keys.h"

#include <array>
#include <string_view>

#include "runtime/values.h"
#include "shell/math_main.h"

namespace math {

namespace {

constexpr long kEnter = 13;
constexpr long kLastRow = 13;
constexpr int kLastAnswerColumn = 23;

struct Wrap {
  std::string_view layout;
  int column;            // an answer column, on row 13
  std::string_view next; // the first cell of the next answer column
};

// Each entry pairs a layout with an answer column whose bottom cell wraps. Column 23 has no entry,
// so it falls through to the hand-in step.
constexpr std::array<Wrap, 6> kWraps{{
    {"dw_main", 5, "c25"},
    {"dw_main", 11, "c35"},
    {"dw_main", 17, "c45"},
    {"dw_lian", 7, "c27"},
    {"dw_lian", 15, "c37"},
    {"dw_all", 11, "c37"},
}};

struct AnswerColumns {
  std::string_view layout;
  std::array<int, 4> columns;  // 0 fills the unused places
};

constexpr std::array<AnswerColumns, 3> kAnswerColumns{{
    {"dw_main", {5, 11, 17, 23}},
    {"dw_lian", {7, 15, 23, 0}},
    {"dw_all", {11, 23, 0, 0}},
}};

}  // namespace

bool IsAnswerColumn(const MathMain& w, int column) {
  const std::string& layout = w.dw_1.dataobject;
  for (const AnswerColumns& a : kAnswerColumns) {
    if (layout != a.layout) continue;
    for (int c : a.columns)
      if (c != 0 && c == column) return true;
    // A matching layout ends the search even when the column is absent; unknown layouts give
    // false.
    return false;
  }
  return false;
}

std::optional<long> dw_1_ue_keydown(MathMain& w, const rt::EventArgs& args) {
  const long row = w.dw_1.getrow();
  const int column = w.dw_1.getcolumn();
  // Anything other than Enter on row 13 returns nothing at once.
  if (row != kLastRow || args.key != kEnter) return std::nullopt;

  const std::string& layout = w.dw_1.dataobject;
  for (const Wrap& wrap : kWraps) {
    if (layout == wrap.layout && column == wrap.column) {
      w.dw_1.setrow(1);
      w.dw_1.setcolumn(wrap.next);
      return 1;
    }
  }
  // The last answer cell, in any layout: the first Enter arms the hand-in,
  // the next one there hands in.
  if (column == kLastAnswerColumn) {
    // When il_enter is 0, the first Enter makes it 1. When it is 1, the next Enter clicks cb_2.
    // Values above 1 do nothing here.
    if (w.il_enter == 1) {
      w.cb_2.triggerevent("clicked");
    } else if (w.il_enter < 1) {
      w.il_enter = rt::ToInteger(static_cast<std::int32_t>(w.il_enter + 1));
    }
  }
  return std::nullopt;
}

void dw_1_itemfocuschanged(MathMain& w, const rt::EventArgs&) {
  if (!IsAnswerColumn(w, w.dw_1.getcolumn())) return;
  const std::string t = w.dw_1.gettext();
  // The selection starts at character 1 and spans the trimmed length, so with no leading blanks
  // the trailing blanks stay unselected.
  w.dw_1.selecttext(1, static_cast<long>(rt::Trim(t).size()));
}

// Every item error gives 1.
long dw_1_itemerror(MathMain&, const rt::EventArgs&) { return 1; }

void dw_1_rowfocuschanged(MathMain&, const rt::EventArgs&) {}

}  // namespace math
