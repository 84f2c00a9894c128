// The window as its open event leaves it, the help overlay and the colour command.
#include "shell/open_and_help.h"

#include <string>

#include "runtime/values.h"
#include "shell_fixture.h"

namespace math {
namespace {

TEST_F(ShellTest, OpenLeavesTheStartingState) {
  // The nonzero interval seeded before opening lets the later check show that Open sets the timer
  // to 0 rather than just leaving it unset.
  s.ports.timer.intervals[&w] = 0.5;
  Open();
  EXPECT_EQ(s.ports.timer.intervals[&w], 0.0);
  EXPECT_EQ(w.il_number, 52);
  EXPECT_EQ(w.il_enter, 0);
  EXPECT_TRUE(w.ddlb_1.visible);
  EXPECT_FALSE(w.ddlb_2.visible);
  EXPECT_FALSE(w.ddlb_3.visible);
  // Each of the three count lists shows its own count text after Open, even the two hidden ones,
  // and the sheet starts with no rows.
  EXPECT_EQ(w.ddlb_1.text.get(), "52");
  EXPECT_EQ(w.ddlb_2.text.get(), "39");
  EXPECT_EQ(w.ddlb_3.text.get(), "26");
  EXPECT_FALSE(w.mle_1.visible);
  EXPECT_EQ(w.mle_1.text.get(), kHelpText);
  EXPECT_EQ(w.cb_6.text.get(), "?");
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_TRUE(s.rt.errors().empty());
}

TEST(HelpText, HasItsLengthLinesAndGbkSize) {
  const std::string text = kHelpText;
  long characters = 0;
  // Counting only bytes that are not UTF-8 continuation bytes (10xxxxxx) gives code points, so 573
  // is characters, not bytes; GBK uses one or two bytes per character, so 969 bytes means 396 of
  // them take two.
  for (unsigned char ch : text) characters += (ch & 0xC0) != 0x80 ? 1 : 0;
  EXPECT_EQ(characters, 573);
  EXPECT_EQ(rt::GbkLength(text), 969);
  std::size_t pairs = 0;
  // Each search resumes two bytes past the last match, so a run such as \r\n\r\n counts as two
  // pairs and no pair is counted twice.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++pairs;
  EXPECT_EQ(pairs, 22u);
  // rfind starting at position 0 can match only at the very start, so this checks that the text
  // opens with a line break and a run of spaces.
  EXPECT_EQ(text.rfind("\r\n                    为加强", 0), 0u);
  EXPECT_NE(text.find("分享！^_^\r\n\r\n\r\n使用方法:\r\n\r\n1、"), std::string::npos);
  EXPECT_NE(text.find("答案。 \r\n\r\n4、"), std::string::npos);
  EXPECT_NE(text.find("颜色;  9、“×?”按钮关闭帮助窗口\r\n\r\n10、"), std::string::npos);
  EXPECT_TRUE(text.ends_with("－开始；Alt+J”－交卷；“Alt+S”－导出；“Alt+X”－退出"));
}

// Each click flips both the overlay's visibility and the button's caption; the overlay's text is
// left as Open set it.
TEST_F(ShellTest, HelpToggleShowsAndHidesTheOverlay) {
  Open();
  ASSERT_TRUE(w.cb_6.Click());
  EXPECT_TRUE(w.mle_1.visible);
  EXPECT_EQ(w.cb_6.text.get(), "×?");
  ASSERT_TRUE(w.cb_6.Click());
  EXPECT_FALSE(w.mle_1.visible);
  EXPECT_EQ(w.cb_6.text.get(), "?");
  EXPECT_EQ(w.mle_1.text.get(), kHelpText);
}

struct ColourCase {
  const char* label;
  // result decides whether chosen is applied; grid_after and shl_9_after are the colours expected
  // on dw_1 and on shl_9 afterwards.
  int result;   // the dialog: 0 cancelled, else chosen
  long chosen;
  long grid_after;
  long shl_9_after;
};

class ColourCommand : public ShellTest, public ::testing::WithParamInterface<ColourCase> {};

// The settings text seeded before Open gives il_color 16777215, which the cancelled case leaves on
// both controls even though chosen is 255; whatever was read, the dialog opens at 0.
TEST_P(ColourCommand, OpensAtBlackAndAppliesOnlyAChoice) {
  const ColourCase& c = GetParam();
  files()[kSettingsFile] = "yes16777215";
  Open();
  s.ports.colors.result = c.result;
  s.ports.colors.chosen = c.chosen;
  ASSERT_TRUE(w.shl_9.Click());
  EXPECT_EQ(s.ports.colors.calls, 1);
  EXPECT_EQ(s.ports.colors.opened_at, 0);
  EXPECT_EQ(w.dw_1.color(), c.grid_after);
  EXPECT_EQ(w.shl_9.backcolor.get(), c.shl_9_after);
  EXPECT_EQ(w.il_color, 16777215);  // what was read stays, for the save at close
}

// The lambda names each instance by its label, so a failure reads as
// Dialog/ColourCommand.OpensAtBlackAndAppliesOnlyAChoice/Red.
INSTANTIATE_TEST_SUITE_P(Dialog, ColourCommand,
                         ::testing::Values(ColourCase{"Cancelled", 0, 255, 16777215, 16777215},
                                           ColourCase{"Red", 1, 255, 255, 255},
                                           ColourCase{"Black", 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace math
