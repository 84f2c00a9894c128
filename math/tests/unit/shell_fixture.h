// The main window on scripted ports, opened (create and open events run).
#pragma once

#include <gtest/gtest.h>

#include "runtime/scripted_ports.h"
#include "shell/math_main.h"
#include "shell/settings_file.h"

namespace math {

class ShellTest : public ::testing::Test {
 protected:
  // The front's frame: 35 units across, 124 down (title bar included).
  void Open() {
    w.workspacewidth = 3470 - 35;
    w.workspaceheight = 2100 - 124;
    ASSERT_EQ(s.rt.Open(w), 1);
  }
  std::map<std::string, std::string>& files() { return s.ports.files.files; }

  rt::ScriptedRuntime s;
  AppGlobals globals;
  MathMain w{s.rt, globals};
};

}  // namespace math
