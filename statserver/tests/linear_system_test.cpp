/*
 * Runs each parameterised system through both GausMaster and Gaus. Each solver must return a
 * solution within 1e-12 or throw exactly its expected error text. Separate tests cover the limit
 * of 16 unknowns, platform errors passing through unchanged, and PowerOf.
 */
#include "core/linear_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "list_array.h"

namespace statserver {
namespace {

using testing::ListArray;
using testing::PlatformFailure;

// Either a solution or the message of the error.
struct Outcome {
  std::vector<double> x;
  const char* error = nullptr;
};

Outcome Solution(std::vector<double> x) { return {std::move(x), nullptr}; }
Outcome Failure(const char* error) { return {{}, error}; }

template <class Solver>
void ExpectOutcome(Solver solve, const ListArray& aa, const ListArray& ab, const Outcome& expected) {
  // When an error is expected, any returned result is a failure. Only statserver::Error is caught,
  // so a PlatformFailure escapes and fails the test.
  if (expected.error) {
    try {
      solve(aa, ab);
      ADD_FAILURE() << "expected the error " << expected.error;
    } catch (const Error& e) {
      // Texts are compared character by character because clients receive them unchanged.
      EXPECT_STREQ(e.what(), expected.error);
    }
    return;
  }
  const std::vector<double> x = solve(aa, ab);
  // The size check stops the loop from indexing past a shorter result.
  ASSERT_EQ(x.size(), expected.x.size());
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], expected.x[i], 1e-12) << "element " << i;
}

struct SystemCase {
  const char* name;
  ListArray aa;
  ListArray ab;
  Outcome master;  // GausMaster
  Outcome gaus;    // Gaus
};

class Solvers : public ::testing::TestWithParam<SystemCase> {};

TEST_P(Solvers, SolveOrFailWithTheirMessage) {
  const SystemCase& c = GetParam();
  ExpectOutcome([](auto& a, auto& b) { return GausMaster(a, b); }, c.aa, c.ab, c.master);
  ExpectOutcome([](auto& a, auto& b) { return Gaus(a, b); }, c.aa, c.ab, c.gaus);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
using R = ListArray;

// TwoByTwo: 2x + y = 3 and x + 3y = 5 give x = 0.8, y = 1.4. The exchange cases succeed only in
// GausMaster, because Gaus makes no exchange. In FirstNonZeroRowIsTakenNotTheLargest, row 1 (-1)
// is swapped up rather than row 2 (5); this gives -x0 = -2, x1 = 1 and 5·2 + x2 = 11, so the
// solution is {2, 1, 1}. A NaN pivot with only 0 below it stays unexchanged. 1e300 / 1e-300
// overflows to infinity. VectorTestedBeforeRows has both faults, so the vector test must come
// first.
INSTANTIATE_TEST_SUITE_P(
    Systems, Solvers,
    ::testing::Values(
        SystemCase{"OneVariable", R::Rows({{2}}), {6}, Solution({3}), Solution({3})},
        SystemCase{"OneZeroCoefficient", R::Rows({{0}}), {6}, Failure(message::kNoDecision),
                   Failure(message::kZeroPivot)},
        SystemCase{"TwoByTwo", R::Rows({{2, 1}, {1, 3}}), {3, 5}, Solution({0.8, 1.4}),
                   Solution({0.8, 1.4})},
        SystemCase{"ExchangeWithPositiveEntry", R::Rows({{0, 1}, {1, 0}}), {2, 3}, Solution({3, 2}),
                   Failure(message::kZeroPivot)},
        SystemCase{"ExchangeWithNegativeEntry", R::Rows({{0, 1}, {-1, 0}}), {2, -3},
                   Solution({3, 2}), Failure(message::kZeroPivot)},
        SystemCase{"ExchangeWithFirstNonZeroRowBelow", R::Rows({{0, 1, 1}, {0, 2, 1}, {1, 1, 1}}),
                   {2, 3, 3}, Solution({1, 1, 1}), Failure(message::kZeroPivot)},
        SystemCase{"FirstNonZeroRowIsTakenNotTheLargest",
                   R::Rows({{0, 1, 0}, {-1, 0, 0}, {5, 0, 1}}), {1, -2, 11}, Solution({2, 1, 1}),
                   Failure(message::kZeroPivot)},
        SystemCase{"SingularAtLastPivot", R::Rows({{1, 2}, {2, 4}}), {3, 6},
                   Failure(message::kNoDecision), Failure(message::kZeroPivot)},
        SystemCase{"NotANumberPivotCountsAsZero", R::Rows({{kNaN, 1}, {0, 1}}), {1, 1},
                   Failure(message::kNoDecision), Failure(message::kZeroPivot)},
        SystemCase{"VectorTooLong", R::Rows({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), {1, 2, 3, 4},
                   Failure(message::kVectorDimension), Failure(message::kVectorDimension)},
        SystemCase{"VectorTestedBeforeRows", R::Rows({{1, 0, 0}, {0, 1, 0}, {0, 0}}), {1, 2},
                   Failure(message::kVectorDimension), Failure(message::kVectorDimension)},
        SystemCase{"RowTooShort", R::Rows({{1, 0, 0}, {0, 1, 0}, {0, 0}}), {1, 2, 3},
                   Failure(message::kMatrixDimension), Failure(message::kMatrixDimension)},
        SystemCase{"EmptyMatrix", R::Rows({}), {}, Failure(message::kEmptyMatrix),
                   Failure(message::kEmptyMatrix)},
        SystemCase{"ResultOverflows", R::Rows({{1e-300}}), {1e300}, Failure(message::kNotFinite),
                   Failure(message::kNotFinite)}),
    [](const auto& info) { return std::string(info.param.name); });

// 16 unknowns means a high bound of 15, which still fits; 17 gives a high bound of 16, which
// SystemBound refuses.
TEST(SolverLimits, SixteenUnknownsFitAndSeventeenAreRefused) {
  for (long unknowns : {16L, 17L}) {
    // 2 x[i] = 2 (i + 1)
    std::vector<ListArray> rows;
    std::vector<double> right;
    for (long i = 0; i < unknowns; ++i) {
      std::vector<double> row(unknowns, 0.0);
      // A diagonal of 2 with right side 2(i + 1) has the exact answer x[i] = i + 1, with no
      // rounding.
      row[i] = 2;
      rows.push_back(ListArray::FromVector(row));
      right.push_back(2.0 * (i + 1));
    }
    const ListArray aa = ListArray::FromRows(rows);
    const ListArray ab = ListArray::FromVector(right);
    if (unknowns == 16) {
      const std::vector<double> x = GausMaster(aa, ab);
      const std::vector<double> y = Gaus(aa, ab);
      for (long i = 0; i < unknowns; ++i) {
        EXPECT_DOUBLE_EQ(x[i], i + 1.0);
        EXPECT_DOUBLE_EQ(y[i], i + 1.0);
      }
    } else {
      const Outcome refused = Failure(message::kTooManyUnknowns);
      ExpectOutcome([](auto& a, auto& b) { return GausMaster(a, b); }, aa, ab, refused);
      ExpectOutcome([](auto& a, auto& b) { return Gaus(a, b); }, aa, ab, refused);
    }
  }
}

TEST(SolverInput, PlatformErrorsPassThrough) {
  const ListArray identity = ListArray::Rows({{1, 0}, {0, 1}});
  // A scalar throws at HighBound. A kBad element throws when read, whether it is in AB or in a row
  // of AA.
  EXPECT_THROW(GausMaster(ListArray::Scalar(), ListArray{1, 2}), PlatformFailure);
  EXPECT_THROW(Gaus(identity, ListArray::Scalar()), PlatformFailure);
  EXPECT_THROW(GausMaster(identity, ListArray{1, testing::kBad}), PlatformFailure);
  EXPECT_THROW(Gaus(ListArray::Rows({{1, 0}, {testing::kBad, 1}}), ListArray{1, 2}),
               PlatformFailure);
}

TEST(PowerOf, MultipliesKTimes) {
  // The loop never runs for k <= 0, so 0 to the power 0 and 2 to the power -3 both give 1.
  EXPECT_EQ(PowerOf(0, 0), 1.0);
  EXPECT_EQ(PowerOf(2, -3), 1.0);
  EXPECT_EQ(PowerOf(2, 10), 1024.0);
  EXPECT_EQ(PowerOf(-1.5, 3), -3.375);
}

}  // namespace
}  // namespace statserver
