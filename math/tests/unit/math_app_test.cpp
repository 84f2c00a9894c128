// Application start-up: seeding before the window exists, opening it, the
// standard globals and the sound function.
#include "shell/math_app.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "runtime/scripted_ports.h"

namespace math {
namespace {

// create makes the standard globals and open builds the 47-control window on the app's globals.
// destroy releases the globals again.
TEST(MathApp, CreateOpenDestroy) {
  rt::ScriptedRuntime s;
  MathApp app(s.rt);
  ASSERT_TRUE(app.create());
  EXPECT_EQ(app.appname, "math");
  EXPECT_TRUE(app.sqlca && app.sqlda && app.sqlsa && app.error);
  EXPECT_EQ(app.globals.radio, 0.0);  // nothing has scaled yet

  ASSERT_TRUE(app.open(""));
  EXPECT_EQ(s.ports.random.seeds, std::vector<unsigned>{0});  // seeded from the clock
  ASSERT_TRUE(app.math_main);
  EXPECT_EQ(app.math_main->control.size(), 47u);
  EXPECT_TRUE(app.math_main->rb_5.checked);  // create has run
  EXPECT_EQ(&app.math_main->globals, &app.globals);

  EXPECT_TRUE(app.destroy());
  EXPECT_FALSE(app.sqlca || app.sqlda || app.sqlsa || app.error);
}

// Drawing a sheet after open adds draws but no second seed, so seeding happens once, before the
// window is used.
TEST(MathApp, SeedsBeforeTheWindowDraws) {
  rt::ScriptedRuntime s;
  MathApp app(s.rt);
  app.create();
  ASSERT_TRUE(app.open(""));
  app.math_main->il_number = 13;
  app.math_main->rb_1.Click();
  app.math_main->cb_1.Click();
  ASSERT_FALSE(s.ports.random.log.empty());
  EXPECT_EQ(s.ports.random.seeds.size(), 1u);
}

// Without a random port, open fails and creates no window, with one error recorded by the runtime.
TEST(MathApp, NoWindowWhenSeedingFails) {
  rt::ScriptedPorts ports;
  rt::Ports bundle = ports.bundle();
  bundle.random = nullptr;
  rt::Runtime runtime(bundle);
  MathApp app(runtime);
  app.create();
  EXPECT_FALSE(app.open(""));
  EXPECT_FALSE(app.math_main);
  EXPECT_EQ(runtime.errors().size(), 1u);
}

// playsound passes name, module and flags to the sound port and returns its result as is.
TEST(PlaySound, ForwardsItsArgumentsAndResultUnchanged) {
  rt::ScriptedRuntime s;
  s.ports.sound.result = false;  // e.g. a sound already playing
  EXPECT_FALSE(playsound(s.rt, "good01.wav", 0, 17));
  ASSERT_EQ(s.ports.sound.calls.size(), 1u);
  EXPECT_EQ(s.ports.sound.calls[0].name, "good01.wav");
  EXPECT_EQ(s.ports.sound.calls[0].hmodule, 0);
  EXPECT_EQ(s.ports.sound.calls[0].flags, 17u);
}

// Called directly, an unbound sound port surfaces as a thrown rt::RuntimeError.
TEST(PlaySound, AnUnreachableSoundServiceIsARuntimeError) {
  rt::ScriptedRuntime s;
  s.ports.sound.unbound = true;
  EXPECT_THROW(playsound(s.rt, "bad01.wav", 0, 17), rt::RuntimeError);
}

}  // namespace
}  // namespace math
