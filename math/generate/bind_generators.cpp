#include "shell/bindings.h"

namespace math {

// Nothing yet: the generators of question types 5 to 14 attach to cb_1's user events here.
void bind_generators(MathMain&) {}

}  // namespace math
