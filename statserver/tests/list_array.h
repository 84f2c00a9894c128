/*
 * ListArray provides the argument-array interface over either a list of numbers or a list of rows.
 * Scalar() makes every operation throw PlatformFailure, and so does reading the kBad value. The
 * public reads counter counts successful Number calls, including those made through AddProduct and
 * AddTo, so tests can observe the order of reads.
 */
#pragma once
// A plain stand-in for a variant array: numbers, rows, and elements without a numeric reading.

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace statserver::testing {

// What the platform raises for a failed variant operation.
struct PlatformFailure : std::runtime_error {
  PlatformFailure() : std::runtime_error("variant operation failed") {}
};

// An element that has no numeric reading.
inline constexpr double kBad = -1.0e300;

class ListArray {
 public:
  ListArray() = default;
  ListArray(std::initializer_list<double> numbers) : numbers_(numbers) {}
  static ListArray Rows(std::initializer_list<ListArray> rows) {
    ListArray a;
    a.rows_ = rows;
    a.is_matrix_ = true;
    return a;
  }
  static ListArray FromVector(std::vector<double> numbers) {
    ListArray a;
    a.numbers_ = std::move(numbers);
    return a;
  }
  static ListArray FromRows(std::vector<ListArray> rows) {
    ListArray a;
    a.rows_ = std::move(rows);
    a.is_matrix_ = true;
    return a;
  }
  static ListArray Scalar() {
    ListArray a;
    a.is_array_ = false;
    return a;
  }

  long HighBound() const {
    if (!is_array_) throw PlatformFailure();
    // The high bound is size minus 1, so an empty list or matrix gives -1.
    return static_cast<long>(is_matrix_ ? rows_.size() : numbers_.size()) - 1;
  }
  double Number(long i) const {
    // Reading a number from a matrix, from outside 0..HighBound, or at kBad throws instead of
    // returning a value.
    if (!is_array_ || is_matrix_ || i < 0 || i > HighBound() || numbers_[i] == kBad) {
      throw PlatformFailure();
    }
    // Counted only after all checks pass, so a failed read adds nothing.
    ++reads;
    return numbers_[i];
  }
  ListArray Row(long i) const {
    // Row returns the row by value, so reads made on a row are counted on that copy only.
    if (!is_array_ || !is_matrix_ || i < 0 || i > HighBound()) throw PlatformFailure();
    return rows_[i];
  }
  // Both go through Number, so they count reads and throw in the same cases.
  double AddProduct(double sum, double factor, long i) const { return sum + factor * Number(i); }
  double AddTo(double value, long i) const { return value + Number(i); }
  static double SubtractProduct(double s, double x, double a) { return s - x * a; }

  // mutable because Number is const.
  mutable long reads = 0;  // elements read so far

 private:
  std::vector<double> numbers_;
  std::vector<ListArray> rows_;
  bool is_array_ = true;
  bool is_matrix_ = false;
};

}  // namespace statserver::testing
