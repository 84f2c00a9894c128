/*
 * Implements the runtime's controls. Each control registers with its parent window on construction
 * and unregisters on destruction, and routes its events to their handlers through the runtime. It
 * also simulates user actions (Click, SelectItem) that change state before raising the event.
 * Property changes go first to the control's own observers and then to the window's, and checking
 * a radio button clears the others on the window.
 */
#include "control.h"

#include "errors.h"
#include "window.h"

namespace rt {

namespace {

// Text and button controls start in the button face colour, and edit fields and lists start in
// white.
long DefaultBackColor(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText:
    case ControlKind::StaticHyperlink:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return kButtonFaceColor;
    case ControlKind::SingleLineEdit:
    case ControlKind::MultiLineEdit:
    case ControlKind::DropDownList:
      return 16777215;  // the platform's default: white
    default:
      return kButtonFaceColor;
  }
}

}  // namespace

Control::Control(Window& parent, std::string name, ControlKind kind)
    : backcolor(*this, Prop::BackColor, DefaultBackColor(kind)),
      parent_(&parent),
      name_(std::move(name)),
      kind_(kind) {
  // Adopt runs inside the constructor and the destructor calls Forget through the same pointer, so
  // the parent must outlive the control.
  parent.Adopt(*this);
}

Control::~Control() { parent_->Forget(*this); }

EventResult Control::triggerevent(std::string_view event, const EventArgs& args) {
  return parent_->rt.RunHandler(events_, event, args);
}

int Control::setfocus() {
  // A hidden or disabled control returns -1 without touching focus; any other returns 1.
  if (!visible || !enabled) return -1;
  parent_->SetFocus(this);
  notify([&](Observer& o) { o.FocusRequested(*this); });
  return 1;
}

bool Control::Click() {
  if (!enabled || !visible) return false;
  // State changes before clicked is raised, so the handler reads the new value: a radio button
  // only turns on, while a check box toggles.
  if (kind_ == ControlKind::RadioButton) {
    checked = true;
  } else if (kind_ == ControlKind::CheckBox) {
    checked = !checked;
  }
  triggerevent("clicked");
  return true;
}

bool Control::SelectItem(int index) {
  if (!enabled || !visible || kind_ != ControlKind::DropDownList) return false;
  const std::vector<std::string>& list = items;
  // index is 1-based: with three items, 1..3 are accepted, while 0 or 4 return false without
  // raising the event.
  if (index < 1 || static_cast<std::size_t>(index) > list.size()) return false;
  text = list[static_cast<std::size_t>(index - 1)];
  EventArgs a;
  a.index = index;
  triggerevent("selectionchanged", a);
  return true;
}

char Control::Accelerator() const {
  const std::string& caption = text;
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    char c = caption[i + 1];
    // "&&" stands for a literal ampersand and is skipped, so "Save && &Quit" gives 'Q', and
    // "&file" gives 'F'.
    if (c == '&') {
      ++i;
      continue;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c;
  }
  return 0;
}

void Control::notify(const std::function<void(Observer&)>& fn) {
  // The loops run over copies of the lists, so an observer may add or remove observers during the
  // call.
  for (Observer* o : std::vector<Observer*>(observers_)) fn(*o);
  for (Observer* o : std::vector<Observer*>(parent_->observers())) fn(*o);
}

void Control::AddObserver(Observer* o) { observers_.push_back(o); }

void Control::RemoveObserver(Observer* o) { std::erase(observers_, o); }

void Control::PropertyChanged(Prop id) {
  // Radio buttons placed on one window form one group: checking one clears
  // the others, whether the user or a script checks it.
  if (id == Prop::Checked && kind_ == ControlKind::RadioButton && checked) {
    // Assigning false fires PropertyChanged on each other button, which does not recurse because
    // checked is false there.
    for (Control* c : parent_->control)
      if (c != this && c->kind() == ControlKind::RadioButton) c->checked = false;
  }
  notify([&](Observer& o) { o.PropertyChanged(*this, id); });
}

}  // namespace rt
