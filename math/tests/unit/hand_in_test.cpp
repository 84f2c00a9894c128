// The hand-in command from click to wrap-up: time, summary line, reward
// pictures and sound, unlocking, and handing in again.
#include <gtest/gtest.h>

#include "answer_sheet_fixture.h"
#include "check/hand_in.h"
#include "check/summary_reward.h"

namespace math {
namespace {

struct SummaryCase {
  std::int32_t seconds;
  const char* line;
};

class Summary : public ::testing::TestWithParam<SummaryCase> {};

// SummaryLine is called with 52 questions and 3 wrong, and every expected line shows 49 right, so
// the line prints questions minus wrong, then the wrong count, then the time.
TEST_P(Summary, LineIsByteExact) {
  EXPECT_EQ(SummaryLine(52, 3, GetParam().seconds), GetParam().line);
}

// Minutes are whole sixtieths of the seconds and seconds the remainder, with no hours and no cap:
// 187 gives 3 and 7, and 3725 gives 62 and 5. A negative count is pinned to its current output of
// -2 and -1.
INSTANTIATE_TEST_SUITE_P(Seconds, Summary, ::testing::Values(
    SummaryCase{0, "√:49   Ｘ:3   总共用时：0分 0秒"},
    SummaryCase{59, "√:49   Ｘ:3   总共用时：0分 59秒"},
    SummaryCase{60, "√:49   Ｘ:3   总共用时：1分 0秒"},
    SummaryCase{187, "√:49   Ｘ:3   总共用时：3分 7秒"},
    SummaryCase{3725, "√:49   Ｘ:3   总共用时：62分 5秒"},
    SummaryCase{-61, "√:49   Ｘ:3   总共用时：-2分 -1秒"}));

// Compares raw UTF-8 bytes, so the full-width and CJK characters in the line cannot be swapped for
// ASCII look-alikes without failing here.
TEST(SummaryBytes, AreTheGlyphsOfTheLine) {
  EXPECT_EQ(SummaryLine(13, 0, 0),
            "\xE2\x88\x9A:13   \xEF\xBC\xB8:0   \xE6\x80\xBB\xE5\x85\xB1\xE7\x94\xA8\xE6\x97\xB6\xEF\xBC\x9A"
            "0\xE5\x88\x86 0\xE7\xA7\x92");
}

// One row of the reward table: the wrong count, the expected visibility of p_1 to p_6 as a string
// of '1' and '0', and the sound file name that is returned.
struct RewardCase {
  std::int16_t wrong;
  const char* pictures;  // p_1 .. p_6, 1 shown
  const char* sound;
};

class RewardTable : public AnswerSheet, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTable, ShowsItsPicturesAndChoosesItsSound) {
  Sheet("dw_main", 52);
  // Even pictures start shown and odd ones hidden. Each row therefore proves that every picture is
  // set both ways, not only switched on.
  for (int k = 1; k <= 6; ++k) w.reward_picture(k).visible = k % 2 == 0;  // an earlier hand-in's
  // Only the returned name is compared here; actually playing the sound is checked through the
  // HandIn tests.
  EXPECT_EQ(ShowSummaryAndReward(w, GetParam().wrong), GetParam().sound);
  std::string shown;
  for (int k = 1; k <= 6; ++k) shown += w.reward_picture(k).visible ? '1' : '0';
  EXPECT_EQ(shown, GetParam().pictures);
}

// The band edges are 0, 1, 2, 4, 6 and 8 wrong. Counts 2–3 and 4–5 share a row, 6–7 show p_5 alone
// with bad02, and 8 up to a whole wrong sheet of 52 show only p_6 with bad01.
INSTANTIATE_TEST_SUITE_P(Wrong, RewardTable, ::testing::Values(
    RewardCase{0, "111110", "good01.wav"}, RewardCase{1, "111010", "good02.wav"},
    RewardCase{2, "110010", "good03.wav"}, RewardCase{3, "110010", "good03.wav"},
    RewardCase{4, "110000", "good05.wav"}, RewardCase{5, "110000", "good05.wav"},
    RewardCase{6, "000010", "bad02.wav"}, RewardCase{7, "000010", "bad02.wav"},
    RewardCase{8, "000001", "bad01.wav"}, RewardCase{52, "000001", "bad01.wav"}));

// A negative count matches no row, so RewardFor's result tests false.
TEST(RewardTable, ANegativeCountPassesNoRow) { EXPECT_FALSE(RewardFor(-1)); }

// A 13-question sheet of n + n with the answers given, in a running test.
class HandIn : public AnswerSheet {
 protected:
  // Each answer in column 5 is 2·row plus 1 for the first `wrong` rows, so exactly those rows are
  // wrong. With wrong 3, row 1 answers 3 to 1＋1 and row 4 answers 8 to 4＋4.
  void Sheet13(int wrong) {
    Sheet("dw_main", 13);
    for (long row = 1; row <= 13; ++row)
      Question(row, 5, {std::to_string(row), "＋", std::to_string(row)}, std::to_string(2 * row + (row <= wrong)));
    Running();
  }
};

TEST_F(HandIn, JudgesShowsAndEndsTheTest) {
  Sheet13(3);
  // ddlb_1 is hidden while ddlb_2 and ddlb_3 are visible and disabled, so the checks below can
  // show that only the first visible count list is re-enabled.
  w.ddlb_1.visible = false;
  w.ddlb_2.visible = true;
  w.ddlb_2.enabled = false;
  w.ddlb_3.visible = true;
  w.ddlb_3.enabled = false;
  w.il_enter = 1;
  // 187 seconds after the start: 3 minutes 7 seconds in the line and in il_second.
  s.ports.clock.Advance(187);

  ASSERT_TRUE(w.cb_2.Click());

  EXPECT_EQ(Mark(1, 6), "Ｘ");
  EXPECT_EQ(Mark(4, 6), "√");
  // 13 questions with 3 wrong give 10 right.
  EXPECT_EQ(w.sle_3.text.get(), "√:10   Ｘ:3   总共用时：3分 7秒");
  EXPECT_EQ(w.il_second, 187);
  // it_over is stamped with the runtime's current time at the hand-in.
  EXPECT_EQ(w.it_over, s.rt.Now());
  ASSERT_EQ(s.ports.sound.calls.size(), 1u);
  EXPECT_EQ(s.ports.sound.calls[0].name, "good03.wav");
  EXPECT_EQ(s.ports.sound.calls[0].hmodule, 0);
  EXPECT_EQ(s.ports.sound.calls[0].flags, 17u);
  // The test's timer is stopped; while a test runs it shows 0.5.
  EXPECT_EQ(TimerOf(w), 0);
  EXPECT_TRUE(w.cb_1.enabled);
  for (int k = 1; k <= 14; ++k) EXPECT_TRUE(w.type_button(k).enabled) << "rb_" << k;
  EXPECT_TRUE(w.ddlb_2.enabled);   // the first visible one only
  EXPECT_FALSE(w.ddlb_3.enabled);
  EXPECT_EQ(w.il_enter, 0);
  // Left open for corrections and a second hand-in.
  EXPECT_TRUE(w.cb_2.enabled);
  EXPECT_TRUE(w.dw_1.enabled);
  EXPECT_FALSE(w.cb_3.enabled);
  EXPECT_TRUE(s.rt.errors().empty());
}

// Row 1 starts wrong (3 for 1＋1). Typing "2" without leaving the cell is still picked up by the
// hand-in and judged right.
TEST_F(HandIn, AnAnswerStillBeingTypedCounts) {
  Sheet13(1);
  ASSERT_EQ(w.dw_1.ClickCell(1, 5), 1);
  w.dw_1.Type("2");
  ASSERT_TRUE(w.cb_2.Click());
  EXPECT_EQ(Mark(1, 6), "√");
  EXPECT_EQ(w.sle_3.text.get(), "√:13   Ｘ:0   总共用时：0分 0秒");
}

// With cbx_7 cleared no sound is played, but the rest of the wrap-up still happens.
TEST_F(HandIn, SoundOnlyWithTheBoxTicked) {
  Sheet13(0);
  w.cbx_7.checked = false;
  ASSERT_TRUE(w.cb_2.Click());
  EXPECT_TRUE(s.ports.sound.calls.empty());
  EXPECT_EQ(TimerOf(w), 0);
  EXPECT_TRUE(w.cb_1.enabled);
}

TEST_F(HandIn, ASoundThatCannotBePlayedStillEndsTheTest) {
  Sheet13(0);
  w.il_enter = 1;
  // With the sound port unbound, playsound throws rt::RuntimeError (see math_app_test). The
  // hand-in must not stop at that point.
  s.ports.sound.unbound = true;
  ASSERT_TRUE(w.cb_2.Click());
  EXPECT_EQ(w.sle_3.text.get(), "√:13   Ｘ:0   总共用时：0分 0秒");
  EXPECT_EQ(TimerOf(w), 0);
  EXPECT_TRUE(w.cb_1.enabled);
  EXPECT_TRUE(w.rb_14.enabled);
  EXPECT_TRUE(w.ddlb_1.enabled);
  EXPECT_EQ(w.il_enter, 0);
  EXPECT_EQ(s.rt.errors().size(), 1u);  // reported by the runtime, nothing more
}

// No rows at all. The hand-in leaves every value, the running timer and the hidden pictures
// exactly as they were.
TEST_F(HandIn, OnAnEmptyGridChangesNothing) {
  w.dw_1.dataobject = "dw_main";
  Running();
  const rt::Time over = w.it_over;
  w.il_second = 5;
  w.il_enter = 1;
  w.sle_3.text = "0 : 5";
  s.ports.clock.Advance(30);

  ASSERT_TRUE(w.cb_2.Click());

  EXPECT_EQ(w.it_over, over);
  EXPECT_EQ(w.il_second, 5);
  EXPECT_EQ(w.il_enter, 1);
  EXPECT_EQ(w.sle_3.text.get(), "0 : 5");
  EXPECT_EQ(TimerOf(w), 0.5);
  EXPECT_FALSE(w.cb_1.enabled);
  EXPECT_FALSE(w.p_1.visible);
  EXPECT_TRUE(s.ports.sound.calls.empty());
}

// First hand-in after 100 s with 9 wrong: 4 right, and 9 is in the 8-or-more band, so p_6 shows.
TEST_F(HandIn, ASecondHandInJudgesAgainFromTheSameStart) {
  Sheet13(9);
  s.ports.clock.Advance(100);
  ASSERT_TRUE(w.cb_2.Click());
  EXPECT_EQ(w.sle_3.text.get(), "√:4   Ｘ:9   总共用时：1分 40秒");
  EXPECT_TRUE(w.p_6.visible);

  // Rows 1 to 9 are corrected, and 25 s more pass. The total of 125 s shows 2分 5秒, so time is
  // counted from the original start, not from the first hand-in.
  for (long row = 1; row <= 9; ++row) ASSERT_EQ(w.dw_1.setitem(row, 5, std::to_string(2 * row)), 1);
  s.ports.clock.Advance(25);
  ASSERT_TRUE(w.cb_2.Click());

  for (long row = 1; row <= 13; ++row) EXPECT_EQ(Mark(row, 6), "√") << "row " << row;
  EXPECT_EQ(w.sle_3.text.get(), "√:13   Ｘ:0   总共用时：2分 5秒");
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(w.reward_picture(k).visible) << "p_" << k;
  // The second judgement also hides the pig picture shown by the first.
  EXPECT_FALSE(w.p_6.visible);
  ASSERT_EQ(s.ports.sound.calls.size(), 2u);
  EXPECT_EQ(s.ports.sound.calls[1].name, "good01.wav");
}

// The start at 23:59:00 plus 187 s crosses midnight. Elapsed time still comes out as 187, not a
// negative difference.
TEST_F(HandIn, ATestPastMidnightCountsOnIntoTheNextDay) {
  s.ports.clock.now = rt::MakeTime(23, 59, 0);
  Sheet13(0);
  s.ports.clock.Advance(187);  // 00:02:07
  ASSERT_TRUE(w.cb_2.Click());
  EXPECT_EQ(w.il_second, 187);
  EXPECT_EQ(w.sle_3.text.get(), "√:13   Ｘ:0   总共用时：3分 7秒");
}

// On a layout other than dw_main the summary line is left alone, but the reward is still chosen: 0
// wrong gives good01 and shows p_5.
TEST_F(AnswerSheet, AnUnknownLayoutGetsNoSummaryLineButStillItsReward) {
  w.dw_1.dataobject = "dw_other";
  w.sle_3.text = "0 : 7";
  EXPECT_EQ(ShowSummaryAndReward(w, 0), "good01.wav");
  EXPECT_EQ(w.sle_3.text.get(), "0 : 7");
  EXPECT_TRUE(w.p_5.visible);
}

// An ASCII "+" in the operator cell is not a recognised glyph. The row gets no mark despite the
// wrong answer 99, yet it counts among the right ones in the line.
TEST_F(HandIn, UnrecognisedGlyphsCountAsRight) {
  Sheet13(0);
  ASSERT_EQ(w.dw_1.setitem(2, 2, "+"), 1);
  ASSERT_EQ(w.dw_1.setitem(2, 5, "99"), 1);
  ASSERT_TRUE(w.cb_2.Click());
  EXPECT_EQ(Mark(2, 6), "");
  EXPECT_EQ(w.sle_3.text.get(), "√:13   Ｘ:0   总共用时：0分 0秒");
}

}  // namespace
}  // namespace math
