#include "shell/math_main.h"

#include "shell/bindings.h"
#include "shell/math_main_table.h"

namespace math {

MathMain::MathMain(rt::Runtime& runtime, AppGlobals& app_globals)
    : rt::Window(runtime, "math_main"),
      globals(app_globals),
      type_buttons_{&rb_1, &rb_2, &rb_3,  &rb_4,  &rb_5,  &rb_6,  &rb_7,
                    &rb_8, &rb_9, &rb_10, &rb_11, &rb_12, &rb_13, &rb_14},
      range_boxes_{&cbx_1, &cbx_2, &cbx_3, &cbx_4, &cbx_5, &cbx_6},
      reward_pictures_{&p_1, &p_2, &p_3, &p_4, &p_5, &p_6},
      count_lists_{&ddlb_1, &ddlb_2, &ddlb_3} {
  on("create", [this] { math_main_create(*this); });
  on("destroy", [this] { math_main_destroy(*this); });
  on("resize", [this](const rt::EventArgs& a) { math_main_resize(*this, a); });
  // Declared user events do nothing until their generator binds them.
  for (std::string_view event : kGeneratorEvents) cb_1.on(event, [] {});

  bind_make_worksheet(*this);
  bind_generators(*this);
  bind_shell_commands(*this);
  bind_options(*this);
  bind_answer_checking(*this);
}

void math_main_create(MathMain& w) {
  ApplyWindowSpec(w, MathMainWindow());
  for (const ControlSpec& spec : MathMainControls()) ApplyControlSpec(w.get(spec.name), spec);
}

// The controls are members of the window and go with it.
void math_main_destroy(MathMain&) {}

// Controls keep the places that the screen scaling gave them.
void math_main_resize(MathMain&, const rt::EventArgs&) {}

}  // namespace math
