#include <cmath>

#include "hostmath.h"

namespace {

// "atan2" takes y first and x second; every other function takes its first argument alone.
double Evaluate(std::uint32_t id, double first, double second) {
  switch (id) {
    case kSin:
      return std::sin(first);
    case kSinh:
      return std::sinh(first);
    case kCos:
      return std::cos(first);
    case kCosh:
      return std::cosh(first);
    case kTan:
      return std::tan(first);
    case kTanh:
      return std::tanh(first);
    case kFabs:
      return std::fabs(first);
    case kAcos:
      return std::acos(first);
    case kAsin:
      return std::asin(first);
    case kAtan:
      return std::atan(first);
    case kAtan2:
      return std::atan2(first, second);
    case kExp:
      return std::exp(first);
    case kLog:
      return std::log(first);
    case kLog10:
      return std::log10(first);
    default:
      return std::sqrt(first);
  }
}

}  // namespace

ModuleValue QLN_CALL MathFunctionHandler(const ModuleArg* args, std::uint32_t id) {
  ModuleValue working;
  // The host passes no count: only the records the function needs are read, and none for an
  // unknown id or a missing array.
  if (id < kSin || id > kSqrt || !args || !IsNumberTag(args[0].type)) return working;
  double second = 0.0;
  if (id == kAtan2) {
    if (!IsNumberTag(args[1].type)) return working;
    second = args[1].number;
  }
  working.number = Evaluate(id, args[0].number, second);
  working.type = kNumberTag;
  return working;
}
