// Scaling the window and its controls from the 800 x 600 design.
#include "shell/screen_scaling.h"

#include "shell_fixture.h"

namespace math {
namespace {

// Each row gives a screen size and what opening on it should produce; radio is the smaller of
// width / 800 and height / 600, so 1280 x 800 takes 800 / 600 and 800 x 768 stays at 1.0.
struct ScaleCase {
  long screen_width, screen_height;
  double radio;
  std::array<long, 4> cb_7;         // x, y, width, height (design 2318, 1840, 233, 128)
  std::array<int, 3> textsizes;     // cb_7 (10), sle_3 (12), cb_6 (16)
  std::string zoom;
  long window_width, window_height;  // design 3470 x 2100 with a 35 x 124 frame
};

class ScreenScaling : public ShellTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScreenScaling, ScalesEveryControlByTheSmallerRatio) {
  const ScaleCase& c = GetParam();
  // The screen size has to be in place before Open, because the open event reads it into the
  // globals and derives the ratios from it.
  s.ports.screen.environment = {c.screen_width, c.screen_height};
  Open();
  ASSERT_TRUE(s.rt.errors().empty());
  EXPECT_EQ(globals.ii_screenwidth, c.screen_width);
  EXPECT_EQ(globals.ii_screenheight, c.screen_height);
  EXPECT_EQ(globals.ii_winbolderwidth, 35);
  EXPECT_EQ(globals.ii_winbolderheight, 124);
  EXPECT_DOUBLE_EQ(globals.wradio, c.screen_width / 800.0);
  EXPECT_DOUBLE_EQ(globals.hradio, c.screen_height / 600.0);
  EXPECT_DOUBLE_EQ(globals.radio, c.radio);

  EXPECT_EQ((std::array<long, 4>{w.cb_7.x, w.cb_7.y, w.cb_7.width, w.cb_7.height}), c.cb_7);
  EXPECT_EQ((std::array<int, 3>{w.cb_7.textsize, w.sle_3.textsize, w.cb_6.textsize}), c.textsizes);
  // The zoom text is radio * 100 cut down to a whole number, so 799 / 800 gives 99.875 and then
  // "99".
  EXPECT_EQ(w.dw_1.getattribute("datawindow.zoom"), c.zoom);
  EXPECT_EQ(w.width.get(), c.window_width);
  EXPECT_EQ(w.height.get(), c.window_height);
  // The hyperlink and the pictures move but keep their text size; the grid
  // moves and zooms but keeps its own.
  EXPECT_EQ(w.shl_9.textsize.get(), 8);
  EXPECT_EQ(w.shl_9.x.get(), static_cast<long>(2629 * c.radio));
  EXPECT_EQ(w.p_1.textsize.get(), 10);
  EXPECT_EQ(w.p_1.x.get(), static_cast<long>(1865 * c.radio));
  EXPECT_EQ(w.dw_1.textsize.get(), 10);
  EXPECT_EQ(w.dw_1.width.get(), static_cast<long>(3369 * c.radio));
  // The window is not moved.
  EXPECT_EQ(w.x.get(), 0);
}

// Expected numbers are the design values times radio, truncated: at 1.28, cb_7's height 128 gives
// 163.84 and is kept as 163, text size 16 gives 20, and the window width is 35 + trunc(3435 *
// 1.28) = 35 + 4396 = 4431.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenScaling,
    ::testing::Values(
        ScaleCase{800, 600, 1.0, {2318, 1840, 233, 128}, {10, 12, 16}, "100", 3470, 2100},
        ScaleCase{800, 768, 1.0, {2318, 1840, 233, 128}, {10, 12, 16}, "100", 3470, 2100},
        ScaleCase{1024, 768, 1.28, {2967, 2355, 298, 163}, {12, 15, 20}, "128", 4431, 2653},
        ScaleCase{1280, 1024, 1.6, {3708, 2944, 372, 204}, {16, 19, 25}, "160", 5531, 3285},
        ScaleCase{1280, 800, 800 / 600.0, {3090, 2453, 310, 170}, {13, 16, 21}, "133", 4615, 2758},
        ScaleCase{640, 480, 0.8, {1854, 1472, 186, 102}, {8, 9, 12}, "80", 2783, 1704},
        ScaleCase{799, 600, 799 / 800.0, {2315, 1837, 232, 127}, {9, 11, 15}, "99", 3465, 2097}),
    [](const auto& info) {
      return std::to_string(info.param.screen_width) + "x" + std::to_string(info.param.screen_height);
    });

// f_resize multiplies whatever the controls hold now by radio, so a second call compounds the
// scaling, while the grid zoom is set from radio itself and stays at 160.
TEST_F(ShellTest, ASecondCallScalesAgainFromTheCurrentValues) {
  s.ports.screen.environment = {1280, 1024};
  Open();
  f_resize(w);
  EXPECT_EQ(w.cb_7.width.get(), 595);  // 233 -> 372 -> 595.2
  EXPECT_EQ(w.dw_1.getattribute("datawindow.zoom"), "160");
}

}  // namespace
}  // namespace math
