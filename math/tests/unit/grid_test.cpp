/*
 * Tests rt::Grid as it runs the worksheet layouts. They cover what each layout declares, how typed
 * stores and the length limit refuse values while keeping the cell, and how display text and mark
 * colours come out. They also cover switching layouts, which empties the grid and resets its
 * attributes, and keyboard editing through masks, selections, Enter and the key handler. Most
 * tests share GridTest, which shows dw_main with 13 rows. The parameterised tests build their own
 * runtime, window and grid. Rows and columns are numbered from 1, and insertrow(0) appends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/grid.h"
#include "runtime/scripted_ports.h"
#include "runtime/window.h"
#include "shell/layouts/worksheet_layouts.h"

namespace {

using rt::CellKind;

class GridTest : public ::testing::Test {
 protected:
  GridTest() {
    // The layout is set first: assigning dataobject empties the grid, as the switching test shows,
    // so rows inserted before it would be lost.
    dw_1.dataobject = "dw_main";
    for (int i = 0; i < 13; ++i) dw_1.insertrow(0);
  }
  rt::ScriptedRuntime s;
  rt::Window w{s.rt, "w"};
  // Members are built in declaration order, so the runtime and window exist before the grid that
  // is given the window.
  rt::Grid dw_1{w, "dw_1", math::WorksheetLayouts()};
};

// The column plan: which columns are answers and marks, and their names.
struct PlanCase {
  std::string layout;
  std::vector<int> answers;
  std::vector<std::string> answer_names;
};
class ColumnPlan : public ::testing::TestWithParam<PlanCase> {};
TEST_P(ColumnPlan, AnswerAndMarkColumns) {
  const rt::Layout& l = *math::WorksheetLayouts().find(GetParam().layout);
  ASSERT_EQ(l.columns.size(), 24u);
  std::vector<int> answers;
  std::vector<std::string> names;
  for (const rt::ColumnDef& c : l.columns) {
    if (c.kind == CellKind::Answer) {
      answers.push_back(c.number);
      names.push_back(c.name);
      // Each answer column must be followed by a mark column, looked up by number.
      EXPECT_EQ(l.column(c.number + 1)->kind, CellKind::Mark);
    }
    // The lookup by name must give back the very ColumnDef held in the list.
    EXPECT_EQ(l.column(c.name), &c);
  }
  EXPECT_EQ(answers, GetParam().answers);
  EXPECT_EQ(names, GetParam().answer_names);
}
// dw_main has answers every 6 columns, dw_lian every 8 and dw_all every 12. The names do not
// follow the numbers; for example, dw_all's column 11 is named c23.
INSTANTIATE_TEST_SUITE_P(Layouts, ColumnPlan,
                         ::testing::Values(PlanCase{"dw_main", {5, 11, 17, 23}, {"c15", "c25", "c35", "c45"}},
                                           PlanCase{"dw_lian", {7, 15, 23}, {"c17", "c27", "c37"}},
                                           PlanCase{"dw_all", {11, 23}, {"c23", "c37"}}));

TEST(Layouts, LabelsWidthsAndLook) {
  const rt::LayoutLibrary& lib = math::WorksheetLayouts();
  EXPECT_EQ(lib.find("dw_main")->width, 3337);
  EXPECT_EQ(lib.find("dw_lian")->width, 3301);
  EXPECT_EQ(lib.find("dw_all")->width, 3342);
  EXPECT_EQ(lib.find("dw_all")->column("c23")->label, "C25");
  EXPECT_EQ(lib.find("dw_lian")->column("c17")->label, "C21");
  EXPECT_EQ(lib.find("dw_all")->column("c15")->y, 4);
  // One column name has a different limit in each layout: c12 takes 5 in dw_all but 3 in dw_main.
  // That is why "÷（" fits only dw_all in GbkLimit.
  EXPECT_EQ(lib.find("dw_all")->column("c12")->limit, 5);
  EXPECT_EQ(lib.find("dw_main")->column("c12")->limit, 3);
  EXPECT_EQ(lib.find("dw_main")->column(24)->taborder, 240);
  EXPECT_EQ(lib.find("dw_x"), nullptr);
}

TEST_F(GridTest, TypedStoresRefuseTheWrongTypeAndKeepTheCell) {
  EXPECT_EQ(dw_1.setitem(1, "c11", 7), 1);
  EXPECT_EQ(dw_1.setitem(1, "c11", "7"), -1);  // text into a number cell
  EXPECT_EQ(dw_1.getitemnumber(1, 1).value, 7);
  EXPECT_EQ(dw_1.setitem(1, "c12", "＋"), 1);
  EXPECT_EQ(dw_1.setitem(1, "c12", 3), -1);  // number into a text cell
  EXPECT_EQ(dw_1.getitemstring(1, 2).value, "＋");
  EXPECT_EQ(dw_1.setitem(1, "c99", 1), -1);  // unknown column: refused
  EXPECT_EQ(dw_1.setitem(14, "c11", 1), -1);  // no such row
  // Row 0 is refused as well. A failed store returns -1, whereas reading a column of the wrong
  // type throws RuntimeError.
  EXPECT_EQ(dw_1.setitem(0, 1, 1), -1);
  EXPECT_THROW(dw_1.getitemnumber(1, 2), rt::RuntimeError);  // a text column
  EXPECT_THROW(dw_1.getitemstring(1, 25), rt::RuntimeError);
}

TEST_F(GridTest, ClearingPairLeavesZeroInNumberCellsAndEmptyTextElsewhere) {
  EXPECT_TRUE(dw_1.getitemnumber(2, 1).null);  // fresh rows hold no values
  EXPECT_TRUE(dw_1.getitemstring(2, 5).null);
  for (int col = 1; col <= 24; ++col) {
    // Each column gets both a number and text. The store of the wrong type is refused, so the cell
    // ends holding whichever store matched its column type.
    dw_1.setitem(2, col, 0);
    dw_1.setitem(2, col, "");
  }
  for (int col = 1; col <= 24; ++col) {
    rt::CellValue v = dw_1.item(2, col);
    bool number = dw_1.layout()->column(col)->type == rt::ColumnType::Number;
    EXPECT_EQ(v.state, number ? rt::CellValue::State::Number : rt::CellValue::State::Text) << col;
    EXPECT_EQ(dw_1.displaytext(2, col), "") << col;  // all show empty
  }
}

struct LimitCase {
  std::string layout;
  std::string column;
  std::string value;
  int result;
};
class GbkLimit : public ::testing::TestWithParam<LimitCase> {};
TEST_P(GbkLimit, TextLongerThanTheColumnIsRefused) {
  rt::ScriptedRuntime s;
  rt::Window w{s.rt, "w"};
  rt::Grid g{w, "dw_1", math::WorksheetLayouts()};
  g.dataobject = GetParam().layout;
  g.insertrow(0);
  // The cell is first set to empty text, so after a refusal the read-back gives "" rather than
  // null.
  g.setitem(1, GetParam().column, "");
  EXPECT_EQ(g.setitem(1, GetParam().column, GetParam().value), GetParam().result);
  EXPECT_EQ(g.getitemstring(1, GetParam().column).value, GetParam().result == 1 ? GetParam().value : "");
}
INSTANTIATE_TEST_SUITE_P(
    Cells, GbkLimit,
    ::testing::Values(LimitCase{"dw_main", "c12", "＋", 1}, LimitCase{"dw_main", "c12", "÷（", -1},
                      LimitCase{"dw_all", "c12", "÷（", 1}, LimitCase{"dw_all", "c12", "）×", 1},
                      LimitCase{"dw_main", "c16", "Ｘ", 1}, LimitCase{"dw_main", "c15", "1234", 1},
                      LimitCase{"dw_main", "c15", "12345", -1}, LimitCase{"dw_lian", "c18", "√√", -1}));

TEST_F(GridTest, DisplayFormatAndMarkColours) {
  // A zero in a number cell displays as empty, so a zeroed question cell looks blank.
  dw_1.setitem(1, "c11", 0);
  dw_1.setitem(1, "c13", 25);
  EXPECT_EQ(dw_1.displaytext(1, 1), "");
  EXPECT_EQ(dw_1.displaytext(1, 3), "25");
  dw_1.setitem(1, "c16", "Ｘ");
  dw_1.setitem(1, "c26", "√");
  // A "Ｘ" mark shows in colour 255 and a "√" mark in 32768. An empty mark cell and any non-mark
  // cell use the window text colour.
  EXPECT_EQ(dw_1.textcolor_of(1, 6), 255);
  EXPECT_EQ(dw_1.textcolor_of(1, 12), 32768);
  EXPECT_EQ(dw_1.textcolor_of(1, 18), rt::kWindowTextColor);  // empty mark
  EXPECT_EQ(dw_1.textcolor_of(1, 2), rt::kWindowTextColor);
}

TEST_F(GridTest, SwitchingLayoutEmptiesTheGridAndResetsItsAttributes) {
  EXPECT_EQ(dw_1.modify("DataWindow.Color = 255"), "");
  dw_1.setattribute("datawindow.zoom", "150");
  EXPECT_EQ(dw_1.getattribute("datawindow.color"), "255");
  dw_1.dataobject = "dw_main";  // the same name loads it again
  EXPECT_EQ(dw_1.rowcount(), 0);
  // Reloading the layout resets the colour and zoom set above to their defaults.
  EXPECT_EQ(dw_1.color(), rt::kButtonFaceColor);
  EXPECT_EQ(dw_1.zoom(), 100);
  dw_1.dataobject = "dw_lian";
  EXPECT_EQ(dw_1.insertrow(0), 1);
  EXPECT_EQ(dw_1.setitem(1, "c38", "√"), 1);
  EXPECT_EQ(dw_1.insertrow(3), -1);  // only appending
}

struct ModifyCase {
  std::string command;
  bool ok;
};
class Modify : public ::testing::TestWithParam<ModifyCase> {};
TEST_P(Modify, ColourCommand) {
  rt::ScriptedRuntime s;
  rt::Window w{s.rt, "w"};
  rt::Grid g{w, "dw_1", math::WorksheetLayouts()};
  g.dataobject = "dw_main";
  std::string r = g.modify(GetParam().command);
  // modify returns "" on success and error text otherwise; only a well-formed colour command
  // changes the colour.
  EXPECT_EQ(r.empty(), GetParam().ok) << r;
  EXPECT_EQ(g.color(), GetParam().ok ? 16777215 : rt::kButtonFaceColor);
}
// Keyword case and the spaces around "=" don't matter. An empty value, trailing letters, a
// misspelt property, a missing "=", an empty command and 99999999999 are all refused, and each
// leaves the default colour.
INSTANTIATE_TEST_SUITE_P(Commands, Modify,
                         ::testing::Values(ModifyCase{"DataWindow.Color = 16777215", true},
                                           ModifyCase{"datawindow.color=16777215", true},
                                           ModifyCase{"DataWindow.Color = ", false},
                                           ModifyCase{"DataWindow.Color = 12abc", false},
                                           ModifyCase{"DataWindow.Colour = 16777215", false},
                                           ModifyCase{"DataWindow.Color 16777215", false},
                                           ModifyCase{"DataWindow.Color = 99999999999", false},
                                           ModifyCase{"", false}));

TEST_F(GridTest, AttributesAndPrint) {
  dw_1.setattribute("datawindow.print.orientation", "1");
  EXPECT_EQ(dw_1.print(), 1);
  EXPECT_EQ(s.ports.printer.last_orientation, 1);
  // A non-numeric orientation and an unknown attribute name both throw instead of returning an
  // error code.
  EXPECT_THROW(dw_1.setattribute("datawindow.print.orientation", "x"), rt::RuntimeError);
  EXPECT_THROW(dw_1.getattribute("datawindow.nothing"), rt::RuntimeError);
  EXPECT_EQ(rt::Long(dw_1.getattribute("datawindow.color")), rt::kButtonFaceColor);
}

TEST_F(GridTest, AnswerMaskKeepsThreeDigits) {
  dw_1.enabled = true;
  dw_1.setcolumn("c15");
  // The answer column's mask takes digits only, at most three: the fourth digit and, below, the
  // letter are dropped as they are typed.
  dw_1.Type("1234");
  EXPECT_EQ(dw_1.gettext(), "123");
  dw_1.Type("a");
  EXPECT_EQ(dw_1.gettext(), "123");
  // accepttext moves the edit text into the cell and returns 1.
  EXPECT_EQ(dw_1.accepttext(), 1);
  EXPECT_EQ(dw_1.getitemstring(1, 5).value, "123");
  dw_1.setcolumn("c11");  // question cells take no typing
  dw_1.Type("5");
  EXPECT_TRUE(dw_1.getitemnumber(1, 1).null);
}

TEST_F(GridTest, TypingReplacesTheSelection) {
  dw_1.enabled = true;
  dw_1.setitem(1, "c15", "42");
  dw_1.setcolumn("c15");
  // selecttext(1, 2) selects both digits and returns the selected length, so the typed "7"
  // replaces them.
  EXPECT_EQ(dw_1.selecttext(1, 2), 2);
  dw_1.Type("7");
  EXPECT_EQ(dw_1.gettext(), "7");
  EXPECT_EQ(dw_1.selecttext(1, 0), 0);
}

TEST_F(GridTest, EnterMovesDownAndStoresTheTypedAnswerFirst) {
  std::vector<std::string> events;
  dw_1.on("rowfocuschanged", [&](const rt::EventArgs& a) { events.push_back("row" + std::to_string(a.currentrow)); });
  dw_1.on("itemfocuschanged", [&](const rt::EventArgs& a) { events.push_back(a.dwo); });
  dw_1.enabled = true;
  dw_1.setcolumn("c25");
  dw_1.Type("9");
  // Enter stores the typed "9" before moving. It keeps column 11, which is c25 in dw_main, and
  // goes to the next row.
  dw_1.KeyDown(rt::Grid::kEnter);
  EXPECT_EQ(dw_1.getrow(), 2);
  EXPECT_EQ(dw_1.getcolumn(), 11);
  EXPECT_EQ(dw_1.getitemstring(1, "c25").value, "9");
  // setcolumn fires itemfocuschanged once. Enter then fires rowfocuschanged, followed by
  // itemfocuschanged for the same column.
  EXPECT_EQ(events, (std::vector<std::string>{"c25", "row2", "c25"}));
  dw_1.setrow(13);
  dw_1.KeyDown(rt::Grid::kEnter);  // nothing below the last row
  EXPECT_EQ(dw_1.getrow(), 13);
}

TEST_F(GridTest, KeyHandledByTheHandlerIsNotHandledAgain) {
  dw_1.enabled = true;
  // When the handler returns a value, the grid skips its own Enter handling, and KeyDown passes
  // that value back. Returning nullopt leaves the default handling.
  dw_1.on("ue_keydown", [&](const rt::EventArgs& a) -> std::optional<long> {
    if (a.key != rt::Grid::kEnter) return std::nullopt;
    dw_1.setrow(1);
    dw_1.setcolumn("c25");
    return 1;
  });
  dw_1.setrow(13);
  EXPECT_EQ(dw_1.KeyDown(rt::Grid::kEnter), 1);
  EXPECT_EQ(dw_1.getrow(), 1);
  EXPECT_EQ(dw_1.getcolumnname(), "c25");
  dw_1.enabled = false;  // a disabled grid takes no keys
  EXPECT_EQ(dw_1.KeyDown(rt::Grid::kEnter), 0);
  EXPECT_EQ(dw_1.getrow(), 1);
}

// A one-column layout whose editable number cell has no mask, so typed text
// can be something the cell cannot hold.
struct LooseLayout : rt::LayoutLibrary {
  rt::Layout layout;
  LooseLayout() {
    layout.name = "loose";
    rt::ColumnDef c;
    c.name = "n1";
    c.number = 1;
    c.kind = CellKind::Answer;
    c.type = rt::ColumnType::Number;
    layout.columns.push_back(c);
  }
  // Only "loose" is known; any other name gives nullptr.
  const rt::Layout* find(std::string_view name) const override { return name == "loose" ? &layout : nullptr; }
};

TEST(GridEdit, ItemErrorRefusesTextThatCannotBeStored) {
  rt::ScriptedRuntime s;
  rt::Window w{s.rt, "w"};
  LooseLayout loose;
  rt::Grid g{w, "dw_1", loose};
  g.dataobject = "loose";
  g.insertrow(0);
  g.insertrow(0);
  g.setitem(1, "n1", 5);
  std::string refused;
  g.on("itemerror", [&](const rt::EventArgs& a) -> long { refused = a.data; return 1; });
  g.enabled = true;
  g.SetEditText("1x");
  // The text "1x" cannot be stored in a number cell, so accepttext returns -1 and raises itemerror
  // with the refused text.
  EXPECT_EQ(g.accepttext(), -1);
  EXPECT_EQ(refused, "1x");
  EXPECT_EQ(g.getitemnumber(1, 1).value, 5);  // the cell keeps its value
  EXPECT_EQ(g.gettext(), "5");
  g.SetEditText("12");
  g.KeyDown(rt::Grid::kEnter);  // leaving the cell stores the typed number
  EXPECT_EQ(g.getitemnumber(1, 1).value, 12);
  // Enter stores 12 and then moves down, which works because a second row was inserted.
  EXPECT_EQ(g.getrow(), 2);
}

TEST_F(GridTest, FailedRowOrColumnMovesNothing) {
  EXPECT_EQ(dw_1.setrow(14), -1);
  EXPECT_EQ(dw_1.setcolumn("c99"), -1);
  // Both failures leave the current cell at its start, row 1, column 1.
  EXPECT_EQ(dw_1.getrow(), 1);
  EXPECT_EQ(dw_1.getcolumn(), 1);
}

}  // namespace
