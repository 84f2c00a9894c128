#pragma once
// The two solvers of a square linear system A x = b given as argument arrays: AA a list of rows,
// AB the right-hand side, both with high bound n (0 to 15). Both return x[0..n].
//
// Errors, in this order: an empty or too large matrix; "Vektor has wrong dimention" when AB's high
// bound is not n; "Matrix has wrong dimention" at the first row whose high bound is not n; then the
// pivots. The platform's errors of reading the arrays pass through.

#include <vector>

#include "core/work_arrays.h"

namespace statserver {

// Gaussian elimination on copies of a and b (rows and columns 0..n). A zero pivot is exchanged with
// the first row below whose entry in the pivot column is non-zero. Throws "Equations system does not
// have any decision" when a pivot stays zero, the last one included.
WorkVector SolveLinearSystem(WorkMatrix a, WorkVector b, long n);

// Elimination without row exchange: a zero pivot throws "!!!".
std::vector<double> GausElimination(WorkMatrix a, WorkVector b, long n,
                                    double (*subtract_product)(double s, double x, double a));

template <class Array>
std::vector<double> GausMaster(const Array& aa, const Array& ab) {
  const long n = SystemBound(aa);
  const WorkVector b = VariantToVector(ab, n);
  const WorkMatrix a = VariantToMatrix(aa, n);
  const WorkVector x = SolveLinearSystem(a, b, n);
  std::vector<double> result(x.begin(), x.begin() + n + 1);
  RequireFinite(result);
  return result;
}

template <class Array>
std::vector<double> Gaus(const Array& aa, const Array& ab) {
  const long n = SystemBound(aa);
  const WorkVector b = VariantToVector(ab, n);
  const WorkMatrix a = VariantToMatrix(aa, n);
  std::vector<double> result = GausElimination(a, b, n, &Array::SubtractProduct);
  RequireFinite(result);
  return result;
}

}  // namespace statserver
