/*
 * Routes clicks on cb_2 and cb_7 to the hand-in and hint commands.
 */
#include "check/hand_in.h"
#include "check/hint.h"
#include "shell/bindings.h"

namespace math {

void bind_answer_checking(MathMain& w) {
  w.cb_2.on("clicked", [&w] { cb_2_clicked(w); });
  w.cb_7.on("clicked", [&w] { cb_7_clicked(w); });
}

}  // namespace math
