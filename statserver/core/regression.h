#pragma once
// The regressions of a point set given as two argument arrays AX and AY of the same high bound h;
// point l is (AX[l], AY[l]), l = 0..h. Elements are read from index 0. See core/work_arrays.h for
// the argument-array interface; the platform's errors of reading the arrays pass through.

#include <vector>

#include "core/linear_system.h"

namespace statserver {

// Sums of a least-squares line v = c + b u.
class LineSums {
 public:
  void Add(double u, double v);
  // Returns {a, b} with a = e^c. Throws when the points do not define a line: none, one, or all u
  // equal.
  std::vector<double> Fit() const;

 private:
  double su_ = 0, sv_ = 0, suv_ = 0, suu_ = 0;
  int n_ = 0;
  double first_u_ = 0;
  bool spread_ = false;  // some u differs from the first
};

template <class Array>
long PointBound(const Array& ax, const Array& ay) {
  const long h = ax.HighBound();
  if (ay.HighBound() != h) throw Error(message::kPointDimensions);
  return h;
}

// Least-squares polynomial of degree rate (0 to 15) by the normal equations: returns c[0..rate],
// c[i] belonging to x^i. "Equations system does not have any decision" when the normal matrix has
// a pivot that stays zero (no points, fewer distinct x than coefficients, in exact arithmetic).
template <class Array>
std::vector<double> RegresPolynom(long rate, const Array& ax, const Array& ay) {
  const long h = PointBound(ax, ay);
  if (rate < 0 || rate >= kWorkSize) throw Error(message::kDegreeRange);
  WorkMatrix normal{};
  WorkVector right{};
  for (long i = 0; i <= rate; ++i) {
    for (long j = 0; j <= rate; ++j) {
      double sum = 0;
      for (long l = 0; l <= h; ++l) sum += PowerOf(ax.Number(l), i + j);
      normal[i][j] = sum;
    }
    double sum = 0;
    for (long l = 0; l <= h; ++l) sum = ay.AddProduct(sum, PowerOf(ax.Number(l), i), l);
    right[i] = sum;
  }
  const WorkVector c = SolveLinearSystem(normal, right, rate);
  std::vector<double> result(c.begin(), c.begin() + rate + 1);
  RequireFinite(result);
  return result;
}

// Power law y = a x^b through the points with y above 0: returns {a, b}.
template <class Array>
std::vector<double> RegresExtent(const Array& ax, const Array& ay) {
  const long h = PointBound(ax, ay);
  LineSums sums;
  for (long i = 0; i <= h; ++i) {
    const double x = ax.Number(i);
    const double y = ay.Number(i);
    if (!(y > 0.0)) continue;
    if (!(x > 0.0)) throw Error(message::kPowerArgument);
    sums.Add(std::log(x), std::log(y));
  }
  std::vector<double> result = sums.Fit();
  RequireFinite(result);
  return result;
}

// Exponential y + s = a e^(b x): s is 0 when every y is above 0, else it lifts the least y to 1.
// Returns {a, b, s}.
template <class Array>
std::vector<double> RegresExp(const Array& ax, const Array& ay) {
  const long h = PointBound(ax, ay);
  double least = 1e20;
  for (long i = 0; i <= h; ++i) {
    const double y = ay.Number(i);
    if (y < least) least = y;
  }
  const double s = least > 0.0 ? 0.0 : 1.0 - least;
  LineSums sums;
  for (long i = 0; i <= h; ++i) {
    const double x = ax.Number(i);
    const double w = ay.AddTo(s, i);
    sums.Add(x, std::log(w));
  }
  std::vector<double> result = sums.Fit();
  result.push_back(s);
  RequireFinite(result);
  return result;
}

// Exponential y = a e^(b x) with every y not above 0 taken as 0.0001. Returns {a, b}.
template <class Array>
std::vector<double> RegresExpExt(const Array& ax, const Array& ay) {
  constexpr double kSubstitute = 0.0001;
  const long h = PointBound(ax, ay);
  std::vector<bool> substituted(h + 1);
  for (long i = 0; i <= h; ++i) substituted[i] = !(ay.Number(i) > 0.0);
  LineSums sums;
  for (long i = 0; i <= h; ++i) {
    const double x = ax.Number(i);
    double y = ay.Number(i);
    if (substituted[i]) y = kSubstitute;
    sums.Add(x, std::log(y));
  }
  std::vector<double> result = sums.Fit();
  RequireFinite(result);
  return result;
}

}  // namespace statserver
