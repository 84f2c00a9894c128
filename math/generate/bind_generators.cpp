#include "generate/chained_add_subtract.h"
#include "generate/chained_multiply_divide.h"
#include "generate/mixed_generators.h"
#include "generate/pattern_generator.h"
#include "shell/bindings.h"

namespace math {

// cb_1's user events of question types 5 to 14; the make-worksheet command
// fires the one of the chosen type.
void bind_generators(MathMain& w) {
  w.cb_1.on("jjhh", [&w] { cb_1_jjhh(w); });
  w.cb_1.on("cchh", [&w] { cb_1_cchh(w); });
  w.cb_1.on("jjcchh", [&w] { cb_1_jjcchh(w); });
  w.cb_1.on("lianjia", [&w] { cb_1_lianjia(w); });
  w.cb_1.on("lianjian", [&w] { cb_1_lianjian(w); });
  w.cb_1.on("lianjiajian", [&w] { cb_1_lianjiajian(w); });
  w.cb_1.on("liancheng", [&w] { cb_1_liancheng(w); });
  w.cb_1.on("lianchu", [&w] { cb_1_lianchu(w); });
  w.cb_1.on("lianchengchu", [&w] { cb_1_lianchengchu(w); });
  w.cb_1.on("lianjjcc", [&w] { cb_1_lianjjcc(w); });
}

}  // namespace math
