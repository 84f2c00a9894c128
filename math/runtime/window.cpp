/*
 * A window holds its controls, properties and event table, and runs each triggered event through
 * the runtime's RunHandler. Controls join through Adopt and leave through Forget. Property changes
 * go out to the registered observers.
 */
#include "window.h"

#include <algorithm>

namespace rt {

Window::Window(Runtime& runtime, std::string name) : rt(runtime), name_(std::move(name)) {}

Window::~Window() = default;

Control* Window::find(std::string_view name) const {
  // A linear search in creation order, so among duplicate names the first one wins.
  for (Control* c : control)
    if (c->name() == name) return c;
  return nullptr;
}

Control& Window::get(std::string_view name) const {
  Control* c = find(name);
  if (c == nullptr) throw RuntimeError(ErrorKind::NullObject, "no control " + std::string(name));
  return *c;
}

EventResult Window::triggerevent(std::string_view event, const EventArgs& args) {
  return rt.RunHandler(events_, event, args);
}

void Window::Tick() {
  if (timer_interval_ > 0) triggerevent("timer");
}

bool Window::PressAccelerator(char letter) {
  // Only a to z are folded; matching is done on the upper-case letter.
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  for (Control* c : control)
    if (c->Accelerator() == letter && c->enabled && c->visible) return c->Click();
  return false;
}

void Window::AddObserver(Observer* o) { observers_.push_back(o); }
void Window::RemoveObserver(Observer* o) { std::erase(observers_, o); }

void Window::PropertyChanged(Prop id) {
  // Notifies from a copy, so an observer may remove itself while being notified.
  for (Observer* o : std::vector<Observer*>(observers_)) o->WindowPropertyChanged(*this, id);
}

void Window::Adopt(Control& c) { control.push_back(&c); }

void Window::Forget(Control& c) {
  std::erase(control, &c);
  // Clearing focus keeps focus() from pointing at a control that has left.
  if (focus_ == &c) focus_ = nullptr;
}

}  // namespace rt
