/*
 * Runs the application object's lifecycle. create names it and makes the standard globals, open
 * seeds the random generator and opens the main window, and destroy releases the globals;
 * playsound forwards to the runtime's sound service.
 */
#include "shell/math_app.h"

#include "runtime/errors.h"

namespace math {

bool MathApp::create() {
  appname = "math";
  rt.message = rt::Message{};
  sqlca = std::make_unique<Transaction>();
  sqlda = std::make_unique<DynamicDescriptionArea>();
  sqlsa = std::make_unique<DynamicStagingArea>();
  error = std::make_unique<ErrorObject>();
  return true;
}

bool MathApp::open(const std::string&) {
  try {
    // A seeding error is reported through the runtime and ends open before the window is built.
    rt.Randomize(0);
  } catch (const rt::RuntimeError& e) {
    rt.ReportError(e);
    return false;
  }
  math_main = std::make_unique<MathMain>(rt, globals);
  return rt.Open(*math_main) == 1;
}

bool MathApp::destroy() {
  sqlca.reset();
  sqlda.reset();
  sqlsa.reset();
  error.reset();
  return true;
}

bool playsound(rt::Runtime& rt, const std::string& szsound, std::uint16_t hmodule,
               std::uint32_t flags) {
  return rt.PlaySound(szsound, hmodule, flags);
}

}  // namespace math
