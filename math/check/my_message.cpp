/*
 * Builds the answer pop-up from fixed window and control specs and closes it on a timer or on a
 * click. The constructor only binds handlers. The create event applies the specs, the open event
 * copies the runtime message's string parameter into st_1 and starts the timer, and the timer or
 * either click closes the window. OpenMyMessage keeps the pop-up in the application globals and
 * closes a still-visible one before replacing it.
 */
#include "check/my_message.h"

#include "shell/math_main_table.h"

namespace math {

namespace {

constexpr double kShownSeconds = 3.0;

const WindowSpec& MyMessageWindow() {
  static const WindowSpec spec{.title = "答案提示", .width = 905, .height = 484, .backcolor = 15780518,
                               .minbox = false, .icon = "AppIcon!"};
  return spec;
}

// The one alignment setting that the main window's status line carries too.
rt::Alignment SharedAlignment() {
  // Runs once, when St1Spec first builds its static spec. It looks up the main window's control
  // table by name and falls back to centred if no sle_3 entry exists.
  for (const ControlSpec& c : MathMainControls())
    if (c.name == "sle_3") return c.alignment;
  return rt::Alignment::Center;
}

const ControlSpec& St1Spec() {
  static const ControlSpec spec{.name = "st_1", .kind = rt::ControlKind::StaticText, .text = "9999",
                                .x = 146, .y = 68, .width = 585, .height = 228,
                                .facename = "Times New Roman", .textsize = 36, .weight = 700,
                                .charset = 0, .fontfamily = 1, .fontpitch = 2,
                                .textcolor = 255, .backcolor = 16776960,
                                .border = rt::BorderStyle::Box, .alignment = SharedAlignment()};
  return spec;
}

}  // namespace

MyMessage::MyMessage(rt::Runtime& runtime) : rt::Window(runtime, "my_message") {
  on("create", [this] { my_message_create(*this); });
  on("open", [this] { my_message_open(*this); });
  on("timer", [this] { my_message_timer(*this); });
  on("clicked", [this] { my_message_clicked(*this); });
  on("destroy", [this] { my_message_destroy(*this); });
  st_1.on("clicked", [this] { st_1_clicked(st_1); });
}

void my_message_create(MyMessage& w) {
  ApplyWindowSpec(w, MyMessageWindow());
  ApplyControlSpec(w.st_1, St1Spec());
}

void my_message_open(MyMessage& w) {
  w.st_1.text = w.rt.message.stringparm;
  // The timer is started only after the text is set, so the countdown covers the text the pupil
  // actually sees.
  w.Timer(kShownSeconds);
}

void my_message_timer(MyMessage& w) { w.rt.Close(w); }

void my_message_clicked(MyMessage& w) { w.rt.Close(w); }

// st_1 is a member of the window and goes with it.
void my_message_destroy(MyMessage&) {}

// The static text's click closes its parent window, which has the same effect as a click beside
// it.
void st_1_clicked(rt::Control& st_1) { st_1.parent().rt.Close(st_1.parent()); }

int OpenMyMessage(rt::Runtime& rt, AppGlobals& globals, const std::string& text) {
  // The old window is closed only while it is still visible. Either way, replacing the unique_ptr
  // destroys the previous object.
  if (globals.my_message != nullptr && globals.my_message->visible) rt.Close(*globals.my_message);
  globals.my_message = std::make_unique<MyMessage>(rt);
  return rt.OpenWithParm(*globals.my_message, text);
}

}  // namespace math
