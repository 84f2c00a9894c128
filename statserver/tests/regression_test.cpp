/*
 * FitCurve runs one of the three curve fits. Each parameterised case must match within 1e-12 or
 * throw exactly its error text. Two further tests cover a set of 100 points and which bad element
 * fails first.
 */
#include "core/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "list_array.h"

namespace statserver {
namespace {

using testing::ListArray;

enum class Fit { kExtent, kExp, kExpExt };

std::vector<double> FitCurve(Fit fit, const ListArray& ax, const ListArray& ay) {
  switch (fit) {
    case Fit::kExtent: return RegresExtent(ax, ay);
    case Fit::kExp: return RegresExp(ax, ay);
    case Fit::kExpExt: return RegresExpExt(ax, ay);
  }
  // Reached only by a Fit value outside the three cases.
  return {};
}

struct CurveCase {
  const char* name;
  Fit fit;
  ListArray ax, ay;
  std::vector<double> result;  // empty: the fit fails with `error`
  const char* error = nullptr;
};

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, FitOrFailWithTheirMessage) {
  const CurveCase& c = GetParam();
  if (c.error) {
    try {
      FitCurve(c.fit, c.ax, c.ay);
      ADD_FAILURE() << "expected the error " << c.error;
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    return;
  }
  const std::vector<double> r = FitCurve(c.fit, c.ax, c.ay);
  ASSERT_EQ(r.size(), c.result.size());
  for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.result[i], 1e-12) << "element " << i;
}

const double kE = std::exp(1.0);

INSTANTIATE_TEST_SUITE_P(
    Points, Curves,
    ::testing::Values(
        CurveCase{"ExtentLeavesOutZeroY", Fit::kExtent, {1, 2, 3, 4}, {2, 16, 0, 128}, {2, 3}},
        CurveCase{"ExtentTestsOnlyTheYOfALeftOutPoint", Fit::kExtent, {-1, 1, 2}, {0, 3, 12},
                  {3, 2}},
        CurveCase{"ExtentNegativeXOfAUsedPoint", Fit::kExtent, {1, -2, 3}, {1, 2, 3}, {},
                  message::kPowerArgument},
        CurveCase{"ExtentNoPositiveY", Fit::kExtent, {1, 2}, {0, -1}, {}, message::kNoPoints},
        CurveCase{"ExtentOnePoint", Fit::kExtent, {1, 2}, {0, 5}, {}, message::kOnePoint},
        CurveCase{"ExtentAllXEqual", Fit::kExtent, {2, 2, 2}, {1, 2, 3}, {},
                  message::kEqualArguments},
        CurveCase{"ExpShiftsNegativeY", Fit::kExp, {0, 1}, {-1, 1}, {1, std::log(3.0), 2}},
        CurveCase{"ExpShiftsZeroY", Fit::kExp, {0, 1}, {0, kE - 1}, {1, 1, 1}},
        CurveCase{"ExpNoShiftForPositiveY", Fit::kExp, {0, 1, 2}, {2, 2 * kE, 2 * kE * kE},
                  {2, 1, 0}},
        CurveCase{"ExpEmpty", Fit::kExp, {}, {}, {}, message::kNoPoints},
        CurveCase{"ExpAllXEqual", Fit::kExp, {1, 1}, {1, 2}, {}, message::kEqualArguments},
        CurveCase{"ExpExtSubstitutesZero", Fit::kExpExt, {0, 1}, {0, 0.001},
                  {0.0001, std::log(10.0)}},
        CurveCase{"ExpExtSubstitutesNegative", Fit::kExpExt, {0, 1}, {-5, 0.001},
                  {0.0001, std::log(10.0)}},
        CurveCase{"ExpExtOnePoint", Fit::kExpExt, {3}, {4}, {}, message::kOnePoint},
        CurveCase{"DimensionsDiffer", Fit::kExpExt, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {},
                  message::kPointDimensions}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveInput, ManyPointsAreAccepted) {
  std::vector<double> xs, ys;
  for (int i = 1; i <= 100; ++i) {
    xs.push_back(i);
    // Points on y = 3 e^(0.05 x) for x = 1..100 must give back a = 3 and b = 0.05.
    ys.push_back(3 * std::exp(0.05 * i));
  }
  const std::vector<double> r = RegresExpExt(ListArray::FromVector(xs), ListArray::FromVector(ys));
  EXPECT_NEAR(r[0], 3, 1e-9);
  EXPECT_NEAR(r[1], 0.05, 1e-12);
}

// The exponential fits read the whole of AY before any x; the power fit reads x before y.
TEST(CurveInput, ReadOrderDecidesWhichBadElementFails) {
  const ListArray bad_x{1, testing::kBad};
  ListArray ay{1, 2};
  EXPECT_THROW(RegresExp(bad_x, ay), testing::PlatformFailure);
  // The minimum loop reads both AY elements, then AddTo reads AY[0] after AX[0]; AX[1] then throws
  // before AY[1] is read again.
  EXPECT_EQ(ay.reads, 3);  // all of AY, then AY[0] beside AX[0]
  ListArray ay_extent{1, 2};
  EXPECT_THROW(RegresExtent(bad_x, ay_extent), testing::PlatformFailure);
  // Only AY[0] is read, after AX[0]; AX[1] throws before AY[1].
  EXPECT_EQ(ay_extent.reads, 1);
}

}  // namespace
}  // namespace statserver
