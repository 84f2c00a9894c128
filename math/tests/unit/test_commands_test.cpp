// Start, clock, print and exit, and the test states they share.
#include "shell/test_commands.h"

#include "runtime/values.h"
#include "shell_fixture.h"

namespace math {
namespace {

// The controls that tell the test state apart.
struct TestState {
  bool grid, start, handin, options;  // options: cb_1, every rb_k, the visible count list
  // timer is the interval the scripted timer port holds for the window, 0 when none runs; status
  // is sle_3's text.
  double timer;
  std::string status;
  // Defaulted equality lets EXPECT_EQ compare whole states, and the printer shows every field when
  // they differ.
  friend bool operator==(const TestState&, const TestState&) = default;
  friend std::ostream& operator<<(std::ostream& o, const TestState& s) {
    return o << "grid " << s.grid << " start " << s.start << " handin " << s.handin << " options " << s.options
             << " timer " << s.timer << " status '" << s.status << "'";
  }
};

class TestCommands : public ShellTest {
 protected:
  TestState State() {
    // Only ddlb_1 is checked, the list that shows with dw_main.
    bool options = w.cb_1.enabled && w.ddlb_1.enabled;
    for (int k = 1; k <= 14; ++k) options = options && w.type_button(k).enabled;
    return {w.dw_1.enabled, w.cb_3.enabled, w.cb_2.enabled, options, s.ports.timer.intervals[&w], w.sle_3.text};
  }
  // Thirteen empty rows in the layout, as a drawn sheet leaves them.
  void Rows(const char* layout) {
    // Rows bypasses cb_1, so tests that use it enable cb_3 themselves before clicking start.
    w.dw_1.dataobject = layout;
    for (int r = 0; r < 13; ++r) w.dw_1.insertrow(0);
  }
};

// Opening leaves hand-in on and start off; drawing a sheet swaps them; starting enables the grid,
// turns hand-in back on, locks the options, runs the timer at 0.5 and puts the cursor on row 1,
// c15.
TEST_F(TestCommands, StatesFromOpeningToARunningTest) {
  Open();
  EXPECT_EQ(State(), (TestState{false, false, true, true, 0.0, ""})) << "no sheet";
  ASSERT_TRUE(w.cb_1.Click());
  ASSERT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_EQ(State(), (TestState{false, true, false, true, 0.0, ""})) << "sheet ready";
  ASSERT_TRUE(w.cb_3.Click());
  EXPECT_EQ(State(), (TestState{true, false, true, false, 0.5, ""})) << "test running";
  EXPECT_EQ(w.focus(), &w.dw_1);
  EXPECT_EQ(w.dw_1.getrow(), 1);
  EXPECT_EQ(w.dw_1.getcolumnname(), "c15");
  // The ranges, the sound box and the other commands stay as they were.
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(w.range_box(k).enabled) << "cbx_" << k;
  for (rt::Control* c : {&w.cbx_7, &w.cb_7, &w.cb_6, &w.cb_5, &w.cb_4, &w.shl_9}) EXPECT_TRUE(c->enabled) << c->name();
  EXPECT_TRUE(s.rt.errors().empty());
}

struct StartCase {
  const char* layout;
  int list;  // the count list showing
  const char* first_cell;
};

class StartCommand : public TestCommands, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCommand, LandsOnTheFirstAnswerAndLocksOnlyTheShowingList) {
  const StartCase& c = GetParam();
  Open();
  Rows(c.layout);
  // Exactly one of the three count lists is visible, matching the layout.
  for (int k = 1; k <= 3; ++k) w.count_list(k).visible = k == c.list;
  w.cb_3.enabled = true;
  ASSERT_TRUE(w.cb_3.Click());
  EXPECT_EQ(w.dw_1.getrow(), 1);
  EXPECT_EQ(w.dw_1.getcolumnname(), c.first_cell);
  // Start disables only the visible list; the hidden ones stay enabled.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.count_list(k).enabled.get(), k != c.list) << "ddlb_" << k;
}

INSTANTIATE_TEST_SUITE_P(Layouts, StartCommand,
                         ::testing::Values(StartCase{"dw_main", 1, "c15"}, StartCase{"dw_lian", 2, "c17"},
                                           StartCase{"dw_all", 3, "c23"}),
                         [](const auto& info) { return std::string(info.param.layout); });

TEST_F(TestCommands, StartWithoutRowsStillStartsTheClockAndLocks) {
  Open();
  w.cb_3.enabled = true;
  ASSERT_TRUE(w.cb_3.Click());
  EXPECT_EQ(State(), (TestState{true, false, true, false, 0.5, ""}));
  // With no rows there is no current row, yet start still locks the options and runs the timer.
  EXPECT_EQ(w.dw_1.getrow(), 0);
  EXPECT_TRUE(s.rt.errors().empty());
}

struct ClockCase {
  std::int32_t seconds;
  const char* line;
};

class ClockLines : public ::testing::TestWithParam<ClockCase> {};

// ClockLine writes whole minutes and the remaining seconds without padding, never rolling minutes
// into hours: 754 gives 12 : 34 and 3600 gives 60 : 0.
TEST_P(ClockLines, ShowMinutesAndSeconds) { EXPECT_EQ(ClockLine(GetParam().seconds), GetParam().line); }

INSTANTIATE_TEST_SUITE_P(Seconds, ClockLines,
                         ::testing::Values(ClockCase{0, "0 : 0"}, ClockCase{5, "0 : 5"}, ClockCase{59, "0 : 59"},
                                           ClockCase{754, "12 : 34"}, ClockCase{3600, "60 : 0"},
                                           ClockCase{86399, "1439 : 59"}));

struct ElapsedCase {
  rt::Time from, to;
  std::int32_t seconds;
};

class Elapsed : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(Elapsed, CountsForwardOnTheClockAcrossMidnight) {
  // An end earlier on the clock is read as the next day: 23:59:50 to 00:00:10 is 20 seconds, and
  // one second back is 86399.
  EXPECT_EQ(rt::ElapsedSeconds(GetParam().from, GetParam().to), rt::NLong(GetParam().seconds));
}

INSTANTIATE_TEST_SUITE_P(
    Times, Elapsed,
    ::testing::Values(ElapsedCase{rt::MakeTime(8, 0, 0), rt::MakeTime(8, 12, 34), 754},
                      ElapsedCase{rt::MakeTime(8, 0, 0), rt::MakeTime(8, 0, 0), 0},
                      ElapsedCase{rt::MakeTime(23, 59, 50), rt::MakeTime(0, 0, 10), 20},
                      ElapsedCase{rt::MakeTime(0, 0, 1), rt::MakeTime(0, 0, 0), 86399},
                      ElapsedCase{rt::MakeTime(0, 0, 0), rt::MakeTime(23, 59, 59), 86399}));

TEST(ElapsedNull, IsNullWhenATimeIsNull) {
  rt::Time none;
  none.null = true;
  EXPECT_TRUE(rt::ElapsedSeconds(none, rt::MakeTime(1, 0, 0)).null);
}

TEST_F(TestCommands, ClockTicksShowTheTimeSinceTheStartAlsoPastMidnight) {
  Open();
  Rows("dw_main");
  // Starting at 23:59:50 makes the third tick, at 00:00:10, cross midnight and show 20 elapsed
  // seconds.
  s.ports.clock.now = rt::MakeTime(23, 59, 50);
  w.cb_3.enabled = true;
  ASSERT_TRUE(w.cb_3.Click());
  w.Tick();
  EXPECT_EQ(w.sle_3.text.get(), "0 : 0");
  s.ports.clock.Advance(5);
  w.Tick();
  EXPECT_EQ(w.sle_3.text.get(), "0 : 5");
  s.ports.clock.Advance(15);  // 00:00:10
  w.Tick();
  EXPECT_EQ(w.sle_3.text.get(), "0 : 20");
}

TEST_F(TestCommands, PrintNeedsRowsAndPrintsLandscapeEveryTime) {
  Open();
  // With no rows the print does nothing and leaves the orientation at 0.
  ASSERT_TRUE(w.cb_5.Click());
  EXPECT_EQ(s.ports.printer.prints, 0);
  EXPECT_EQ(w.dw_1.printorientation(), 0);
  Rows("dw_main");
  ASSERT_TRUE(w.cb_5.Click());
  ASSERT_TRUE(w.cb_5.Click());
  // Each click with rows prints, and each print is landscape, orientation 1.
  EXPECT_EQ(s.ports.printer.prints, 2);
  EXPECT_EQ(s.ports.printer.last_orientation, 1);
}

TEST_F(TestCommands, ExitDuringATestClosesTheWindowStopsTheClockAndSaves) {
  Open();
  Rows("dw_main");
  w.cb_3.enabled = true;
  ASSERT_TRUE(w.cb_3.Click());
  // cb_4 exits: the window closes, the timer interval goes back to 0 and the settings are written.
  ASSERT_TRUE(w.cb_4.Click());
  EXPECT_FALSE(w.visible);
  EXPECT_EQ(s.ports.timer.intervals[&w], 0.0);
  EXPECT_EQ(files()[kSettingsFile], "yes67108864");  // no file before: the first run writes it
}

}  // namespace
}  // namespace math
