// The runtime's services that handlers call: clock, random, files, dialogs,
// sound, opening and closing windows. Every outside effect goes through a port.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "errors.h"
#include "events.h"
#include "ports.h"
#include "values.h"

namespace rt {

class Window;

// The global message object: the text handed to a window opened with a
// parameter, and the default result of a handler that gives none.
struct Message {
  std::string stringparm;
  long default_result = 0;
};

class Runtime {
 public:
  explicit Runtime(const Ports& ports);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Message message;

  Time Now();
  static NLong SecondsAfter(const Time& t1, const Time& t2) { return rt::SecondsAfter(t1, t2); }
  static NLong ElapsedSeconds(const Time& t1, const Time& t2) { return rt::ElapsedSeconds(t1, t2); }

  // Seeds from the clock when seed is 0.
  void Randomize(unsigned seed);
  // A whole number from 1 to n. n < 1 is a call the runtime cannot carry out.
  // Inline: a sheet may draw millions of times.
  std::int16_t Rand(std::int16_t n) {
    if (n < 1 || ports_.random == nullptr) [[unlikely]] RandFailed(n);
    return ports_.random->Rand(n);
  }

  bool FileExists(const std::string& name);
  long FileLength(const std::string& name);
  int FileOpen(const std::string& name, FileMode mode, bool append = true);
  long FileRead(int file, std::string& text);
  long FileWrite(int file, const std::string& text);
  int FileClose(int file);
  bool FileDelete(const std::string& name);
  // Replaces the file's whole content with text: afterwards it holds either
  // text or, when writing failed, what it held before; never a part. false on
  // failure.
  bool FileReplace(const std::string& name, const std::string& text);

  // 0 when cancelled; else 1 with colour = red + 256 * green + 65536 * blue.
  int ChooseColor(long& colour);
  Environment GetEnvironment();
  bool PlaySound(const std::string& name, std::uint16_t hmodule, std::uint32_t flags);

  // Runs create, then open, and shows the window. 1, or -1 when create failed.
  int Open(Window& window);
  // The same, with text handed over in message.stringparm before create runs.
  int OpenWithParm(Window& window, const std::string& text);
  // Runs closequery (a non-zero result keeps the window open, giving -1), then
  // destroy, and removes the window from the screen.
  int Close(Window& window);
  // Starts, restarts (seconds > 0) or stops (0) the window's timer.
  void Timer(Window& window, double seconds);

  // Runtime errors that ended handlers, oldest first (the runtime's own report).
  const std::vector<std::string>& errors() const { return errors_; }
  void ReportError(const RuntimeError& e);
  // Runs the event's handler from the table, nested, at once. No handler gives
  // the default event result; a runtime error ends the handler, is reported,
  // and undoes nothing.
  EventResult RunHandler(const EventTable& events, std::string_view event, const EventArgs& args);

  const Ports& ports() const { return ports_; }
  PrinterPort& printer();

 private:
  template <class P>
  P& need(P* port, const char* what);
  [[noreturn]] void RandFailed(std::int16_t n);  // the error of a Rand call
  Ports ports_;
  std::vector<std::string> errors_;
};

}  // namespace rt
