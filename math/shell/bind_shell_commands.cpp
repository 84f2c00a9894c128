#include "shell/bindings.h"

namespace math {

// Nothing yet: the shell's window events and commands attach here.
void bind_shell_commands(MathMain&) {}

}  // namespace math
