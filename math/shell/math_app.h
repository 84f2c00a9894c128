// The application object math: the program's entry point. It owns the
// application's globals and opens the main window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/runtime.h"
#include "shell/app_globals.h"
#include "shell/math_main.h"

namespace math {

// The runtime's standard global objects. The program creates and destroys
// them but never uses them.
struct Transaction {};
struct DynamicDescriptionArea {};
struct DynamicStagingArea {};
struct ErrorObject {};

class MathApp {
 public:
  explicit MathApp(rt::Runtime& runtime) : rt(runtime) {}

  rt::Runtime& rt;
  std::string appname;
  std::unique_ptr<Transaction> sqlca;
  std::unique_ptr<DynamicDescriptionArea> sqlda;
  std::unique_ptr<DynamicStagingArea> sqlsa;
  std::unique_ptr<ErrorObject> error;
  AppGlobals globals;
  // The global window variable: the main window once open() has opened it.
  std::unique_ptr<MathMain> math_main;

  // Names the application and creates the standard globals (the message
  // object is the runtime's, made fresh). True on success.
  bool create();
  // Seeds the random generator from the clock, then opens the main window
  // (its create and open events run). False when either fails; the window is
  // not opened after a failed seeding. The command line is not used.
  bool open(const std::string& commandline);
  // Destroys the standard globals. The main window has closed by now.
  bool destroy();
};

// The external function through which the hand-in command plays its sound:
// forwards its arguments unchanged to the sound service and gives its result
// (flags 1 asynchronous, 16 never cut a playing sound, 2 no default sound for a
// missing file). A sound service that cannot be reached is a runtime error.
bool playsound(rt::Runtime& rt, const std::string& szsound, std::uint16_t hmodule,
               std::uint32_t flags);

}  // namespace math
