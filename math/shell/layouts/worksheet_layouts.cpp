/*
 * Builds the worksheet grid's three layouts from a table of 24 column places per layout and a
 * repeating pattern of cell kinds for one question. Build walks columns 1 to 24, names each by its
 * question group and position, and takes its kind from the pattern. That kind sets the column's
 * type, limit, font and colours. Library builds all three once and serves them by name.
 */
#include "shell/layouts/worksheet_layouts.h"

#include <array>
#include <string>

namespace math {

namespace {

using rt::CellKind;

// The horizontal place of one column in layout units, its left edge and its width; entry n-1 of a
// geometry table belongs to column n.
struct Place {
  long x;
  long width;
};

constexpr std::array<Place, 24> kMainGeometry{{
    {9, 142}, {160, 87}, {256, 142}, {407, 91}, {507, 155}, {672, 160},
    {841, 142}, {992, 87}, {1088, 142}, {1239, 91}, {1339, 160}, {1509, 160},
    {1678, 142}, {1829, 91}, {1929, 142}, {2080, 87}, {2176, 160}, {2345, 160},
    {2514, 142}, {2665, 87}, {2761, 142}, {2912, 87}, {3008, 160}, {3177, 160},
}};

constexpr std::array<Place, 24> kLianGeometry{{
    {9, 142}, {160, 87}, {256, 142}, {407, 91}, {507, 142}, {658, 91},
    {759, 160}, {928, 160}, {1097, 160}, {1266, 91}, {1367, 142}, {1518, 87},
    {1614, 142}, {1765, 91}, {1865, 160}, {2034, 165}, {2208, 160}, {2377, 87},
    {2473, 142}, {2624, 87}, {2720, 142}, {2871, 91}, {2971, 160}, {3141, 160},
}};

constexpr std::array<Place, 24> kAllGeometry{{
    {9, 142}, {160, 110}, {279, 142}, {430, 110}, {549, 142}, {699, 110},
    {818, 142}, {969, 110}, {1088, 142}, {1239, 91}, {1339, 160}, {1509, 151},
    {1669, 165}, {1842, 110}, {1961, 142}, {2112, 110}, {2231, 142}, {2382, 110},
    {2501, 142}, {2651, 110}, {2770, 142}, {2921, 91}, {3022, 160}, {3191, 151},
}};

// Cell kinds of one question, position 1 first; the answer and mark close it.
constexpr std::array<CellKind, 6> kMainQuestion{CellKind::Operand, CellKind::Operator, CellKind::Operand,
                                                CellKind::Equals, CellKind::Answer, CellKind::Mark};
// Eight cells a question, so the 24 columns hold three questions and the answers fall at columns
// 7, 15 and 23; dw_main's six-cell pattern puts them at 5, 11, 17 and 23, and dw_all's twelve at
// 11 and 23.
constexpr std::array<CellKind, 8> kLianQuestion{CellKind::Operand, CellKind::Operator, CellKind::Operand,
                                                CellKind::Operator, CellKind::Operand, CellKind::Equals,
                                                CellKind::Answer, CellKind::Mark};
constexpr std::array<CellKind, 12> kAllQuestion{CellKind::Operand, CellKind::Operator, CellKind::Operand,
                                                CellKind::Operator, CellKind::Operand, CellKind::Operator,
                                                CellKind::Operand, CellKind::Operator, CellKind::Operand,
                                                CellKind::Equals, CellKind::Answer, CellKind::Mark};

constexpr long kWhite = 16777215;

// "C11" to "C46": the labels count six columns a group in every layout.
std::string ColumnLabel(int n) {
  // Worked example: n 14 gives (13)/6+1 = 3 and 13%6+1 = 2, so "C32"; n 24 gives "C46".
  std::string label = "C";
  label += std::to_string((n - 1) / 6 + 1);
  label += std::to_string((n - 1) % 6 + 1);
  return label;
}

template <std::size_t Q>
rt::Layout Build(std::string name, int group_size, const std::array<Place, 24>& geometry,
                 const std::array<CellKind, Q>& question, int sign_limit, int sign_points) {
  rt::Layout layout;
  layout.name = std::move(name);
  layout.label_font = rt::Font{"Arial", 12, false, 0};
  for (int n = 1; n <= 24; ++n) {
    rt::ColumnDef c;
    c.number = n;
    // With group size 6, column 14 is in group 13/6+1 = 3 at position 13%6+1 = 2, so it is named
    // "c32"; with group size 8 it is "c26".
    c.name = QuestionGroup((n - 1) / group_size + 1) + std::to_string((n - 1) % group_size + 1);
    c.label = ColumnLabel(n);
    // The pattern repeats every Q columns; in dw_lian column 15 takes index 14%8 = 6, the answer
    // cell.
    c.kind = question[static_cast<std::size_t>((n - 1) % static_cast<int>(Q))];
    c.x = geometry[static_cast<std::size_t>(n - 1)].x;
    c.width = geometry[static_cast<std::size_t>(n - 1)].width;
    // Tab order runs left to right across the row: 10, 20, ... 240.
    c.taborder = 10 * n;
    c.font = rt::Font{"Times New Roman", 12, true, 0};
    // Operands are numeric and operators and equals are short text sized by sign_limit and
    // sign_points (dw_all uses 5 and 10, the others 3 and 12). Answers are four-character text
    // behind a "###" mask on an opaque white background. Marks get their own font and are coloured
    // by their mark.
    switch (c.kind) {
      case CellKind::Operand:
        c.type = rt::ColumnType::Number;
        c.format = "###";
        break;
      case CellKind::Operator:
      case CellKind::Equals:
        c.type = rt::ColumnType::Text;
        c.limit = sign_limit;
        c.font.size = sign_points;
        break;
      case CellKind::Answer:
        c.type = rt::ColumnType::Text;
        c.limit = 4;
        c.editmask = "###";
        c.opaque = true;
        c.background = kWhite;
        break;
      case CellKind::Mark:
        c.type = rt::ColumnType::Text;
        c.limit = 3;
        c.font = rt::Font{"宋体", 16, true, 134};
        c.colour_by_mark = true;
        break;
    }
    layout.columns.push_back(std::move(c));
  }
  // The layout is as wide as its last column's right edge: dw_main 3177+160 = 3337, dw_lian
  // 3141+160 = 3301, dw_all 3191+151 = 3342.
  const rt::ColumnDef& last = layout.columns.back();
  layout.width = last.x + last.width;
  return layout;
}

class Library : public rt::LayoutLibrary {
 public:
  Library()
      : main_(Build("dw_main", 6, kMainGeometry, kMainQuestion, 3, 12)),
        lian_(Build("dw_lian", 8, kLianGeometry, kLianQuestion, 3, 12)),
        all_(Build("dw_all", 8, kAllGeometry, kAllQuestion, 5, 10)) {
    // Index 4 is column 5, changed after Build, so only that column of dw_all differs.
    all_.columns[4].y = 4;  // c15 of dw_all sits a little higher
  }
  // Names must match exactly; any other name, including one differing only in case, gives null.
  const rt::Layout* find(std::string_view name) const override {
    if (name == main_.name) return &main_;
    if (name == lian_.name) return &lian_;
    if (name == all_.name) return &all_;
    return nullptr;
  }

 private:
  rt::Layout main_, lian_, all_;
};

}  // namespace

std::string QuestionGroup(int place) {
  // Appended rather than written "c" + std::to_string(place): g++ 12 at -O3
  // gives a false -Wrestrict warning on that form.
  std::string name = "c";
  name += std::to_string(place);
  return name;
}

// The library is built on the first call, and every later call returns that same object.
const rt::LayoutLibrary& WorksheetLayouts() {
  static const Library library;
  return library;
}

}  // namespace math
