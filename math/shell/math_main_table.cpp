/*
 * Holds the main window's design as data and applies it. MakeControls lists the 47 controls in
 * creation order. Small builders cover the repeated kinds (count lists, type buttons, range boxes,
 * flowers and frames), so each entry differs only by name, caption and place. MathMainWindow and
 * MathMainControls build their tables on first call. The create event gives the window spec to
 * ApplyWindowSpec and each control spec to ApplyControlSpec, finding the control by name.
 */
#include "shell/math_main_table.h"

#include "runtime/grid.h"

namespace math {

namespace {

using K = rt::ControlKind;
using B = rt::BorderStyle;
// The weight used for bold; ControlSpec's default of 400 is normal.
constexpr int kBold = 700;
constexpr long kTeal = 8421376;  // (0,128,128)
// st_1, shl_9 and sle_3 share one alignment other than the default left.
constexpr rt::Alignment kSharedAlignment = rt::Alignment::Center;

// The design reads as a table: one control to a statement.
// clang-format off
ControlSpec CountList(const char* name, std::vector<std::string> items) {
  // All three count lists share one place, size and tab position; the open event hides ddlb_2 and
  // ddlb_3, so only one shows at a time. Items run from the largest count down.
  return {.name = name, .kind = K::DropDownList, .items = std::move(items),
          .x = 2313, .y = 1472, .width = 210, .height = 300,
          .textsize = 8, .weight = kBold, .border = B::Lowered, .taborder = 20};
}

// Type buttons share a height of 64 and the design's default font; only place, width and caption
// vary.
ControlSpec TypeButton(const char* name, const char* caption, long x, long y, long width) {
  return {.name = name, .kind = K::RadioButton, .text = caption, .x = x, .y = y, .width = width, .height = 64};
}

// The range boxes stand in one column at x 1330, stacked by y in steps of 76: 1516, 1592, ...
// 1896.
ControlSpec RangeBox(const char* name, const char* caption, long y, long width) {
  return {.name = name, .kind = K::CheckBox, .text = caption, .x = 1330, .y = y, .width = width, .height = 64};
}

// The file goes in text, which ApplyControlSpec routes to the picture's name; each flower starts
// hidden and on top.
ControlSpec Flower(const char* name, long x, long y) {
  return {.name = name, .kind = K::Picture, .text = "flower.GIF", .x = x, .y = y, .width = 96, .height = 128,
          .visible = false, .ontop = true};
}

// A disabled, empty edit drawn as a frame behind a group of controls.
ControlSpec Frame(const char* name, long x, long y, long width, long height, int textsize, int taborder) {
  // Disabled so it takes no input, yet it still carries the tab position the caller gives.
  return {.name = name, .kind = K::SingleLineEdit, .x = x, .y = y, .width = width, .height = height,
          .textsize = textsize, .border = B::Lowered, .enabled = false, .taborder = taborder};
}

// Each name must be a control of the window, since the create event looks it up with get(name);
// the list keeps creation order, cb_7 first and rb_14 last.
std::vector<ControlSpec> MakeControls() {
  std::vector<ControlSpec> c;
  c.push_back({.name = "cb_7", .kind = K::CommandButton, .text = "&T 提示",
               .x = 2318, .y = 1840, .width = 233, .height = 128, .taborder = 60});
  // Each list's top count is the layout's questions a row times 13 rows: dw_all 2×13 = 26, dw_lian
  // 3×13 = 39, dw_main 4×13 = 52.
  c.push_back(CountList("ddlb_3", {"26", "13"}));
  c.push_back(CountList("ddlb_2", {"39", "26", "13"}));
  c.push_back(CountList("ddlb_1", {"52", "39", "26", "13"}));
  c.push_back({.name = "st_1", .kind = K::StaticText, .text = "题量:", .x = 2130, .y = 1484, .width = 192, .height = 56,
               .textsize = 9, .weight = kBold, .textcolor = kTeal, .alignment = kSharedAlignment});
  c.push_back({.name = "cbx_7", .kind = K::CheckBox, .text = "声音", .x = 1838, .y = 1472, .width = 247, .height = 72,
               .textsize = 9, .weight = kBold, .textcolor = kTeal, .checked = true});
  c.push_back(Frame("sle_6", 681, 1864, 562, 112, 10, 90));
  c.push_back(TypeButton("rb_13", "×÷混和", 320, 1884, 370));
  c.push_back(TypeButton("rb_12", "连÷", 64, 1884, 256));
  c.push_back(TypeButton("rb_11", "连×", 978, 1784, 256));
  c.push_back({.name = "cb_6", .kind = K::CommandButton, .text = "?", .x = 2949, .y = 1840, .width = 151, .height = 128,
               .textsize = 16, .taborder = 80});
  // Arial with charset 0 and family 2 overrides the 宋体, GB2312 default; the pointer is a stock
  // cursor name of the runtime.
  c.push_back({.name = "shl_9", .kind = K::StaticHyperlink, .text = "Change BackColor",
               .x = 2629, .y = 1472, .width = 773, .height = 64,
               .facename = "Arial", .textsize = 8, .weight = kBold, .charset = 0, .fontfamily = 2,
               .textcolor = 255, .border = B::Raised, .alignment = kSharedAlignment, .pointer = "HyperLink!"});
  c.push_back(TypeButton("rb_10", "＋－混和", 576, 1784, 402));
  c.push_back(TypeButton("rb_9", "连－", 320, 1784, 256));
  c.push_back(TypeButton("rb_8", "连＋", 64, 1784, 256));
  // Static text despite its sle_ name, with no caption at first.
  c.push_back({.name = "sle_3", .kind = K::StaticText, .x = 1838, .y = 1556, .width = 1568, .height = 92,
               .textsize = 12, .weight = kBold, .textcolor = 32768, .backcolor = 12639424,
               .border = B::Lowered, .alignment = kSharedAlignment});
  // The pig starts hidden and, unlike the flowers, is not set on top.
  c.push_back({.name = "p_6", .kind = K::Picture, .text = "pig.GIF", .x = 1847, .y = 1664, .width = 411, .height = 300,
               .visible = false});
  c.push_back({.name = "cb_4", .kind = K::CommandButton, .text = "&X 退出",
               .x = 3118, .y = 1840, .width = 279, .height = 128, .taborder = 80});
  c.push_back(RangeBox("cbx_6", "1000以内", 1896, 402));
  c.push_back(RangeBox("cbx_5", "100以内", 1820, 366));
  c.push_back(RangeBox("cbx_4", "50以内", 1744, 366));
  c.push_back(RangeBox("cbx_3", "30以内", 1668, 366));
  c.push_back(RangeBox("cbx_2", "20以内", 1592, 366));
  // back() is cbx_2, just pushed, so 20以内 is the range box checked at start.
  c.back().checked = true;
  c.push_back(RangeBox("cbx_1", "10以内", 1516, 366));
  c.push_back(TypeButton("rb_7", "＋－×÷混出", 393, 1684, 466));
  c.push_back(TypeButton("rb_6", "×÷乘除混出", 754, 1604, 466));
  c.push_back(TypeButton("rb_5", "＋－加减混出", 754, 1520, 466));
  // back() is rb_5, so ＋－加减混出 is the type chosen at start.
  c.back().checked = true;
  c.push_back(TypeButton("rb_4", "÷除法", 393, 1604, 293));
  c.push_back(TypeButton("rb_3", "×乘法", 64, 1604, 293));
  c.push_back(TypeButton("rb_2", "－减法", 393, 1520, 293));
  c.push_back(TypeButton("rb_1", "＋加法", 64, 1520, 293));
  c.push_back({.name = "cb_5", .kind = K::CommandButton, .text = "&P 打印",
               .x = 2569, .y = 1840, .width = 361, .height = 128, .taborder = 70});
  c.push_back(Frame("sle_2", 1294, 1488, 494, 488, 12, 20));
  // Start is the only command button that begins disabled.
  c.push_back({.name = "cb_3", .kind = K::CommandButton, .text = "&W 开 始",
               .x = 2693, .y = 1680, .width = 329, .height = 128, .enabled = false, .taborder = 50});
  c.push_back({.name = "cb_2", .kind = K::CommandButton, .text = "&J 交 卷",
               .x = 3067, .y = 1680, .width = 329, .height = 128, .taborder = 60});
  c.push_back({.name = "cb_1", .kind = K::CommandButton, .text = "&C 出 题",
               .x = 2318, .y = 1680, .width = 329, .height = 128, .taborder = 30});
  // Frames the reward area: p_6 and all five flowers lie inside its 430 by 316 box at 1838,1660.
  c.push_back({.name = "sle_4", .kind = K::SingleLineEdit, .x = 1838, .y = 1660, .width = 430, .height = 316,
               .facename = "Arial", .textsize = 12, .charset = 0, .fontfamily = 2, .backcolor = kTeal,
               .border = B::Lowered, .enabled = false, .taborder = 90});
  c.push_back(Flower("p_5", 2007, 1748));
  c.push_back(Flower("p_4", 2144, 1820));
  c.push_back(Flower("p_3", 1865, 1820));
  c.push_back(Flower("p_2", 2144, 1680));
  c.push_back(Flower("p_1", 1865, 1680));
  c.push_back(Frame("sle_5", 37, 1752, 1207, 224, 12, 100));
  c.push_back(Frame("sle_1", 37, 1488, 1207, 488, 12, 40));
  // text carries the initial layout dw_main, which ApplyControlSpec puts in dataobject. The grid
  // starts disabled, and mle_1 covers exactly the same rectangle.
  c.push_back({.name = "dw_1", .kind = K::Grid, .text = "dw_main", .x = 37, .y = 32, .width = 3369, .height = 1408,
               .border = B::Lowered, .enabled = false, .taborder = 10, .ontop = true,
               .livescroll = true, .titletext = "none"});
  // A selection stays shown when the overlay loses focus: the front's default.
  c.push_back({.name = "mle_1", .kind = K::MultiLineEdit, .x = 37, .y = 32, .width = 3369, .height = 1408,
               .weight = kBold, .textcolor = 16777215, .backcolor = kTeal, .border = B::Lowered,
               .visible = false, .ontop = true, .displayonly = true});
  // Pushed last and set on top, beside rb_13 on the row at y 1884.
  c.push_back({.name = "rb_14", .kind = K::RadioButton, .text = "＋－×÷混和()",
               .x = 722, .y = 1884, .width = 517, .height = 64, .ontop = true});
  return c;
}
// clang-format on

}  // namespace

// Fields not named keep WindowSpec's defaults: button-face background, fixed size, centred on the
// screen.
const WindowSpec& MathMainWindow() {
  static const WindowSpec window{
      .title = "Numbrel    V3.3", .width = 3470, .height = 2100, .icon = "AppIcon!"};
  return window;
}

const std::vector<ControlSpec>& MathMainControls() {
  // Built on the first call and shared by every later caller.
  static const std::vector<ControlSpec> controls = MakeControls();
  return controls;
}

// Only title, size and background reach the window; icon, boxes and centring stay in the spec.
void ApplyWindowSpec(rt::Window& window, const WindowSpec& spec) {
  window.title = spec.title;
  window.width = spec.width;
  window.height = spec.height;
  window.backcolor = spec.backcolor;
}

void ApplyControlSpec(rt::Control& control, const ControlSpec& spec) {
  // text goes to a property chosen by kind: a picture's file, the grid's layout together with its
  // live scroll and title, or else the caption. The cast relies on a Grid spec naming an rt::Grid,
  // as dw_1 is.
  if (spec.kind == rt::ControlKind::Picture) {
    control.picturename = spec.text;
  } else if (spec.kind == rt::ControlKind::Grid) {
    auto& grid = static_cast<rt::Grid&>(control);
    grid.dataobject = spec.text;
    grid.livescroll = spec.livescroll;
    grid.titletext = spec.titletext;
  } else {
    control.text = spec.text;
  }
  // Copied for every kind, so controls other than drop-down lists get an empty list.
  control.items = spec.items;
  control.x = spec.x;
  control.y = spec.y;
  control.width = spec.width;
  control.height = spec.height;
  control.facename = spec.facename;
  control.textsize = spec.textsize;
  control.weight = spec.weight;
  control.charset = spec.charset;
  control.fontfamily = spec.fontfamily;
  control.fontpitch = spec.fontpitch;
  control.textcolor = spec.textcolor;
  // -1 leaves the background the runtime gave the control's kind; any other value, 0 included, is
  // applied.
  if (spec.backcolor != -1) control.backcolor = spec.backcolor;
  control.border = spec.border;
  control.alignment = spec.alignment;
  control.enabled = spec.enabled;
  control.visible = spec.visible;
  control.checked = spec.checked;
  control.taborder = spec.taborder;
  control.ontop = spec.ontop;
  control.displayonly = spec.displayonly;
  control.pointer = spec.pointer;
}

}  // namespace math
