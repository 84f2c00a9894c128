// The main window math_main: its 47 controls, in creation order, and the
// window state every command works on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/control.h"
#include "runtime/grid.h"
#include "runtime/values.h"
#include "runtime/window.h"
#include "shell/app_globals.h"
#include "shell/layouts/worksheet_layouts.h"

namespace math {

// The user events of cb_1, one for each generated question type 5 to 14 in
// that order; the make-worksheet command fires the one of the chosen type.
inline constexpr std::array<std::string_view, 10> kGeneratorEvents = {
    "jjhh",        "cchh",      "jjcchh",  "lianjia",      "lianjian",
    "lianjiajian", "liancheng", "lianchu", "lianchengchu", "lianjjcc"};

class MathMain : public rt::Window {
 public:
  // Builds the 47 controls (they join control[] in this order) and binds
  // every handler of the window and its controls. The controls get their
  // design's look and initial state when the create event runs (rt.Open).
  MathMain(rt::Runtime& runtime, AppGlobals& globals);

  AppGlobals& globals;  // the application's globals (screen scale, pop-up)

  // Instance variables; each starts at its type's zero value.
  rt::Time it_begin;           // the current test was started
  rt::Time it_over;            // the last hint or hand-in request
  std::int32_t il_second = 0;  // seconds from it_begin to it_over
  std::int32_t il_color = 0;   // grid colour as found when the window opened
  std::int16_t il_enter = 0;   // arming count of Enter on the last answer cell
  std::int16_t il_number = 0;  // question count: 13, 26, 39 or 52
  std::string is_sound;        // sound flag as read from the settings file

  // The controls, in creation order (the order of control[]).
  rt::Control cb_7{*this, "cb_7", rt::ControlKind::CommandButton};     // hint
  rt::Control ddlb_3{*this, "ddlb_3", rt::ControlKind::DropDownList};  // counts of dw_all
  rt::Control ddlb_2{*this, "ddlb_2", rt::ControlKind::DropDownList};  // counts of dw_lian
  rt::Control ddlb_1{*this, "ddlb_1", rt::ControlKind::DropDownList};  // counts of dw_main
  rt::Control st_1{*this, "st_1", rt::ControlKind::StaticText};
  rt::Control cbx_7{*this, "cbx_7", rt::ControlKind::CheckBox};        // sound switch
  rt::Control sle_6{*this, "sle_6", rt::ControlKind::SingleLineEdit};  // frame
  rt::Control rb_13{*this, "rb_13", rt::ControlKind::RadioButton};
  rt::Control rb_12{*this, "rb_12", rt::ControlKind::RadioButton};
  rt::Control rb_11{*this, "rb_11", rt::ControlKind::RadioButton};
  rt::Control cb_6{*this, "cb_6", rt::ControlKind::CommandButton};      // help toggle
  rt::Control shl_9{*this, "shl_9", rt::ControlKind::StaticHyperlink};  // colour command
  rt::Control rb_10{*this, "rb_10", rt::ControlKind::RadioButton};
  rt::Control rb_9{*this, "rb_9", rt::ControlKind::RadioButton};
  rt::Control rb_8{*this, "rb_8", rt::ControlKind::RadioButton};
  rt::Control sle_3{*this, "sle_3", rt::ControlKind::StaticText};   // status line
  rt::Control p_6{*this, "p_6", rt::ControlKind::Picture};          // pig
  rt::Control cb_4{*this, "cb_4", rt::ControlKind::CommandButton};  // exit
  rt::Control cbx_6{*this, "cbx_6", rt::ControlKind::CheckBox};
  rt::Control cbx_5{*this, "cbx_5", rt::ControlKind::CheckBox};
  rt::Control cbx_4{*this, "cbx_4", rt::ControlKind::CheckBox};
  rt::Control cbx_3{*this, "cbx_3", rt::ControlKind::CheckBox};
  rt::Control cbx_2{*this, "cbx_2", rt::ControlKind::CheckBox};
  rt::Control cbx_1{*this, "cbx_1", rt::ControlKind::CheckBox};
  rt::Control rb_7{*this, "rb_7", rt::ControlKind::RadioButton};
  rt::Control rb_6{*this, "rb_6", rt::ControlKind::RadioButton};
  rt::Control rb_5{*this, "rb_5", rt::ControlKind::RadioButton};
  rt::Control rb_4{*this, "rb_4", rt::ControlKind::RadioButton};
  rt::Control rb_3{*this, "rb_3", rt::ControlKind::RadioButton};
  rt::Control rb_2{*this, "rb_2", rt::ControlKind::RadioButton};
  rt::Control rb_1{*this, "rb_1", rt::ControlKind::RadioButton};
  rt::Control cb_5{*this, "cb_5", rt::ControlKind::CommandButton};     // print
  rt::Control sle_2{*this, "sle_2", rt::ControlKind::SingleLineEdit};  // frame
  rt::Control cb_3{*this, "cb_3", rt::ControlKind::CommandButton};     // start
  rt::Control cb_2{*this, "cb_2", rt::ControlKind::CommandButton};     // hand-in
  rt::Control cb_1{*this, "cb_1", rt::ControlKind::CommandButton};     // make worksheet
  rt::Control sle_4{*this, "sle_4", rt::ControlKind::SingleLineEdit};  // frame
  rt::Control p_5{*this, "p_5", rt::ControlKind::Picture};             // flowers
  rt::Control p_4{*this, "p_4", rt::ControlKind::Picture};
  rt::Control p_3{*this, "p_3", rt::ControlKind::Picture};
  rt::Control p_2{*this, "p_2", rt::ControlKind::Picture};
  rt::Control p_1{*this, "p_1", rt::ControlKind::Picture};
  rt::Control sle_5{*this, "sle_5", rt::ControlKind::SingleLineEdit};  // frame
  rt::Control sle_1{*this, "sle_1", rt::ControlKind::SingleLineEdit};  // frame
  rt::Grid dw_1{*this, "dw_1", WorksheetLayouts()};                    // worksheet grid
  rt::Control mle_1{*this, "mle_1", rt::ControlKind::MultiLineEdit};   // help overlay
  rt::Control rb_14{*this, "rb_14", rt::ControlKind::RadioButton};

  // The k-th question-type button rb_k (1..14), number-range box cbx_k
  // (1..6), reward picture p_k (1..6) and question-count list ddlb_k (1..3).
  rt::Control& type_button(int k) const { return *type_buttons_.at(k - 1); }
  rt::Control& range_box(int k) const { return *range_boxes_.at(k - 1); }
  rt::Control& reward_picture(int k) const { return *reward_pictures_.at(k - 1); }
  rt::Control& count_list(int k) const { return *count_lists_.at(k - 1); }

 private:
  std::array<rt::Control*, 14> type_buttons_;
  std::array<rt::Control*, 6> range_boxes_;
  std::array<rt::Control*, 6> reward_pictures_;
  std::array<rt::Control*, 3> count_lists_;
};

// The window's own events.
void math_main_create(MathMain& w);
void math_main_destroy(MathMain& w);
void math_main_resize(MathMain& w, const rt::EventArgs& args);

}  // namespace math
