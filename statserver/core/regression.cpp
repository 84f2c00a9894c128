/*
 * LineSums collects running sums for a least-squares line. Fit refuses sets without a line, then
 * returns e to the power of the intercept, and the slope.
 */
#include "core/regression.h"

#include <cmath>

namespace statserver {

void LineSums::Add(double u, double v) {
  if (n_ == 0) {
    first_u_ = u;
  } else if (u != first_u_) {
    spread_ = true;
  }
  ++n_;
  su_ += u;
  sv_ += v;
  suv_ += u * v;
  suu_ += u * u;
}

std::vector<double> LineSums::Fit() const {
  if (n_ == 0) throw Error(message::kNoPoints);
  if (n_ == 1) throw Error(message::kOnePoint);
  if (!spread_) throw Error(message::kEqualArguments);
  const double n = n_;
  const double b = (su_ * sv_ - n * suv_) / (su_ * su_ - n * suu_);
  const double a = std::exp((sv_ - b * su_) / n);
  return {a, b};
}

}  // namespace statserver
