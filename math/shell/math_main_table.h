// The main window's design: the window's own look and its 47 controls in
// creation order, each with its class, caption, place, size, font, colours,
// initial state and tab position.
#pragma once

#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/window.h"

namespace math {

// The window's frame. The runtime's window has no properties for most of
// these; the front reads them from here.
struct WindowSpec {
  std::string title{};
  long width = 0, height = 0;  // layout units
  long backcolor = rt::kButtonFaceColor;
  bool titlebar = true, controlmenu = true, minbox = true, maxbox = false;
  bool resizable = false;  // fixed size, with a border
  bool centered = true;    // centred on the screen when opened
  std::string icon{};      // the runtime's stock icon name
};

// One control of the design. Fields left at their defaults take the design's
// defaults: "宋体" 10 pt normal, GB2312, variable pitch, system window text,
// the kind's own background, no border, enabled, visible, not checked, tab 0.
struct ControlSpec {
  std::string name{};
  rt::ControlKind kind = rt::ControlKind::StaticText;
  // Caption; for a picture its file; for the grid its layout (dataobject).
  std::string text{};
  std::vector<std::string> items{};  // drop-down lists
  long x = 0, y = 0, width = 0, height = 0;
  std::string facename = "宋体";
  int textsize = 10;   // points
  int weight = 400;    // 700 bold
  int charset = 134;   // 0 Western
  int fontfamily = 0;  // 2 sans-serif
  int fontpitch = 2;   // variable
  long textcolor = rt::kWindowTextColor;
  long backcolor = -1;  // -1: the kind's own default
  rt::BorderStyle border = rt::BorderStyle::None;
  rt::Alignment alignment = rt::Alignment::Left;
  bool enabled = true, visible = true, checked = false;
  int taborder = 0;
  bool ontop = false;
  bool displayonly = false;
  std::string pointer{};
  // Grid only: rows follow the scroll thumb while it is dragged; title text.
  bool livescroll = false;
  std::string titletext{};
};

const WindowSpec& MathMainWindow();
// The 47 controls in creation order: cb_7 first, rb_14 last.
const std::vector<ControlSpec>& MathMainControls();

// Gives the window the title, size and colour of its design.
void ApplyWindowSpec(rt::Window& window, const WindowSpec& spec);
// Gives the control the look and initial state of its design.
void ApplyControlSpec(rt::Control& control, const ControlSpec& spec);

}  // namespace math
