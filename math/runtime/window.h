// A window: its controls in creation order, its properties and its events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "events.h"
#include "property.h"
#include "runtime.h"

namespace rt {

class Window : public PropertyOwner {
 public:
  Window(Runtime& runtime, std::string name);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Runtime& rt;

  const std::string& name() const { return name_; }

  // The window's controls in creation order (control[1] in the scripts is
  // control[0] here). Controls append themselves as they are constructed.
  std::vector<Control*> control;
  // The control of that name, or nullptr.
  Control* find(std::string_view name) const;
  // The same, but a missing control is a runtime error (null object).
  Control& get(std::string_view name) const;

  Property<std::string> title{*this, Prop::Title};
  Property<long> x{*this, Prop::X, 0};
  Property<long> y{*this, Prop::Y, 0};
  Property<long> width{*this, Prop::Width, 0};
  Property<long> height{*this, Prop::Height, 0};
  Property<long> backcolor{*this, Prop::BackColor, kButtonFaceColor};
  Property<bool> visible{*this, Prop::Visible, false};
  // Work-space size: the window less its frame and title bar. Kept by the
  // front (or a test); the program only reads it.
  long workspacewidth = 0;
  long workspaceheight = 0;

  // Events: "create", "open", "closequery", "destroy", "timer", "resize".
  template <class F>
  void on(std::string_view event, F handler) {
    events_.set(event, MakeHandler(std::move(handler)));
  }
  EventResult triggerevent(std::string_view event, const EventArgs& args = {});

  // Starts (seconds > 0) or stops (0) this window's timer.
  void Timer(double seconds) { rt.Timer(*this, seconds); }
  double TimerInterval() const { return timer_interval_; }
  // One timer tick: fires the timer event when the timer runs.
  void Tick();

  // The control holding the keyboard focus, or nullptr.
  Control* focus() const { return focus_; }
  // The user presses Alt+letter: clicks the first enabled, visible control
  // whose caption has that accelerator. false when none takes it.
  bool PressAccelerator(char letter);

  void AddObserver(Observer* o);
  void RemoveObserver(Observer* o);
  void PropertyChanged(Prop id) override;

  // Runtime internals, called by controls and the runtime.
  void Adopt(Control& c);
  void Forget(Control& c);
  void SetFocus(Control* c) { focus_ = c; }
  void SetTimerInterval(double seconds) { timer_interval_ = seconds; }
  const std::vector<Observer*>& observers() const { return observers_; }

 private:
  std::string name_;
  EventTable events_;
  Control* focus_ = nullptr;
  double timer_interval_ = 0;
  std::vector<Observer*> observers_;
};

}  // namespace rt
