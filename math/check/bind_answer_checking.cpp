#include "shell/bindings.h"

namespace math {

// Nothing yet: the hand-in and hint commands attach here.
void bind_answer_checking(MathMain&) {}

}  // namespace math
