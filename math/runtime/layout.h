// A grid layout: the stored description of a grid's columns and their look.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class ColumnType { Number, Text };

// What a cell of the column is for in a worksheet.
enum class CellKind { Operand, Operator, Equals, Answer, Mark };

struct Font {
  std::string face;
  int size = 12;          // points
  bool bold = false;
  int charset = 0;        // 0 Western, 134 GB2312
};

struct ColumnDef {
  std::string name;       // "c11"
  int number = 0;         // 1-based place from the left
  CellKind kind = CellKind::Operand;
  ColumnType type = ColumnType::Number;
  int limit = 0;          // text columns: the most GBK bytes a value may take
  long x = 0, y = 8, width = 0, height = 88;
  Font font;
  std::string format;     // display format: "###" or empty (unformatted)
  std::string editmask;   // edit mask: "###" (digits only, at most 3) or empty
  bool opaque = false;    // own background (answer cells), else transparent
  long background = 0;    // when opaque
  bool colour_by_mark = false;  // text red for "Ｘ", green for "√"
  int taborder = 0;
  std::string label;      // header label text, e.g. "C11"
};

struct Layout {
  std::string name;
  long color = 67108864;            // background
  long width = 0;                   // full width of the columns
  // A label takes y 8 to 84 of the header band and a cell y 8 to 96 of its
  // row; 88 + 13 x 100 keeps all 13 rows inside the grid's 1408 units.
  long header_height = 88;
  long row_height = 100;
  Font label_font;
  long label_y = 8, label_height = 76;
  std::vector<ColumnDef> columns;   // in column-number order

  // The column of that name or number, or nullptr.
  const ColumnDef* column(std::string_view name) const;
  const ColumnDef* column(int number) const;
};

// Where a grid finds its layouts by name.
class LayoutLibrary {
 public:
  virtual ~LayoutLibrary() = default;
  virtual const Layout* find(std::string_view name) const = 0;
};

}  // namespace rt
