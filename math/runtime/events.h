// Event handlers and their arguments.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Arguments of every event the runtime fires; each event reads the ones it has.
struct EventArgs {
  long key = 0;               // ue_keydown: key code (Enter is 13)
  unsigned long keyflags = 0; // ue_keydown: modifier keys
  long row = 0;               // itemerror, itemfocuschanged: the row
  std::string dwo;            // itemerror, itemfocuschanged: the column's name
  std::string data;           // itemerror: the refused text
  long currentrow = 0;        // rowfocuschanged
  long index = 0;             // selectionchanged: the chosen item (1-based)
  unsigned long sizetype = 0; // resize
  long newwidth = 0, newheight = 0;
};

// A handler gives a result, or nothing for the default event result.
using Handler = std::function<std::optional<long>(const EventArgs&)>;

// What firing an event gave back.
struct EventResult {
  long value = 0;      // the handler's result, or the default event result
  bool ran = false;    // a handler exists for the event
  bool failed = false; // the handler ended with a runtime error
};

// Wraps any of the handler shapes the program writes: with or without the
// arguments, returning nothing (default result) or a long.
template <class F>
Handler MakeHandler(F f) {
  if constexpr (std::invocable<F&, const EventArgs&>) {
    using R = std::invoke_result_t<F&, const EventArgs&>;
    if constexpr (std::is_void_v<R>) {
      return [f](const EventArgs& a) mutable -> std::optional<long> { f(a); return std::nullopt; };
    } else {
      return [f](const EventArgs& a) mutable -> std::optional<long> { return f(a); };
    }
  } else {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
      return [f](const EventArgs&) mutable -> std::optional<long> { f(); return std::nullopt; };
    } else {
      return [f](const EventArgs&) mutable -> std::optional<long> { return f(); };
    }
  }
}

// The handlers of one window or control, by event name.
class EventTable {
 public:
  void set(std::string_view event, Handler h) { handlers_[std::string(event)] = std::move(h); }
  const Handler* find(std::string_view event) const {
    auto it = handlers_.find(event);
    return it == handlers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace rt
