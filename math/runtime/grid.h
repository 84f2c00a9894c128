// The grid control: rows of typed cells laid out by a named layout, with a
// current cell, an edit box, whole-grid attributes and its own events.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "control.h"
#include "layout.h"
#include "values.h"

namespace rt {

// A column given by number (1-based) or by name ("c11").
struct ColumnRef {
  ColumnRef(int n) : number(n) {}                      // NOLINT
  ColumnRef(std::string_view n) : name(n) {}           // NOLINT
  ColumnRef(const char* n) : name(n) {}                // NOLINT
  ColumnRef(const std::string& n) : name(n) {}         // NOLINT
  int number = 0;
  std::string_view name;
};

// A cell's value: none (null), a number or a text.
struct CellValue {
  enum class State { Null, Number, Text } state = State::Null;
  double number = 0;
  std::string text;
  friend bool operator==(const CellValue&, const CellValue&) = default;
};

class Grid : public Control {
 public:
  Grid(Window& parent, std::string name, const LayoutLibrary& layouts);

  // The layout shown. Setting it loads that layout: no rows, the layout's
  // colour, zoom 100, print orientation 0. An unknown name leaves no layout.
  Property<std::string> dataobject{*this, Prop::DataObject};
  Property<bool> livescroll{*this, Prop::LiveScroll, false};
  Property<std::string> titletext{*this, Prop::TitleText};
  const Layout* layout() const { return layout_; }

  long rowcount() const { return static_cast<long>(rows_.size()); }
  // Appends one empty row (every cell null) and gives its number (1-based).
  // before must be 0: only appending is supported; otherwise -1.
  long insertrow(long before);

  // Stores a value into a cell, by column number or name. 1 on success; -1
  // (cell unchanged) for a row or column that does not exist, a value whose
  // type does not suit the column, or a text longer than the column's limit
  // in GBK bytes. A null value stores null whatever the column's type.
  template <class N>
    requires std::is_arithmetic_v<N>
  int setitem(long row, ColumnRef column, N value) {
    return set_number(row, column, static_cast<double>(value));
  }
  int setitem(long row, ColumnRef column, const std::string& value);
  int setitem(long row, ColumnRef column, const char* value) { return setitem(row, column, std::string(value)); }
  int setitem(long row, ColumnRef column, const NDouble& value);
  int setitem(long row, ColumnRef column, const NString& value);

  // The cell as a number, or null when it holds none. A row or column that
  // does not exist, or a text column, is a runtime error.
  NDouble getitemnumber(long row, ColumnRef column) const;
  // The cell as text, or null when it holds none. A row or column that does
  // not exist, or a number column, is a runtime error.
  NString getitemstring(long row, ColumnRef column) const;
  // The stored value as it is (no checks beyond the address; null when the
  // address does not exist).
  CellValue item(long row, int column) const;
  // The text the cell shows: number cells through their display format ("###":
  // whole digits, nothing for 0), text unformatted, nothing for null.
  std::string displaytext(long row, int column) const;
  // The text colour of the cell (mark cells: red for "Ｘ", green for "√").
  long textcolor_of(long row, int column) const;

  // Current cell: row 0 and column 0 when there is none.
  long getrow() const { return row_; }
  int getcolumn() const { return column_; }
  std::string getcolumnname() const;
  // Move the current cell. Leaving a cell first stores its edit text (see
  // accepttext); then itemfocuschanged fires (rowfocuschanged first when the
  // row changed). 1, or -1 for a row or column that does not exist.
  int setrow(long row);
  int setcolumn(ColumnRef column);

  // The edit box of the current cell.
  std::string gettext() const { return edit_text_; }
  // Selects length positions (bytes) of the edit text from start (1-based);
  // length 0 selects nothing. Gives the length selected.
  int selecttext(long start, long length);
  long selectedstart() const { return sel_start_; }
  long selectedlength() const { return sel_length_; }
  // Stores the edit text into the current cell when it was changed. A text
  // that cannot be stored fires itemerror; the value is then refused (the edit
  // box shows the cell again). 1 stored or nothing to store, -1 refused.
  int accepttext();

  // "DataWindow.Color = <decimal>" sets the background colour. Gives "" on
  // success, an error text (and changes nothing) for anything else.
  std::string modify(std::string_view command);
  // Attributes by name: "datawindow.color" (read, decimal text),
  // "datawindow.zoom" (percentage), "datawindow.print.orientation" (0 default,
  // 1 landscape, 2 portrait). An unknown name or a bad value is a runtime error.
  std::string getattribute(std::string_view name) const;
  void setattribute(std::string_view name, const std::string& value);
  long color() const { return color_; }
  int zoom() const { return zoom_; }
  int printorientation() const { return orientation_; }

  // Prints through the printer port; 1 or -1.
  int print();

  // The user's input, as the front delivers it.
  // A key: fires ue_keydown; unless it gives 1 the grid handles the key itself
  // (Enter and Down move to the same column of the next row, Up to the row
  // before, Tab to the next column). Gives the event's result.
  long KeyDown(long key, unsigned long keyflags = 0);
  // Typing into the current cell's edit box through the column's edit mask
  // ("###": digits only, at most three; other characters are dropped).
  // Read-only when the grid is disabled or the cell is not editable.
  void Type(std::string_view chars);
  // Replaces the whole edit text (the front's editor), through the mask.
  void SetEditText(std::string_view text);
  // The user clicks a cell: the same as setrow then setcolumn.
  int ClickCell(long row, int column);
  // Whether the user may type into the column (the answer cells).
  bool Editable(int column) const;

  static constexpr long kEnter = 13, kTab = 9, kUp = 38, kDown = 40;

  void PropertyChanged(Prop id) override;

 private:
  const ColumnDef* resolve(const ColumnRef& column) const;
  int set_number(long row, const ColumnRef& column, double value);
  bool valid_row(long row) const { return row >= 1 && row <= rowcount(); }
  int store(long row, const ColumnDef* col, const CellValue& v);
  const CellValue& cell(long row, int column) const;
  int move_to(long row, int column);
  void load_edit();
  void load_layout();

  const LayoutLibrary& layouts_;
  const Layout* layout_ = nullptr;
  std::vector<std::vector<CellValue>> rows_;
  long row_ = 0;
  int column_ = 0;
  std::string edit_text_;
  bool edit_dirty_ = false;
  long sel_start_ = 0, sel_length_ = 0;
  std::size_t cursor_ = 0;  // insertion point in the edit text (bytes)
  long color_ = kButtonFaceColor;
  int zoom_ = 100;
  int orientation_ = 0;
};

}  // namespace rt
