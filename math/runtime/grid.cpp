/*
 * Implements the grid control: a table of null, number or text cells shaped by the layout named in
 * dataobject, with one current cell and an edit box that mirrors it. Setting dataobject reloads
 * the layout and drops every row; insertrow then appends rows, and the first one makes row 1
 * current. Values reach cells through store, which checks type and GBK length, tells observers
 * only of real changes and reloads the edit box when the current cell is written. Typed text stays
 * in the edit box, marked dirty, until accepttext parses it into the cell, which move_to does
 * before every move, then fires rowfocuschanged and itemfocuschanged.
 */
#include "grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "errors.h"
#include "window.h"

namespace rt {

namespace {

std::string Lower(std::string_view s) {
  std::string r(s);
  // Casting to unsigned char keeps bytes above 127 valid arguments for tolower.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether text passes the column's edit mask ("###": up to three digits).
bool FitsMask(const ColumnDef& col, std::string_view text) {
  if (col.editmask.empty()) return true;
  // The mask's length is the digit limit: with "###", "42" and "" fit, "1234" and "4a" do not.
  return AllDigits(text) && text.size() <= col.editmask.size();
}

// A whole decimal number in 32 bits, nothing else around it but blanks.
bool ParseLong(std::string_view text, long& out) {
  std::string t(TrimView(text));
  if (t.empty()) return false;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // One optional sign, then 1 to 10 digits; the range test below still refuses 4294967295, which
  // has ten digits but exceeds 2147483647.
  if (i == t.size() || !AllDigits(std::string_view(t).substr(i)) || t.size() - i > 10) return false;
  long long v = std::strtoll(t.c_str(), nullptr, 10);
  if (v < -2147483648LL || v > 2147483647LL) return false;
  out = static_cast<long>(v);
  return true;
}

// A decimal number (digits with an optional point and sign), nothing else.
bool ParseNumber(std::string_view text, double& out) {
  std::string t(TrimView(text));
  if (t.empty()) return false;
  char* end = nullptr;
  out = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(out)) return false;
  // strtod must consume the whole trimmed text and give a finite value; the character test then
  // refuses forms strtod accepts, such as "1e3" or "inf", so " 12.5 " gives 12.5 and "1e3" fails.
  return std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'; });
}

const CellValue kNullCell{};

}  // namespace

Grid::Grid(Window& parent, std::string name, const LayoutLibrary& layouts)
    : Control(parent, std::move(name), ControlKind::Grid), layouts_(layouts) {
  dataobject.NotifyAlways();
}

void Grid::PropertyChanged(Prop id) {
  // The layout is reloaded before the base class reports the change, so observers of the property
  // already see the new layout; GridLayoutChanged comes last.
  if (id == Prop::DataObject) load_layout();
  Control::PropertyChanged(id);
  if (id == Prop::DataObject) notify([&](Observer& o) { o.GridLayoutChanged(*this); });
}

void Grid::load_layout() {
  layout_ = layouts_.find(dataobject.get());
  rows_.clear();
  row_ = 0;
  // Column 1 is current as soon as the layout has columns, even with no rows, so the first
  // insertrow lands on a real cell.
  column_ = layout_ != nullptr && !layout_->columns.empty() ? 1 : 0;
  edit_text_.clear();
  edit_dirty_ = false;
  sel_start_ = sel_length_ = 0;
  cursor_ = 0;
  color_ = layout_ != nullptr ? layout_->color : kButtonFaceColor;
  zoom_ = 100;
  orientation_ = 0;
}

long Grid::insertrow(long before) {
  // Only appending is supported, and a row needs a layout to know its width.
  if (before != 0 || layout_ == nullptr) return -1;
  rows_.emplace_back(layout_->columns.size());
  // The first row becomes current at once, with the edit box loaded from its cell.
  if (row_ == 0) {
    row_ = 1;
    load_edit();
  }
  notify([&](Observer& o) { o.GridRowsChanged(*this); });
  return rowcount();
}

const ColumnDef* Grid::resolve(const ColumnRef& column) const {
  if (layout_ == nullptr) return nullptr;
  // A ColumnRef built from a number leaves name default-constructed with null data, which picks
  // the number lookup; any name, even an empty one, goes to the name lookup.
  return column.name.data() != nullptr ? layout_->column(column.name) : layout_->column(column.number);
}

int Grid::store(long row, const ColumnDef* col, const CellValue& v) {
  if (col == nullptr || !valid_row(row)) return -1;
  if (v.state == CellValue::State::Number && col->type != ColumnType::Number) return -1;
  if (v.state == CellValue::State::Text) {
    if (col->type != ColumnType::Text) return -1;
    long bytes = GbkLength(v.text);
    // A negative GbkLength is refused like a text over the limit; for a limit of 4, "abcd" is
    // stored and "abcde" gives -1 with the cell unchanged.
    if (bytes < 0 || bytes > col->limit) return -1;
  }
  CellValue& c = rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col->number - 1)];
  // Writing the same value again tells no observer.
  if (!(c == v)) {
    c = v;
    notify([&](Observer& o) { o.GridCellChanged(*this, row, col->number); });
  }
  // Writing the current cell always reloads the edit box, even when the value did not change,
  // which drops unsaved typing there.
  if (row == row_ && col->number == column_) load_edit();
  return 1;
}

int Grid::set_number(long row, const ColumnRef& column, double value) {
  CellValue v;
  v.state = CellValue::State::Number;
  v.number = value;
  return store(row, resolve(column), v);
}

int Grid::setitem(long row, ColumnRef column, const std::string& value) {
  CellValue v;
  v.state = CellValue::State::Text;
  v.text = value;
  return store(row, resolve(column), v);
}

int Grid::setitem(long row, ColumnRef column, const NDouble& value) {
  return value.null ? store(row, resolve(column), CellValue{}) : set_number(row, column, value.value);
}

int Grid::setitem(long row, ColumnRef column, const NString& value) {
  return value.null ? store(row, resolve(column), CellValue{}) : setitem(row, column, value.value);
}

NDouble Grid::getitemnumber(long row, ColumnRef column) const {
  const ColumnDef* col = resolve(column);
  if (col == nullptr || !valid_row(row))
    throw RuntimeError(ErrorKind::CallFailed, "invalid grid row or column");
  if (col->type != ColumnType::Number) throw RuntimeError(ErrorKind::CallFailed, "not a number column");
  const CellValue& c = cell(row, col->number);
  if (c.state == CellValue::State::Null) return NDouble::Null();
  return NDouble(CheckOverflow(c.number));
}

NString Grid::getitemstring(long row, ColumnRef column) const {
  const ColumnDef* col = resolve(column);
  if (col == nullptr || !valid_row(row))
    throw RuntimeError(ErrorKind::CallFailed, "invalid grid row or column");
  if (col->type != ColumnType::Text) throw RuntimeError(ErrorKind::CallFailed, "not a text column");
  const CellValue& c = cell(row, col->number);
  if (c.state == CellValue::State::Null) return NString::Null();
  return NString(c.text);
}

const CellValue& Grid::cell(long row, int column) const {
  // Any address outside the rows or the first row's width gives the shared null cell; rows_[0] is
  // read only after valid_row has shown a row exists.
  if (!valid_row(row) || column < 1 || static_cast<std::size_t>(column) > rows_[0].size()) return kNullCell;
  return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

CellValue Grid::item(long row, int column) const { return cell(row, column); }

std::string Grid::displaytext(long row, int column) const {
  const CellValue& c = cell(row, column);
  switch (c.state) {
    case CellValue::State::Null:
      return {};
    case CellValue::State::Text:
      return c.text;
    case CellValue::State::Number: {
      const ColumnDef* col = layout_ != nullptr ? layout_->column(column) : nullptr;
      if (col != nullptr && col->format == "###") {
        // With "###", 2.6 shows as "3" and anything rounding to 0 shows blank; other formats print
        // the double as it is.
        long long n = std::llround(c.number);
        return n == 0 ? std::string() : String(n);
      }
      return String(c.number);
    }
  }
  return {};
}

long Grid::textcolor_of(long row, int column) const {
  const ColumnDef* col = layout_ != nullptr ? layout_->column(column) : nullptr;
  if (col != nullptr && col->colour_by_mark) {
    const CellValue& c = cell(row, column);
    if (c.state == CellValue::State::Text && c.text == "Ｘ") return 255;
    if (c.state == CellValue::State::Text && c.text == "√") return 32768;
  }
  return kWindowTextColor;
}

std::string Grid::getcolumnname() const {
  const ColumnDef* col = layout_ != nullptr ? layout_->column(column_) : nullptr;
  return col != nullptr ? col->name : std::string();
}

void Grid::load_edit() {
  const CellValue& c = cell(row_, column_);
  switch (c.state) {
    case CellValue::State::Null: edit_text_.clear(); break;
    case CellValue::State::Text: edit_text_ = c.text; break;
    case CellValue::State::Number: edit_text_ = String(c.number); break;
  }
  edit_dirty_ = false;
  sel_start_ = sel_length_ = 0;
  cursor_ = edit_text_.size();
  notify([&](Observer& o) { o.GridEditChanged(*this); });
}

int Grid::move_to(long row, int column) {
  if (!valid_row(row) || resolve(ColumnRef(column)) == nullptr) return -1;
  // Staying on the same cell fires nothing and leaves the edit box as it is.
  if (row == row_ && column == column_) return 1;
  // The old cell's edit text is stored first; a refused value does not stop the move, since
  // itemerror has already fired and the old cell's text was restored.
  accepttext();
  bool row_changed = row != row_;
  row_ = row;
  column_ = column;
  load_edit();
  notify([&](Observer& o) { o.GridCurrentChanged(*this); });
  if (row_changed) {
    EventArgs a;
    a.currentrow = row;
    triggerevent("rowfocuschanged", a);
  }
  EventArgs a;
  a.row = row;
  a.dwo = getcolumnname();
  triggerevent("itemfocuschanged", a);
  return 1;
}

// column_ is 0 only when the layout has no columns, and column 1 then fails the check in move_to.
int Grid::setrow(long row) { return move_to(row, column_ == 0 ? 1 : column_); }

int Grid::setcolumn(ColumnRef column) {
  const ColumnDef* col = resolve(column);
  if (col == nullptr) return -1;
  if (row_ == 0) {  // no rows yet: only remember the column
    column_ = col->number;
    return 1;
  }
  return move_to(row_, col->number);
}

int Grid::selecttext(long start, long length) {
  if (row_ == 0) return -1;
  long size = static_cast<long>(edit_text_.size());
  // A start outside 1..size+1 moves to the end, and the length is cut to what remains: for "123",
  // selecttext(2, 5) selects 2 bytes and puts the cursor at 3, while selecttext(0, 1) selects
  // nothing at 4.
  if (start < 1 || start > size + 1) start = size + 1;
  length = std::clamp(length, 0L, size - (start - 1));
  sel_start_ = start;
  sel_length_ = length;
  cursor_ = static_cast<std::size_t>(start - 1 + length);
  notify([&](Observer& o) { o.GridEditChanged(*this); });
  return static_cast<int>(length);
}

int Grid::accepttext() {
  if (row_ == 0 || !edit_dirty_) return 1;
  const ColumnDef* col = resolve(ColumnRef(column_));
  if (col == nullptr) return 1;
  CellValue v;
  bool ok = true;
  // Text columns check GBK length and edit mask; number columns store null for blank text and
  // otherwise need a plain decimal.
  if (col->type == ColumnType::Text) {
    v.state = CellValue::State::Text;
    v.text = edit_text_;
    long bytes = GbkLength(v.text);
    ok = bytes >= 0 && bytes <= col->limit && FitsMask(*col, v.text);
  } else if (TrimView(edit_text_).empty()) {
    v.state = CellValue::State::Null;
  } else {
    v.state = CellValue::State::Number;
    ok = ParseNumber(edit_text_, v.number);
  }
  if (ok) {
    edit_dirty_ = false;
    store(row_, col, v);
    return 1;
  }
  EventArgs a;
  a.row = row_;
  a.dwo = col->name;
  a.data = edit_text_;
  // The handler runs while the edit box still holds the refused text; load_edit then puts the
  // cell's value back.
  triggerevent("itemerror", a);
  load_edit();  // the value is refused: the edit box shows the cell again
  return -1;
}

std::string Grid::modify(std::string_view command) {
  std::size_t eq = command.find('=');
  if (eq == std::string_view::npos) return "Line 1 Column 1: incorrect syntax.";
  std::string key = Lower(TrimView(command.substr(0, eq)));
  long colour = 0;
  if (key != "datawindow.color") return "Line 1 Column 1: unknown attribute.";
  // Only the key before the first '=' is trimmed and lowercased; a bad value reports the 1-based
  // column just after '=', so "DataWindow.Color=abc" names column 18.
  if (!ParseLong(command.substr(eq + 1), colour)) return "Line 1 Column " + std::to_string(eq + 2) + ": incorrect syntax.";
  // The layout test follows the syntax checks, so a malformed command reports its syntax error
  // even without a layout.
  if (layout_ == nullptr) return "No layout.";
  if (color_ != colour) {
    color_ = colour;
    notify([&](Observer& o) { o.GridAttributeChanged(*this); });
  }
  return {};
}

std::string Grid::getattribute(std::string_view name) const {
  std::string key = Lower(name);
  if (layout_ != nullptr) {
    if (key == "datawindow.color") return String(static_cast<long long>(color_));
    if (key == "datawindow.zoom") return String(static_cast<long long>(zoom_));
    if (key == "datawindow.print.orientation") return String(static_cast<long long>(orientation_));
  }
  throw RuntimeError(ErrorKind::CallFailed, "unknown grid attribute " + std::string(name));
}

void Grid::setattribute(std::string_view name, const std::string& value) {
  std::string key = Lower(name);
  if (layout_ != nullptr) {
    double number = 0;
    // Zoom takes any decimal from 1 to 1000, orientation only a whole 0, 1 or 2, colour any 32-bit
    // whole number; each notifies even when the value is unchanged.
    if (key == "datawindow.zoom" && ParseNumber(value, number) && number >= 1 && number <= 1000) {
      zoom_ = static_cast<int>(ToLong(number));
      notify([&](Observer& o) { o.GridAttributeChanged(*this); });
      return;
    }
    long n = 0;
    if (key == "datawindow.print.orientation" && ParseLong(value, n) && n >= 0 && n <= 2) {
      orientation_ = static_cast<int>(n);
      notify([&](Observer& o) { o.GridAttributeChanged(*this); });
      return;
    }
    if (key == "datawindow.color" && ParseLong(value, n)) {
      color_ = n;
      notify([&](Observer& o) { o.GridAttributeChanged(*this); });
      return;
    }
  }
  // Any other name, an out-of-range value or no layout throws, with nothing changed.
  throw RuntimeError(ErrorKind::CallFailed, "cannot set grid attribute " + std::string(name) + " to " + value);
}

int Grid::print() { return parent().rt.printer().Print(*this); }

bool Grid::Editable(int column) const {
  const ColumnDef* col = layout_ != nullptr ? layout_->column(column) : nullptr;
  return col != nullptr && col->kind == CellKind::Answer;
}

long Grid::KeyDown(long key, unsigned long keyflags) {
  // A disabled or hidden grid ignores the key and fires no event.
  if (!enabled || !visible) return 0;
  EventArgs a;
  a.key = key;
  a.keyflags = keyflags;
  EventResult r = triggerevent("ue_keydown", a);
  if (r.value == 1) return 1;
  if (row_ == 0) return r.value;
  switch (key) {
    case kEnter:
    case kDown:
      if (row_ < rowcount()) move_to(row_ + 1, column_);
      break;
    case kUp:
      if (row_ > 1) move_to(row_ - 1, column_);
      break;
    case kTab:
      // Tab moves right within the row, then wraps to column 1 of the next row; on the last cell
      // of the last row it stays.
      if (layout_ != nullptr && static_cast<std::size_t>(column_) < layout_->columns.size())
        move_to(row_, column_ + 1);
      else if (row_ < rowcount())
        move_to(row_ + 1, 1);
      break;
    default:
      break;
  }
  return r.value;
}

void Grid::Type(std::string_view chars) {
  if (!enabled || row_ == 0 || !Editable(column_)) return;
  // Editable has already confirmed that the column exists, so resolve gives a column here.
  const ColumnDef& col = *resolve(ColumnRef(column_));
  for (char ch : chars) {
    std::string next = edit_text_;
    // A selection is replaced by the character; without one it is inserted at the cursor, clamped
    // to the text's end.
    std::size_t from = sel_length_ > 0 ? static_cast<std::size_t>(sel_start_ - 1) : std::min(cursor_, next.size());
    next.replace(from, static_cast<std::size_t>(sel_length_), 1, ch);
    // With mask "###", text "12" and the cursor at its end, typing "3a4" gives "123": 'a' fails
    // the digit test and '4' would make four digits.
    if (!FitsMask(col, next)) continue;  // the mask drops the character
    edit_text_ = std::move(next);
    cursor_ = from + 1;
    sel_start_ = sel_length_ = 0;
    edit_dirty_ = true;
  }
  // One notification follows the whole string, even when every character was dropped.
  notify([&](Observer& o) { o.GridEditChanged(*this); });
}

void Grid::SetEditText(std::string_view text) {
  if (!enabled || row_ == 0 || !Editable(column_)) return;
  // A text the mask refuses leaves the edit box untouched, with no notification.
  if (!FitsMask(*resolve(ColumnRef(column_)), text)) return;
  edit_text_ = std::string(text);
  cursor_ = edit_text_.size();
  sel_start_ = sel_length_ = 0;
  edit_dirty_ = true;
  notify([&](Observer& o) { o.GridEditChanged(*this); });
}

int Grid::ClickCell(long row, int column) {
  if (!enabled || !visible) return -1;
  return move_to(row, column);
}

}  // namespace rt
