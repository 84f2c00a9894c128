#include "shell/bindings.h"

namespace math {

// Nothing yet: the option controls' handlers attach here.
void bind_options(MathMain&) {}

}  // namespace math
