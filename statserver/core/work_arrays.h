#pragma once
// Fixed-size work arrays of the solvers and of the polynomial fit, and their filling from argument
// arrays.
//
// An argument array is anything with the interface below: a variant array on Windows, a plain list
// in the tests. Every operation may throw the platform's own error (not an array, an index outside
// the array, an element without a numeric reading); the algorithms let it pass.
//
//   long HighBound() const;        high bound of the first dimension
//   double Number(long i) const;   element i read as a double
//   Array Row(long i) const;       element i read as an array (a row of a matrix)
//   double AddProduct(double sum, double factor, long i) const;
//                                  sum + factor * element i, in the platform's variant arithmetic
//   double AddTo(double value, long i) const;
//                                  value + element i, in the platform's variant arithmetic
//   static double SubtractProduct(double s, double x, double a);
//                                  s - x * a, in the platform's variant arithmetic

#include <array>
#include <cmath>
#include <vector>

#include "core/errors.h"

namespace statserver {

// A system with high bound n uses rows and columns 0 to n, so n may be 0 to 15.
inline constexpr long kWorkSize = 16;
using WorkVector = std::array<double, kWorkSize>;
using WorkMatrix = std::array<WorkVector, kWorkSize>;

// Pivot tests treat a value that is not a number as zero.
inline bool IsZero(double value) { return value == 0.0 || std::isnan(value); }

// The high bound of a coefficient matrix, refused when the work arrays cannot hold the system.
template <class Array>
long SystemBound(const Array& matrix) {
  const long n = matrix.HighBound();
  if (n < 0) throw Error(message::kEmptyMatrix);
  if (n >= kWorkSize) throw Error(message::kTooManyUnknowns);
  return n;
}

// Reads elements 0..n of src; its high bound must be n (0 <= n < kWorkSize).
template <class Array>
WorkVector VariantToVector(const Array& src, long n) {
  if (src.HighBound() != n) throw Error(message::kVectorDimension);
  WorkVector v{};
  for (long i = 0; i <= n; ++i) v[i] = src.Number(i);
  return v;
}

// Reads rows 0..n of src, each with high bound n (0 <= n < kWorkSize).
template <class Array>
WorkMatrix VariantToMatrix(const Array& src, long n) {
  WorkMatrix m{};
  for (long i = 0; i <= n; ++i) {
    const Array row = src.Row(i);
    if (row.HighBound() != n) throw Error(message::kMatrixDimension);
    for (long j = 0; j <= n; ++j) m[i][j] = row.Number(j);
  }
  return m;
}

// x to the integer power k by k roundings; 1.0 for k <= 0, also for x = 0.
double PowerOf(double x, long k);

// Refuses a result holding an infinity or a value that is not a number.
void RequireFinite(const std::vector<double>& result);

}  // namespace statserver
