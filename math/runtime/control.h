// Controls of a window: their properties, events and the user's actions on them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events.h"
#include "property.h"

namespace rt {

class Control;
class Grid;
class Window;

// Runtime colour codes for system colours.
constexpr long kWindowTextColor = 33554432;
constexpr long kButtonFaceColor = 67108864;

enum class ControlKind {
  CommandButton, RadioButton, CheckBox, DropDownList, SingleLineEdit,
  MultiLineEdit, StaticText, StaticHyperlink, Picture, Grid,
};

enum class BorderStyle { None, Lowered, Raised, Box };
enum class Alignment { Left, Center, Right };

// What the front listens to. Every method has an empty default.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void PropertyChanged(Control& /*control*/, Prop /*id*/) {}
  virtual void WindowPropertyChanged(Window& /*window*/, Prop /*id*/) {}
  virtual void FocusRequested(Control& /*control*/) {}
  // Grid: a layout was loaded (rows are gone), rows were added, a cell's value
  // changed, the current cell moved, the edit box or its selection changed, or a
  // grid attribute (colour, zoom, print orientation) changed.
  virtual void GridLayoutChanged(Grid& /*grid*/) {}
  virtual void GridRowsChanged(Grid& /*grid*/) {}
  virtual void GridCellChanged(Grid& /*grid*/, long /*row*/, int /*column*/) {}
  virtual void GridCurrentChanged(Grid& /*grid*/) {}
  virtual void GridEditChanged(Grid& /*grid*/) {}
  virtual void GridAttributeChanged(Grid& /*grid*/) {}
};

class Control : public PropertyOwner {
 public:
  // Creates the control on its parent window, appended to the window's control[].
  Control(Window& parent, std::string name, ControlKind kind);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Window& parent() const { return *parent_; }

  Property<bool> enabled{*this, Prop::Enabled, true};
  Property<bool> visible{*this, Prop::Visible, true};
  Property<bool> checked{*this, Prop::Checked, false};
  Property<std::string> text{*this, Prop::Text};
  Property<long> backcolor;  // default by kind, see the constructor
  Property<long> textcolor{*this, Prop::TextColor, kWindowTextColor};
  Property<long> x{*this, Prop::X, 0};
  Property<long> y{*this, Prop::Y, 0};
  Property<long> width{*this, Prop::Width, 0};
  Property<long> height{*this, Prop::Height, 0};
  Property<int> textsize{*this, Prop::TextSize, 10};  // points
  Property<std::string> facename{*this, Prop::FaceName, "宋体"};
  Property<int> weight{*this, Prop::Weight, 400};  // 400 normal, 700 bold
  Property<bool> italic{*this, Prop::Italic, false};
  Property<bool> underline{*this, Prop::Underline, false};
  Property<int> charset{*this, Prop::CharSet, 134};     // 134 GB2312, 0 Western
  Property<int> fontfamily{*this, Prop::FontFamily, 0};  // 0 any, 2 sans-serif
  Property<int> fontpitch{*this, Prop::FontPitch, 2};    // 2 variable
  Property<int> taborder{*this, Prop::TabOrder, 0};      // 0: skipped by Tab
  Property<BorderStyle> border{*this, Prop::Border, BorderStyle::None};
  Property<Alignment> alignment{*this, Prop::Alignment, Alignment::Left};
  Property<std::vector<std::string>> items{*this, Prop::Items};  // drop-down list
  Property<std::string> picturename{*this, Prop::PictureName};   // picture
  Property<bool> displayonly{*this, Prop::DisplayOnly, false};   // read-only edit
  Property<bool> ontop{*this, Prop::OnTop, false};
  Property<std::string> pointer{*this, Prop::Pointer};           // e.g. "HyperLink!"

  // Handlers, by event name: "clicked", "selectionchanged", user events such
  // as "jjhh", and the grid's events.
  template <class F>
  void on(std::string_view event, F handler) {
    events_.set(event, MakeHandler(std::move(handler)));
  }
  // Runs the event's handler at once, nested, and returns when it has ended.
  // A runtime error inside ends the handler silently with failure. Without a
  // handler the result is the default event result.
  EventResult triggerevent(std::string_view event, const EventArgs& args = {});
  bool HasHandler(std::string_view event) const { return events_.find(event) != nullptr; }

  // Asks for the keyboard focus; 1, or -1 when the control is hidden or disabled.
  int setfocus();

  // The user clicks the control (or presses its caption accelerator). Nothing
  // happens when it is disabled or hidden; a radio button becomes the checked
  // one of its window, a check box toggles; then clicked fires.
  bool Click();
  // The user picks item index (1-based) of a drop-down list: text becomes the
  // item, then selectionchanged fires with the index.
  bool SelectItem(int index);
  // The accelerator letter of the caption ("&C 出 题" gives 'C'), or 0.
  char Accelerator() const;

  void AddObserver(Observer* o);
  void RemoveObserver(Observer* o);

  void PropertyChanged(Prop id) override;

 protected:
  // Tells the control's observers, then its window's observers.
  void notify(const std::function<void(Observer&)>& fn);

 private:
  Window* parent_;
  std::string name_;
  ControlKind kind_;
  EventTable events_;
  std::vector<Observer*> observers_;
};

}  // namespace rt
