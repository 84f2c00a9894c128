// A property of a window or control that tells its owner when it changes,
// so the front can keep its widget in step.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace rt {

enum class Prop {
  // common
  Enabled, Visible, Checked, Text, BackColor, TextColor, X, Y, Width, Height,
  TextSize, FaceName, Weight, Italic, Underline, CharSet, FontFamily, FontPitch,
  TabOrder, Border, Alignment, Items, PictureName, DisplayOnly, OnTop, Pointer,
  // grid
  DataObject, LiveScroll, TitleText,
  // window
  Title,
};

class PropertyOwner {
 public:
  virtual ~PropertyOwner() = default;
  virtual void PropertyChanged(Prop id) = 0;
};

template <class T>
class Property {
 public:
  Property(PropertyOwner& owner, Prop id, T initial = T{})
      : owner_(&owner), id_(id), value_(std::move(initial)) {}
  Property(const Property&) = delete;

  Property& operator=(const T& v) {
    if (always_ || !(value_ == v)) {
      value_ = v;
      owner_->PropertyChanged(id_);
    }
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }
  // A double never lands in a whole-number property by accident: convert
  // explicitly with rt::ToLong or rt::ToInteger (truncation toward zero).
  template <class U>
    requires(std::is_floating_point_v<U> && std::is_integral_v<T>)
  Property& operator=(U v) = delete;

  operator const T&() const { return value_; }  // NOLINT: reads like the plain value
  const T& get() const { return value_; }
  Prop id() const { return id_; }
  // The owner hears every store, also of an unchanged value.
  void NotifyAlways() { always_ = true; }

  friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }

 private:
  PropertyOwner* owner_;
  Prop id_;
  T value_;
  bool always_ = false;
};

inline std::string operator+(const Property<std::string>& a, const std::string& b) { return a.get() + b; }
inline std::string operator+(const std::string& a, const Property<std::string>& b) { return a + b.get(); }

}  // namespace rt
