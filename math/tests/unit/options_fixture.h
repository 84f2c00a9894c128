// The main window opened on scripted ports, for the option controls' tests.
#pragma once

#include <gtest/gtest.h>

#include "runtime/scripted_ports.h"
#include "shell/math_main.h"

namespace math {

class OptionsTest : public ::testing::Test {
 protected:
  // Opens the window on a screen of that size (800 x 600 gives radio 1.0).
  void Open(long screen_width = 800, long screen_height = 600) {
    s.ports.screen.environment = {screen_width, screen_height};
    ASSERT_EQ(s.rt.Open(w), 1);
  }
  void SetUp() override { Open(); }

  // The one visible count list, or 0 when it is not exactly one.
  int VisibleList() const {
    int shown = 0, count = 0;
    for (int k = 1; k <= 3; ++k)
      if (w.count_list(k).visible) shown = k, ++count;
    return count == 1 ? shown : 0;
  }

  rt::ScriptedRuntime s;
  AppGlobals globals;
  MathMain w{s.rt, globals};
};

}  // namespace math
