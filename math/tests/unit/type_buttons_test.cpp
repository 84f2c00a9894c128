// The question-type buttons: layout, count list and question count after each
// button and after sequences; what a layout switch empties, disables and zooms.
#include "options/type_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options_fixture.h"
#include "shell/screen_scaling.h"

namespace math {
namespace {

struct Shown {
  int button;
  std::string layout;
  int list;
  int number;
};

void PrintTo(const Shown& c, std::ostream* os) { *os << "rb_" << c.button; }

// After a click from the freshly opened window.
class EachButton : public OptionsTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(EachButton, ShowsItsLayoutAndListAndTakesTheListsCount) {
  const Shown& c = GetParam();
  ASSERT_TRUE(w.type_button(c.button).Click());
  EXPECT_EQ(w.dw_1.dataobject.get(), c.layout);
  EXPECT_EQ(VisibleList(), c.list);
  EXPECT_EQ(w.il_number, c.number);
  EXPECT_TRUE(w.type_button(c.button).checked);
  EXPECT_TRUE(s.rt.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EachButton,
    ::testing::Values(Shown{1, "dw_main", 1, 52}, Shown{2, "dw_main", 1, 52}, Shown{3, "dw_main", 1, 52},
                      Shown{4, "dw_main", 1, 52}, Shown{5, "dw_main", 1, 52}, Shown{6, "dw_main", 1, 52},
                      Shown{7, "dw_main", 1, 52}, Shown{8, "dw_lian", 2, 39}, Shown{9, "dw_lian", 2, 39},
                      Shown{10, "dw_lian", 2, 39}, Shown{11, "dw_lian", 2, 39}, Shown{12, "dw_lian", 2, 39},
                      Shown{13, "dw_lian", 2, 39}, Shown{14, "dw_all", 3, 26}));

// A run of steps: a button number, or a count list and its item (1-based)
// chosen while no sheet is made (cb_1 disabled). After each step the window
// shows the expected layout, list and count.
struct Step {
  int button;  // 0 for a list choice
  int list = 0, item = 0;
  Shown then;
};

class Sequence : public OptionsTest, public ::testing::WithParamInterface<std::vector<Step>> {};

TEST_P(Sequence, KeepsLayoutListAndCountInStep) {
  w.cb_1.enabled = false;
  int n = 0;
  for (const Step& step : GetParam()) {
    ++n;
    if (step.button != 0) {
      ASSERT_TRUE(w.type_button(step.button).Click()) << "step " << n;
    } else {
      ASSERT_TRUE(w.count_list(step.list).SelectItem(step.item)) << "step " << n;
    }
    EXPECT_EQ(w.dw_1.dataobject.get(), step.then.layout) << "step " << n;
    EXPECT_EQ(VisibleList(), step.then.list) << "step " << n;
    EXPECT_EQ(w.il_number, step.then.number) << "step " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Sequence,
    ::testing::Values(
        // Three layouts in turn, each with the count its list opened with.
        std::vector<Step>{{8, 0, 0, {8, "dw_lian", 2, 39}},
                          {14, 0, 0, {14, "dw_all", 3, 26}},
                          {7, 0, 0, {7, "dw_main", 1, 52}}},
        // Each list keeps its own choice while hidden.
        std::vector<Step>{{0, 1, 4, {0, "dw_main", 1, 13}},
                          {8, 0, 0, {8, "dw_lian", 2, 39}},
                          {0, 2, 2, {0, "dw_lian", 2, 26}},
                          {1, 0, 0, {1, "dw_main", 1, 13}},
                          {13, 0, 0, {13, "dw_lian", 2, 26}},
                          {14, 0, 0, {14, "dw_all", 3, 26}},
                          {0, 3, 2, {0, "dw_all", 3, 13}},
                          {5, 0, 0, {5, "dw_main", 1, 13}},
                          {14, 0, 0, {14, "dw_all", 3, 13}}}));

TEST_F(OptionsTest, SwitchingLayoutEmptiesTheGridAndLocksStartButSameLayoutKeepsTheSheet) {
  ASSERT_TRUE(w.rb_1.Click());
  ASSERT_TRUE(w.cb_1.Click());  // an addition sheet
  ASSERT_EQ(w.dw_1.rowcount(), 13);
  ASSERT_TRUE(w.cb_3.enabled);
  const std::string first = w.dw_1.displaytext(1, 1);
  ASSERT_FALSE(first.empty());
  w.dw_1.setattribute("datawindow.zoom", "150");
  ASSERT_EQ(w.dw_1.setrow(5), 1);
  ASSERT_EQ(w.dw_1.setcolumn(3), 1);

  // Another button of the same layout: no switch.
  ASSERT_TRUE(w.rb_2.Click());
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_EQ(w.dw_1.displaytext(1, 1), first);
  EXPECT_EQ(w.dw_1.zoom(), 150);
  EXPECT_EQ(w.dw_1.getrow(), 5);
  EXPECT_EQ(w.dw_1.getcolumn(), 3);
  EXPECT_TRUE(w.cb_3.enabled);

  // As a hand-in leaves the window: summary, rewards and hand-in stay.
  w.sle_3.text = "√:52   Ｘ:0";
  w.p_1.visible = true;
  w.cb_2.enabled = true;
  ASSERT_TRUE(w.rb_8.Click());
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_EQ(w.dw_1.zoom(), 100);  // radio 1.0
  EXPECT_FALSE(w.cb_3.enabled);
  EXPECT_EQ(w.sle_3.text.get(), "√:52   Ｘ:0");
  EXPECT_TRUE(w.p_1.visible);
  EXPECT_TRUE(w.cb_2.enabled);
  EXPECT_TRUE(w.cb_1.enabled);

  // Back to dw_main: empty, the addition questions are gone.
  ASSERT_TRUE(w.rb_1.Click());
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_main");
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_TRUE(s.rt.errors().empty());
}

// A sheet drawn, then the layout switched before starting: start cannot be
// pressed over the empty grid, so the options never lock with nothing to hand
// in. A new sheet makes start available again.
TEST_F(OptionsTest, StartIsLockedAfterASwitchUntilTheNextSheet) {
  ASSERT_TRUE(w.cb_1.Click());
  ASSERT_TRUE(w.cb_3.enabled);
  ASSERT_TRUE(w.rb_14.Click());
  EXPECT_FALSE(w.cb_3.enabled);
  EXPECT_FALSE(w.PressAccelerator('W'));
  EXPECT_FALSE(w.cb_3.Click());
  EXPECT_TRUE(w.cb_1.enabled);
  for (int k = 1; k <= 14; ++k) EXPECT_TRUE(w.type_button(k).enabled) << "rb_" << k;
  EXPECT_TRUE(w.ddlb_3.enabled);

  ASSERT_TRUE(w.cb_1.Click());
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_TRUE(w.cb_3.enabled);
  EXPECT_TRUE(w.PressAccelerator('W'));
  EXPECT_FALSE(w.rb_1.enabled);
}

TEST_F(OptionsTest, EveryClickSendsTheColourOfRecord) {
  // No colour restored or chosen: the window's own colour code.
  ASSERT_EQ(w.shl_9.backcolor.get(), 67108864);
  w.dw_1.modify("DataWindow.Color = 255");
  ASSERT_TRUE(w.rb_3.Click());  // no switch
  EXPECT_EQ(w.dw_1.getattribute("datawindow.color"), "67108864");

  // A colour chosen with the colour link is the one the next click sends,
  // also over a switch, which brings in the layout's own colour.
  s.ports.colors.result = 1;
  s.ports.colors.chosen = 16777215;
  ASSERT_TRUE(w.shl_9.Click());
  ASSERT_EQ(w.shl_9.backcolor.get(), 16777215);
  w.dw_1.modify("DataWindow.Color = 255");
  ASSERT_TRUE(w.rb_4.Click());
  EXPECT_EQ(w.dw_1.getattribute("datawindow.color"), "16777215");
  ASSERT_TRUE(w.rb_9.Click());
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_lian");
  EXPECT_EQ(w.dw_1.getattribute("datawindow.color"), "16777215");
  // The colour found at opening is not what is sent.
  EXPECT_EQ(w.il_color, 67108864);
}

TEST(GridZoomText, IsTheFloorOfTheDoubleProduct) {
  EXPECT_EQ(GridZoomText(1.0), "100");
  EXPECT_EQ(GridZoomText(1.28), "128");
  EXPECT_EQ(GridZoomText(1.3333333333333333), "133");
  EXPECT_EQ(GridZoomText(1.15), "114");  // 114.99999999999999
  EXPECT_EQ(GridZoomText(40.95875), "4095");
}

// A switch sets the zoom of the screen that the window opened on.
struct Screen {
  long width, height;
  int zoom;
};
void PrintTo(const Screen& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class SwitchZoom : public OptionsTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override { Open(GetParam().width, GetParam().height); }
};

TEST_P(SwitchZoom, FollowsRadio) {
  ASSERT_TRUE(w.rb_8.Click());
  EXPECT_EQ(w.dw_1.zoom(), GetParam().zoom);
  w.dw_1.setattribute("datawindow.zoom", "100");
  ASSERT_TRUE(w.rb_9.Click());  // no switch: no zoom written
  EXPECT_EQ(w.dw_1.zoom(), 100);
  ASSERT_TRUE(w.rb_1.Click());
  EXPECT_EQ(w.dw_1.zoom(), GetParam().zoom);
  EXPECT_TRUE(s.rt.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, SwitchZoom,
                         ::testing::Values(Screen{1024, 768, 128}, Screen{920, 690, 114}, Screen{1280, 800, 133},
                                           Screen{800, 600, 100}));

// A zoom the grid refuses ends the click after the switch: the new layout is
// shown empty, start is locked, and the lists and count stay as they were.
TEST_F(OptionsTest, AFailedZoomEndsTheClickAfterTheSwitch) {
  w.globals.radio = 20.0;  // 2000 percent, beyond what the grid takes
  s.ports.colors.result = 1;
  s.ports.colors.chosen = 255;
  ASSERT_TRUE(w.shl_9.Click());
  ASSERT_TRUE(w.cb_1.Click());
  ASSERT_TRUE(w.rb_8.Click());
  EXPECT_EQ(s.rt.errors().size(), 1u);
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_lian");
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_FALSE(w.cb_3.enabled);
  EXPECT_NE(w.dw_1.getattribute("datawindow.color"), "255");
  EXPECT_EQ(VisibleList(), 1);
  EXPECT_EQ(w.il_number, 52);
}

}  // namespace
}  // namespace math
