/*
 * Two Gaussian elimination solvers working on 16 x 16 value copies. SolveLinearSystem exchanges a
 * zero pivot with the first non-zero row below it. It stores each normalised pivot row in u and
 * its right-hand side in y, then back-substitutes with x[k] = y[k] minus the sum of u[k][j] x[j].
 * GausElimination makes no exchange and keeps each row's multiplier. Its back-substitution uses
 * the caller's subtract_product, so the arithmetic follows the platform's variant rules.
 */
#include "core/linear_system.h"

#include <utility>

namespace statserver {

WorkVector SolveLinearSystem(WorkMatrix a, WorkVector b, long n) {
  WorkMatrix u{};  // normalised pivot rows
  WorkVector y{};  // normalised right-hand sides
  for (long k = 0; k < n; ++k) {
    if (IsZero(a[k][k])) {
      for (long i = k + 1; i <= n; ++i) {
        if (!IsZero(a[i][k])) {
          for (long t = 0; t <= n; ++t) std::swap(a[k][t], a[i][t]);
          std::swap(b[k], b[i]);
          break;
        }
      }
    }
    // This also throws when every entry below the pivot is zero or not a number, because the
    // exchange loop then finds nothing.
    if (IsZero(a[k][k])) throw Error(message::kNoDecision);
    y[k] = b[k] / a[k][k];
    for (long i = k + 1; i <= n; ++i) {
      b[i] = b[i] - a[i][k] * y[k];
      // Column k comes last, so the factor a[i][k] keeps its old value for every other column.
      for (long t = n; t >= k; --t) {
        // u[k] is rewritten identically for each row i; since k < n, row n always exists, so u[k]
        // is filled at least once.
        u[k][t] = a[k][t] / a[k][k];
        a[i][t] = a[i][t] - a[i][k] * u[k][t];
      }
    }
  }
  // The last pivot is never normalised, so x[n] is divided directly here.
  if (IsZero(a[n][n])) throw Error(message::kNoDecision);
  WorkVector x{};
  x[n] = b[n] / a[n][n];
  for (long k = n - 1; k >= 0; --k) {
    double s = 0;
    for (long j = k + 1; j <= n; ++j) s = s + u[k][j] * x[j];
    x[k] = y[k] - s;
  }
  return x;
}

std::vector<double> GausElimination(WorkMatrix a, WorkVector b, long n,
                                    double (*subtract_product)(double s, double x, double a)) {
  std::vector<double> x(n + 1);
  for (long k = 0; k < n; ++k) {
    for (long i = k + 1; i <= n; ++i) {
      // The test sits inside the row loop; because k < n, at least one row follows, so each pivot
      // 0..n-1 is checked.
      if (IsZero(a[k][k])) throw Error(message::kZeroPivot);
      const double f = -a[i][k] / a[k][k];
      a[i][k] = f;
      for (long j = k + 1; j <= n; ++j) a[i][j] = f * a[k][j] + a[i][j];
      b[i] = f * b[k] + b[i];
    }
  }
  if (IsZero(a[n][n])) throw Error(message::kZeroPivot);
  x[n] = b[n] / a[n][n];
  for (long k = n - 1; k >= 0; --k) {
    double s = b[k];
    // Row k above the diagonal still holds its eliminated values, so s ends as b[k] minus the sum
    // of a[k][j] x[j].
    for (long j = k + 1; j <= n; ++j) s = subtract_product(s, x[j], a[k][j]);
    x[k] = s / a[k][k];
  }
  return x;
}

}  // namespace statserver
