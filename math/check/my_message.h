// The answer pop-up my_message: a small window titled "答案提示" showing one
// text in large red figures on cyan. It closes itself three seconds after it
// opened, or at once on a click on the text or beside it. It knows nothing of
// the worksheet and gives nothing back.
#pragma once

#include <string>

#include "runtime/control.h"
#include "runtime/window.h"
#include "shell/app_globals.h"

namespace math {

class MyMessage : public rt::Window {
 public:
  // Binds the window's events; the design is applied by the create event.
  explicit MyMessage(rt::Runtime& runtime);

  rt::Control st_1{*this, "st_1", rt::ControlKind::StaticText};
};

// The window's events.
void my_message_create(MyMessage& w);
void my_message_open(MyMessage& w);
void my_message_timer(MyMessage& w);
void my_message_clicked(MyMessage& w);
void my_message_destroy(MyMessage& w);
void st_1_clicked(rt::Control& st_1);

// OpenWithParm(my_message, text): makes a fresh pop-up in the application's
// my_message and opens it with text (a null text shows as nothing). A pop-up
// still shown from an earlier hint is closed first, so only the newest one
// shows and runs its own three seconds. Gives the runtime's open result.
int OpenMyMessage(rt::Runtime& rt, AppGlobals& globals, const std::string& text);

}  // namespace math
