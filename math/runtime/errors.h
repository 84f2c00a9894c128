// Runtime errors end the running handler silently; nothing done before is undone.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

enum class ErrorKind {
  NullObject,       // a control or object that does not exist
  NoParent,         // a control without a parent window
  DivisionByZero,
  NumericOverflow,
  CallFailed,       // a platform call that the runtime cannot carry out
};

// Thrown inside a handler; the event boundary catches it, records it with the
// runtime and ends the handler with failure.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorKind kind, const std::string& what)
      : std::runtime_error(what), kind_(kind) {}
  ErrorKind kind() const { return kind_; }

 private:
  ErrorKind kind_;
};

}  // namespace rt
