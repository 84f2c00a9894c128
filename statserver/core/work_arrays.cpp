/*
 * PowerOf multiplies k times, so any k <= 0 gives 1.0. RequireFinite throws at the first infinity
 * or NaN.
 */
#include "core/work_arrays.h"

namespace statserver {

double PowerOf(double x, long k) {
  double r = 1.0;
  for (long i = 0; i < k; ++i) r *= x;
  return r;
}

void RequireFinite(const std::vector<double>& result) {
  for (double value : result) {
    if (!std::isfinite(value)) throw Error(message::kNotFinite);
  }
}

}  // namespace statserver
