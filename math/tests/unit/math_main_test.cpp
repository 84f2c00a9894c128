// The main window as built: its controls, initial state and radio group.
#include "shell/math_main.h"

#include <gtest/gtest.h>

#include "runtime/scripted_ports.h"
#include "shell/math_main_table.h"

namespace math {
namespace {

// Each test gets a window opened through the scripted runtime, with its own globals.
class MathMainTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(s.rt.Open(w), 1); }
  rt::ScriptedRuntime s;
  AppGlobals globals;
  MathMain w{s.rt, globals};
};

// The control array must follow the table exactly, by name and kind, from cb_7 first to rb_14
// last.
TEST_F(MathMainTest, ControlArrayHoldsThe47ControlsInTableOrder) {
  const auto& table = MathMainControls();
  ASSERT_EQ(w.control.size(), 47u);
  ASSERT_EQ(table.size(), 47u);
  EXPECT_EQ(w.control.front()->name(), "cb_7");
  EXPECT_EQ(w.control.back()->name(), "rb_14");
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(w.control[i]->name(), table[i].name) << "element " << i + 1;
    EXPECT_EQ(w.control[i]->kind(), table[i].kind) << table[i].name;
  }
}

// After opening, exactly one type button (rb_5) and one range box (cbx_2) are checked. Sound is
// on, cb_3 and the grid are disabled, and the grid is empty.
TEST_F(MathMainTest, OpensWithOneTypeOneRangeSoundOnAndNothingToStartOrType) {
  int types = 0, ranges = 0;
  for (int k = 1; k <= 14; ++k) types += w.type_button(k).checked ? 1 : 0;
  for (int k = 1; k <= 6; ++k) ranges += w.range_box(k).checked ? 1 : 0;
  EXPECT_EQ(types, 1);
  EXPECT_TRUE(w.rb_5.checked);
  EXPECT_EQ(w.rb_5.text.get(), "＋－加减混出");
  EXPECT_EQ(ranges, 1);
  EXPECT_TRUE(w.cbx_2.checked);
  EXPECT_EQ(w.cbx_2.text.get(), "20以内");
  EXPECT_TRUE(w.cbx_7.checked);
  EXPECT_FALSE(w.cb_3.enabled);
  EXPECT_FALSE(w.dw_1.enabled);
  EXPECT_TRUE(w.cb_1.enabled);
  EXPECT_TRUE(w.cb_2.enabled);
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_main");
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(w.reward_picture(k).visible) << "p_" << k;
  EXPECT_FALSE(w.mle_1.visible);
  EXPECT_EQ(w.title.get(), "Numbrel    V3.3");
  EXPECT_EQ(w.width.get(), 3470);
  EXPECT_EQ(w.height.get(), 2100);
}

// A window never opened has all instance variables at their zero values.
TEST_F(MathMainTest, InstanceVariablesStartAtZero) {
  // Before the open event, which sets il_color, il_number and is_sound.
  MathMain fresh{s.rt, globals};
  EXPECT_EQ(fresh.it_begin, rt::Time{});
  EXPECT_EQ(fresh.it_over, rt::Time{});
  EXPECT_EQ(fresh.il_second, 0);
  EXPECT_EQ(fresh.il_color, 0);
  EXPECT_EQ(fresh.il_enter, 0);
  EXPECT_EQ(fresh.il_number, 0);
  EXPECT_EQ(fresh.is_sound, "");
}

TEST_F(MathMainTest, CommandCaptionsCarryTheirAccelerators) {
  EXPECT_EQ(w.cb_1.Accelerator(), 'C');
  EXPECT_EQ(w.cb_3.Accelerator(), 'W');
  EXPECT_EQ(w.cb_2.Accelerator(), 'J');
  EXPECT_EQ(w.cb_7.Accelerator(), 'T');
  EXPECT_EQ(w.cb_5.Accelerator(), 'P');
  EXPECT_EQ(w.cb_4.Accelerator(), 'X');
}

// All three count lists share one rectangle and start with empty text. Each offers the counts from
// its own maximum down to 13.
TEST_F(MathMainTest, CountListsShareOneRectangleAndOfferTheirCounts) {
  // As created: the open event then writes their texts.
  MathMain fresh{s.rt, globals};
  fresh.triggerevent("create");
  for (int k = 1; k <= 3; ++k) {
    const rt::Control& list = fresh.count_list(k);
    EXPECT_EQ(list.x.get(), 2313);
    EXPECT_EQ(list.y.get(), 1472);
    EXPECT_EQ(list.width.get(), 210);
    EXPECT_EQ(list.height.get(), 300);
    EXPECT_EQ(list.text.get(), "");
  }
  EXPECT_EQ(w.ddlb_1.items.get(), (std::vector<std::string>{"52", "39", "26", "13"}));
  EXPECT_EQ(w.ddlb_2.items.get(), (std::vector<std::string>{"39", "26", "13"}));
  EXPECT_EQ(w.ddlb_3.items.get(), (std::vector<std::string>{"26", "13"}));
}

// The status line is static text with tab order 0, so it never takes focus.
TEST_F(MathMainTest, StatusLineIsStaticTextThatTakesNoFocus) {
  EXPECT_EQ(w.sle_3.kind(), rt::ControlKind::StaticText);
  EXPECT_EQ(w.sle_3.taborder.get(), 0);
  EXPECT_EQ(w.sle_3.textcolor.get(), 32768);
  EXPECT_EQ(w.sle_3.backcolor.get(), 12639424);
}

// Picture names carry no path, so the files are found relative to where the program runs.
TEST_F(MathMainTest, PicturesNameTheirFilesByBareName) {
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.reward_picture(k).picturename.get(), "flower.GIF");
  EXPECT_EQ(w.p_6.picturename.get(), "pig.GIF");
}

// Checking any question-type button clears the other 13, across the frames.
class RadioGroup : public MathMainTest, public ::testing::WithParamInterface<int> {};

// The 14 type buttons form one group across their frames. Clicking any of them clears the other 13
// and leaves the range boxes alone.
TEST_P(RadioGroup, ClickingOneTypeButtonClearsEveryOther) {
  const int chosen = GetParam();
  ASSERT_TRUE(w.type_button(chosen).Click());
  for (int k = 1; k <= 14; ++k)
    EXPECT_EQ(w.type_button(k).checked.get(), k == chosen) << "rb_" << k;
  // The range boxes are check boxes, not part of the group.
  EXPECT_TRUE(w.cbx_2.checked);
}

// The chosen buttons include the first and last of the group and buttons on both sides of the 7/8
// boundary.
INSTANTIATE_TEST_SUITE_P(Buttons, RadioGroup, ::testing::Values(1, 4, 7, 8, 13, 14));

}  // namespace
}  // namespace math
