/*
 * Forwards each service call to its port and throws a CallFailed RuntimeError when that port is
 * missing. It also drives opening, closing and timers through the window's events. Opening runs
 * create, shows the window and runs open; closing asks closequery, stops the timer, runs destroy
 * and hides the window. RunHandler runs one event's handler, turning a thrown RuntimeError into a
 * failed result and a recorded message.
 */
#include "runtime.h"

#include "window.h"

namespace rt {

Runtime::Runtime(const Ports& ports) : ports_(ports) {}

template <class P>
P& Runtime::need(P* port, const char* what) {
  // A null port throws; a missing file port, for example, gives the message "no file service".
  if (port == nullptr) throw RuntimeError(ErrorKind::CallFailed, std::string("no ") + what + " service");
  return *port;
}

Time Runtime::Now() { return need(ports_.clock, "clock").Now(); }

void Runtime::Randomize(unsigned seed) { need(ports_.random, "random").Randomize(seed); }

// Throws in both cases: a bound below 1 gets its own message, and any other bound is blamed on a
// missing random port.
void Runtime::RandFailed(std::int16_t n) {
  if (n < 1) throw RuntimeError(ErrorKind::CallFailed, "Rand of a bound below 1");
  throw RuntimeError(ErrorKind::CallFailed, "no random service");
}

bool Runtime::FileExists(const std::string& name) { return need(ports_.files, "file").FileExists(name); }
long Runtime::FileLength(const std::string& name) { return need(ports_.files, "file").FileLength(name); }
int Runtime::FileOpen(const std::string& name, FileMode mode, bool append) {
  return need(ports_.files, "file").FileOpen(name, mode, append);
}
long Runtime::FileRead(int file, std::string& text) { return need(ports_.files, "file").FileRead(file, text); }
long Runtime::FileWrite(int file, const std::string& text) {
  return need(ports_.files, "file").FileWrite(file, text);
}
int Runtime::FileClose(int file) { return need(ports_.files, "file").FileClose(file); }
bool Runtime::FileDelete(const std::string& name) { return need(ports_.files, "file").FileDelete(name); }
bool Runtime::FileReplace(const std::string& name, const std::string& text) {
  return need(ports_.files, "file").FileReplace(name, text);
}

int Runtime::ChooseColor(long& colour) { return need(ports_.colors, "colour dialog").ChooseColor(colour); }
Environment Runtime::GetEnvironment() { return need(ports_.screen, "screen").GetEnvironment(); }

bool Runtime::PlaySound(const std::string& name, std::uint16_t hmodule, std::uint32_t flags) {
  return need(ports_.sound, "sound").PlaySound(name, hmodule, flags);
}

PrinterPort& Runtime::printer() { return need(ports_.printer, "printer"); }

int Runtime::Open(Window& window) {
  // A failed create handler stops the open: the window stays hidden and -1 is returned.
  if (window.triggerevent("create").failed) return -1;
  window.visible = true;
  if (ports_.windows != nullptr) ports_.windows->Show(window);
  window.triggerevent("open");
  return 1;
}

int Runtime::OpenWithParm(Window& window, const std::string& text) {
  message.stringparm = text;
  return Open(window);
}

int Runtime::Close(Window& window) {
  EventResult q = window.triggerevent("closequery");
  // A closequery that returns nonzero refuses the close; a handler that failed does not.
  if (!q.failed && q.value != 0) return -1;
  // The timer is stopped before destroy runs.
  Timer(window, 0);
  window.triggerevent("destroy");
  window.visible = false;
  if (ports_.windows != nullptr) ports_.windows->Hide(window);
  return 1;
}

void Runtime::Timer(Window& window, double seconds) {
  // A negative interval becomes 0.
  if (seconds < 0) seconds = 0;
  window.SetTimerInterval(seconds);
  if (ports_.timer != nullptr) ports_.timer->SetTimer(window, seconds);
}

void Runtime::ReportError(const RuntimeError& e) { errors_.push_back(e.what()); }

EventResult Runtime::RunHandler(const EventTable& events, std::string_view event,
                                const EventArgs& args) {
  EventResult r;
  // With no handler, or a handler that returns no value, the result keeps the message's default;
  // only RuntimeError is caught here.
  r.value = message.default_result;
  const Handler* h = events.find(event);
  if (h == nullptr) return r;
  r.ran = true;
  try {
    std::optional<long> v = (*h)(args);
    if (v) r.value = *v;
  } catch (const RuntimeError& e) {
    ReportError(e);
    r.failed = true;
  }
  return r;
}

}  // namespace rt
