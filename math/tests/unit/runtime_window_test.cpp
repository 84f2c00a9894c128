/*
 * Tests the runtime's window and control model on scripted ports. Controls register with their
 * window in creation order and can be looked up by name; triggerevent runs handlers synchronously,
 * so a nested trigger finishes before its caller goes on, and a runtime error ends the handler, is
 * recorded once and keeps changes already made. Click, SelectItem and accelerators follow the
 * enabled flag and the control kind, observers hear only real property changes, and Open, Close,
 * Timer and Tick drive the lifecycle events. The last tests reach the random, file and sound ports
 * through the runtime, then the real random and path-mapping ports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/real_ports.h"
#include "runtime/scripted_ports.h"
#include "runtime/window.h"

namespace {

using rt::Control;
using rt::ControlKind;

// Collects each notification as a control name and property so the test can count real changes.
struct Recorder : rt::Observer {
  std::vector<std::pair<std::string, rt::Prop>> changes;
  void PropertyChanged(Control& c, rt::Prop id) override { changes.emplace_back(c.name(), id); }
};

// Members are built in declaration order, so the runtime exists before the window and the window
// before the controls that register with it in the constructor.
class WindowTest : public ::testing::Test {
 protected:
  rt::ScriptedRuntime s;
  rt::Window w{s.rt, "w_test"};
  Control cb_1{w, "cb_1", ControlKind::CommandButton};
  Control cb_2{w, "cb_2", ControlKind::CommandButton};
  Control rb_1{w, "rb_1", ControlKind::RadioButton};
  Control rb_2{w, "rb_2", ControlKind::RadioButton};
  Control cbx_1{w, "cbx_1", ControlKind::CheckBox};
  Control ddlb_1{w, "ddlb_1", ControlKind::DropDownList};
};

TEST_F(WindowTest, ControlsInCreationOrderAndByName) {
  ASSERT_EQ(w.control.size(), 6u);
  EXPECT_EQ(w.control.front(), &cb_1);
  EXPECT_EQ(w.control.back(), &ddlb_1);
  EXPECT_EQ(w.find("rb_2"), &rb_2);
  EXPECT_EQ(w.find("nope"), nullptr);
  // find answers a missing name with nullptr, while get throws RuntimeError, so handlers that use
  // get fail on a missing control.
  EXPECT_THROW(w.get("nope"), rt::RuntimeError);
  EXPECT_EQ(&cb_1.parent(), &w);
}

TEST_F(WindowTest, TriggeredEventRunsNestedBeforeTheCallerGoesOn) {
  std::vector<int> order;
  cb_2.on("clicked", [&] { order.push_back(2); });
  cb_1.on("clicked", [&] {
    order.push_back(1);
    cb_2.triggerevent("clicked");
    order.push_back(3);
  });
  cb_1.triggerevent("clicked");
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// get throws inside the handler; triggerevent catches it, marks the result failed and records one
// error, and the line after the throw never runs.
TEST_F(WindowTest, RuntimeErrorEndsHandlerSilentlyWithoutUndoing) {
  int after = 0;
  cb_1.on("clicked", [&] {
    cb_2.enabled = false;
    w.get("missing").visible = true;  // null object
    after = 1;
  });
  rt::EventResult r = cb_1.triggerevent("clicked");
  EXPECT_TRUE(r.failed);
  EXPECT_FALSE(cb_2.enabled);  // done before the error: stays done
  EXPECT_EQ(after, 0);
  EXPECT_EQ(s.rt.errors().size(), 1u);
}

// A handler that returns nothing yields message.default_result, one that returns a long yields its
// own value, and an event with no handler reports ran as false.
TEST_F(WindowTest, DefaultEventResultComesFromTheMessageObject) {
  cb_1.on("clicked", [] {});
  cb_2.on("clicked", []() -> long { return 1; });
  s.rt.message.default_result = 0;
  EXPECT_EQ(cb_1.triggerevent("clicked").value, 0);
  EXPECT_EQ(cb_2.triggerevent("clicked").value, 1);
  EXPECT_FALSE(cb_1.triggerevent("nohandler").ran);
}

// A disabled button's Click returns false without running the handler; every radio button in the
// window is in one exclusive group; a check box toggles on each click; SelectItem is 1-based, so
// item 2 is "39" and item 3 of two fails.
TEST_F(WindowTest, UserActionsFollowEnabledAndKind) {
  int clicks = 0;
  cb_1.on("clicked", [&] { ++clicks; });
  cb_1.enabled = false;
  EXPECT_FALSE(cb_1.Click());
  cb_1.enabled = true;
  cb_1.visible = true;
  EXPECT_TRUE(cb_1.Click());
  EXPECT_EQ(clicks, 1);

  rb_1.checked = true;
  rb_2.Click();
  EXPECT_TRUE(rb_2.checked);
  EXPECT_FALSE(rb_1.checked);  // one exclusive group per window
  cbx_1.Click();
  cbx_1.Click();
  EXPECT_FALSE(cbx_1.checked);

  long chosen = 0;
  ddlb_1.items = {"52", "39"};
  ddlb_1.on("selectionchanged", [&](const rt::EventArgs& a) { chosen = a.index; });
  EXPECT_TRUE(ddlb_1.SelectItem(2));
  EXPECT_EQ(ddlb_1.text.get(), "39");
  EXPECT_EQ(chosen, 2);
  EXPECT_FALSE(ddlb_1.SelectItem(3));
}

// The accelerator is the letter after the ampersand; pressing it matches 'j' and 'J' alike, and a
// disabled control is not clicked, so only one click is counted.
TEST_F(WindowTest, AcceleratorClicksTheCaptionsControl) {
  int clicks = 0;
  cb_2.text = "&J 交 卷";
  cb_2.on("clicked", [&] { ++clicks; });
  EXPECT_EQ(cb_2.Accelerator(), 'J');
  EXPECT_TRUE(w.PressAccelerator('j'));
  cb_2.enabled = false;
  EXPECT_FALSE(w.PressAccelerator('J'));
  EXPECT_EQ(clicks, 1);
}

// Assigning a value equal to the current one sends nothing, so only the first x change and the
// text change are recorded.
TEST_F(WindowTest, ObserverHearsEveryRealChange) {
  Recorder rec;
  w.AddObserver(&rec);
  cb_1.x = 37;
  cb_1.x = 37;  // unchanged: nothing to tell
  cb_1.text = "a";
  EXPECT_EQ(rec.changes.size(), 2u);
  EXPECT_EQ(rec.changes[0].second, rt::Prop::X);
  w.RemoveObserver(&rec);
}

TEST_F(WindowTest, OpenCloseAndTimer) {
  std::vector<std::string> events;
  for (const char* e : {"create", "open", "closequery", "destroy", "timer"})
    w.on(e, [&events, e] { events.push_back(e); });
  // OpenWithParm places the text parameter in message.stringparm before returning 1.
  EXPECT_EQ(s.rt.OpenWithParm(w, "12"), 1);
  EXPECT_EQ(s.rt.message.stringparm, "12");
  w.Timer(0.5);
  EXPECT_EQ(s.ports.timer.intervals[&w], 0.5);
  w.Tick();
  // An interval of 0 stops the timer, so only the first Tick raises the timer event.
  w.Timer(0);
  w.Tick();  // stopped: no event
  EXPECT_EQ(s.rt.Close(w), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"create", "open", "timer", "closequery", "destroy"}));
  EXPECT_TRUE(s.ports.windows.shown.empty());
}

TEST_F(WindowTest, ClosequeryCanKeepTheWindowOpen) {
  w.on("closequery", []() -> long { return 1; });
  s.rt.Open(w);
  // A closequery handler returning 1 refuses the close: Close returns -1 and the window stays
  // among the shown windows.
  EXPECT_EQ(s.rt.Close(w), -1);
  EXPECT_EQ(s.ports.windows.shown.size(), 1u);
}

TEST(Runtime, PortsAnswerThroughTheRuntime) {
  rt::ScriptedRuntime s;
  // Scripted values are handed out in order whatever bound is passed, and each call's bound is
  // logged; a bound of 0 throws instead of drawing.
  s.ports.random.queue = {3, 7};
  EXPECT_EQ(s.rt.Rand(10), 3);
  EXPECT_EQ(s.rt.Rand(20), 7);
  EXPECT_EQ(s.ports.random.log[1].bound, 20);
  EXPECT_THROW(s.rt.Rand(0), rt::RuntimeError);

  int f = s.rt.FileOpen("c:\\wincolor.ini", rt::FileMode::Write, false);
  s.rt.FileWrite(f, "yes255");
  s.rt.FileClose(f);
  std::string text;
  f = s.rt.FileOpen("c:\\wincolor.ini", rt::FileMode::Read);
  // FileRead returns the number of bytes read, 6 here, and a second read after the text is used up
  // returns -100.
  EXPECT_EQ(s.rt.FileRead(f, text), 6);
  EXPECT_EQ(text, "yes255");
  EXPECT_EQ(s.rt.FileRead(f, text), -100);

  s.ports.sound.unbound = true;
  EXPECT_THROW(s.rt.PlaySound("good01.wav", 0, 17), rt::RuntimeError);
}

TEST(RealPorts, RandomStaysInRangeAndDrivePathsMoveToTheUserFolder) {
  rt::RealRandom r;
  r.Randomize(7);
  // With seed 7, a thousand draws stay within 1..3 inclusive.
  for (int i = 0; i < 1000; ++i) {
    int v = r.Rand(3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
  }
  setenv("MATH_CONFIG_DIR", "/tmp/mathcfg", 1);
  // A drive-letter path moves into the folder named by MATH_CONFIG_DIR, keeping only its file
  // name, while a name without a drive is returned unchanged; setenv and unsetenv are POSIX calls.
  EXPECT_EQ(rt::RealFiles::MapPath("c:\\wincolor.ini"), "/tmp/mathcfg/wincolor.ini");
  EXPECT_EQ(rt::RealFiles::MapPath("pig.GIF"), "pig.GIF");
  unsetenv("MATH_CONFIG_DIR");
}

}  // namespace
