/*
 * Checks RegresPolynom against hand-worked fits and their error order, platform errors, exact
 * recovery of known polynomials up to degree 5, and reference fits loaded from
 * polyfit_reference.inc.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/regression.h"
#include "list_array.h"

namespace statserver {
namespace {

using testing::ListArray;

struct PolynomCase {
  const char* name;
  long rate;
  ListArray ax, ay;
  std::vector<double> c;  // empty: the fit fails with `error`
  const char* error = nullptr;
};

class Polynom : public ::testing::TestWithParam<PolynomCase> {};

TEST_P(Polynom, FitsOrFailsWithItsMessage) {
  const PolynomCase& p = GetParam();
  if (p.error) {
    try {
      RegresPolynom(p.rate, p.ax, p.ay);
      ADD_FAILURE() << "expected the error " << p.error;
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), p.error);
    }
    return;
  }
  // Coefficients are compared within 1e-9 because the normal equations lose precision that a 1e-12
  // tolerance would not allow for.
  const std::vector<double> c = RegresPolynom(p.rate, p.ax, p.ay);
  ASSERT_EQ(c.size(), p.c.size());
  for (size_t i = 0; i < c.size(); ++i) EXPECT_NEAR(c[i], p.c[i], 1e-9) << "coefficient " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Fits, Polynom,
    ::testing::Values(
        PolynomCase{"LineThroughThreePoints", 1, {0, 1, 2}, {1, 3, 5}, {1, 2}},
        PolynomCase{"DegreeZeroIsTheMean", 0, {0, 1, 2}, {1, 3, 5}, {3}},
        PolynomCase{"LeastSquaresLine", 1, {1, 2, 3, 4}, {2, 4, 5, 4}, {2, 0.7}},
        PolynomCase{"ParabolaThroughThreePoints", 2, {0, 1, 2}, {1, 2, 5}, {1, 0, 1}},
        PolynomCase{"DimensionsDiffer", 1, {0, 1, 2, 3}, {1, 2, 3}, {},
                    message::kPointDimensions},
        PolynomCase{"TooFewPoints", 2, {0, 1}, {1, 2}, {}, message::kNoDecision},
        PolynomCase{"NoPoints", 3, {}, {}, {}, message::kNoDecision},
        PolynomCase{"NegativeDegree", -1, {0, 1}, {1, 2}, {}, message::kDegreeRange},
        PolynomCase{"DegreeAboveFifteen", 16, {0, 1}, {1, 2}, {}, message::kDegreeRange},
        PolynomCase{"DimensionsTestedBeforeDegree", 16, {0, 1}, {1}, {},
                    message::kPointDimensions}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolynomInput, PlatformErrorsPassThrough) {
  EXPECT_THROW(RegresPolynom(1, ListArray::Scalar(), ListArray{1}), testing::PlatformFailure);
  EXPECT_THROW(RegresPolynom(1, ListArray{0, 1}, ListArray{1, testing::kBad}),
               testing::PlatformFailure);
}

// Points on a known polynomial: the fit returns its coefficients.
TEST(PolynomAccuracy, RecoversExactCoefficientsUpToDegreeFive) {
  const std::vector<double> all = {1.5, -2, 0.5, 3, -1, 0.25};
  for (long degree = 1; degree <= 5; ++degree) {
    const std::vector<double> exact(all.begin(), all.begin() + degree + 1);
    std::vector<double> xs, ys;
    // Steps of 0.25 are exact in binary, giving 17 points from -2 to 2 with no drift.
    for (double x = -2; x <= 2; x += 0.25) {
      double y = 0;
      // Horner evaluation of exact[0] + exact[1] x + … up to degree.
      for (long i = degree; i >= 0; --i) y = y * x + exact[i];
      xs.push_back(x);
      ys.push_back(y);
    }
    const std::vector<double> c =
        RegresPolynom(degree, ListArray::FromVector(xs), ListArray::FromVector(ys));
    for (long i = 0; i <= degree; ++i) {
      EXPECT_NEAR(c[i], exact[i], 1e-9) << "degree " << degree << ", coefficient " << i;
    }
  }
}

struct Reference {
  long degree;
  std::vector<double> x, y, c;
};

// Random point sets fitted by numpy.polyfit (tests/make_polyfit_reference.py).
const std::vector<Reference> kReferences = {
#include "polyfit_reference.inc"
};

TEST(PolynomAccuracy, AgreesWithTheReferenceFits) {
  double worst = 0;  // largest coefficient difference relative to the largest coefficient
  for (const Reference& r : kReferences) {
    const std::vector<double> c =
        RegresPolynom(r.degree, ListArray::FromVector(r.x), ListArray::FromVector(r.y));
    ASSERT_EQ(c.size(), r.c.size());
    double scale = 0, difference = 0;
    for (size_t i = 0; i < c.size(); ++i) {
      scale = std::max(scale, std::abs(r.c[i]));
      difference = std::max(difference, std::abs(c[i] - r.c[i]));
    }
    // Dividing by the largest reference coefficient makes the limit independent of the
    // coefficients' scale.
    const double relative = difference / scale;
    EXPECT_LT(relative, 1e-9) << "degree " << r.degree << " with " << r.x.size() << " points";
    worst = std::max(worst, relative);
  }
  // Records the worst error in the test's XML report and also prints it.
  RecordProperty("worst_relative_error", std::to_string(worst));
  std::printf("worst relative error against the reference fits: %.3g\n", worst);
}

}  // namespace
}  // namespace statserver
