// The fifteen functions called as the host calls them: through the function table, with
// argument records, each result a value record whose storage the host provides and releases.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "stand_in_host.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

enum class Compare {
  kBits,  // exactly this double, sign of zero included
  kNear,  // within a few units in the last place
  kNaN,   // any NaN
};

struct HandlerCase {
  const char* label;
  const char* name;
  std::vector<ModuleArg> args;
  std::uint32_t tag;
  double number;
  Compare compare;
};

void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.label; }

class HostMathHandler : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host_.Ready()) << host_.Error(); }

  // The handler as the host finds it in the table.
  ModuleFunction Handler() const { return host_.get_fun_table()[0].handler; }

  static void ExpectNoResult(const ModuleValue& value) {
    const double number = value.number;  // copied out of the packed record
    EXPECT_EQ(value.type, kNoValueTag);
    EXPECT_EQ(Bits(number), Bits(0.0));
    EXPECT_TRUE(value.text.IsEmpty());
  }

  StandInHost host_{HostMathLibraryPath()};
};

class HandlerCases : public HostMathHandler, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerCases, ResultTagNumberAndEmptyText) {
  const HandlerCase& c = GetParam();
  const ModuleValue value = host_.Call(c.name, c.args);
  const double number = value.number;  // copied out of the packed record
  EXPECT_EQ(value.type, c.tag);
  switch (c.compare) {
    case Compare::kBits:
      EXPECT_EQ(Bits(number), Bits(c.number)) << number << " for " << c.number;
      break;
    case Compare::kNear:
      EXPECT_DOUBLE_EQ(number, c.number);
      break;
    case Compare::kNaN:
      EXPECT_TRUE(std::isnan(number)) << number;
      break;
  }
  EXPECT_TRUE(value.text.IsEmpty());
  EXPECT_STREQ(value.text.GetString(), "");
}

std::string CaseName(const ::testing::TestParamInfo<HandlerCase>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(
    Ordinary, HandlerCases,
    ::testing::Values(
        HandlerCase{"SinOfPiBySix", "sin", {Arg(kPi / 6)}, kNumberTag, 0.5, Compare::kNear},
        HandlerCase{"SinhOfOne", "sinh", {Arg(1)}, kNumberTag, 1.1752011936438014, Compare::kNear},
        HandlerCase{"CosOfPiByThree", "cos", {Arg(kPi / 3)}, kNumberTag, 0.5, Compare::kNear},
        HandlerCase{"CoshOfOne", "cosh", {Arg(1)}, kNumberTag, 1.5430806348152437, Compare::kNear},
        HandlerCase{"TanOfPiByFour", "tan", {Arg(kPi / 4)}, kNumberTag, 1.0, Compare::kNear},
        HandlerCase{
            "TanhOfHalf", "tanh", {Arg(0.5)}, kNumberTag, 0.46211715726000974, Compare::kNear},
        HandlerCase{"FabsOfNegative", "fabs", {Arg(-2.5)}, kNumberTag, 2.5, Compare::kBits},
        HandlerCase{"AcosOfHalf", "acos", {Arg(0.5)}, kNumberTag, kPi / 3, Compare::kNear},
        HandlerCase{"AcosOfMinusOne", "acos", {Arg(-1)}, kNumberTag, kPi, Compare::kNear},
        HandlerCase{"AsinOfOne", "asin", {Arg(1)}, kNumberTag, kPi / 2, Compare::kNear},
        HandlerCase{"AtanOfOne", "atan", {Arg(1)}, kNumberTag, kPi / 4, Compare::kNear},
        HandlerCase{"ExpOfOne", "exp", {Arg(1)}, kNumberTag, std::numbers::e, Compare::kNear},
        HandlerCase{"LogOfE", "log", {Arg(std::numbers::e)}, kNumberTag, 1.0, Compare::kNear},
        HandlerCase{"Log10OfThousand", "log10", {Arg(1000)}, kNumberTag, 3.0, Compare::kNear},
        HandlerCase{
            "SqrtOfTwo", "sqrt", {Arg(2)}, kNumberTag, std::numbers::sqrt2, Compare::kNear}),
    CaseName);

// atan2 takes y first and x second and answers in the quadrant of both signs.
INSTANTIATE_TEST_SUITE_P(
    Atan2, HandlerCases,
    ::testing::Values(
        HandlerCase{"OneZero", "atan2", {Arg(1), Arg(0)}, kNumberTag, kPi / 2, Compare::kNear},
        HandlerCase{"ZeroMinusOne", "atan2", {Arg(0), Arg(-1)}, kNumberTag, kPi, Compare::kNear},
        HandlerCase{"MinusOneMinusOne",
                    "atan2",
                    {Arg(-1), Arg(-1)},
                    kNumberTag,
                    -3 * kPi / 4,
                    Compare::kNear},
        HandlerCase{
            "OneTwo", "atan2", {Arg(1), Arg(2)}, kNumberTag, 0.4636476090008061, Compare::kNear}),
    CaseName);

// Domain and range problems are results like any other, with the number tag.
INSTANTIATE_TEST_SUITE_P(
    DomainAndRange, HandlerCases,
    ::testing::Values(
        HandlerCase{"LogOfZero", "log", {Arg(0)}, kNumberTag, -kInf, Compare::kBits},
        HandlerCase{"Log10OfZero", "log10", {Arg(0)}, kNumberTag, -kInf, Compare::kBits},
        HandlerCase{"LogOfMinusOne", "log", {Arg(-1)}, kNumberTag, 0, Compare::kNaN},
        HandlerCase{"Log10OfMinusOne", "log10", {Arg(-1)}, kNumberTag, 0, Compare::kNaN},
        HandlerCase{"SqrtOfMinusOne", "sqrt", {Arg(-1)}, kNumberTag, 0, Compare::kNaN},
        HandlerCase{"SqrtOfMinusZero", "sqrt", {Arg(-0.0)}, kNumberTag, -0.0, Compare::kBits},
        HandlerCase{"AsinOfTwo", "asin", {Arg(2)}, kNumberTag, 0, Compare::kNaN},
        HandlerCase{"AcosOfMinusOneAndHalf", "acos", {Arg(-1.5)}, kNumberTag, 0, Compare::kNaN},
        HandlerCase{"ExpOfZero", "exp", {Arg(0)}, kNumberTag, 1.0, Compare::kBits},
        HandlerCase{"ExpOf710", "exp", {Arg(710)}, kNumberTag, kInf, Compare::kBits},
        HandlerCase{"ExpOfMinus1000", "exp", {Arg(-1000)}, kNumberTag, 0.0, Compare::kBits},
        HandlerCase{"FabsOfMinusZero", "fabs", {Arg(-0.0)}, kNumberTag, 0.0, Compare::kBits}),
    CaseName);

// Any tag with bits 12 to 15 equal to 1 is a number; any other gives no result, whatever the
// number field holds.
INSTANTIATE_TEST_SUITE_P(
    Tags, HandlerCases,
    ::testing::Values(
        HandlerCase{"SqrtTag1001", "sqrt", {Arg(4, 0x1001)}, kNumberTag, 2.0, Compare::kBits},
        HandlerCase{"SqrtTag1FFF", "sqrt", {Arg(4, 0x1FFF)}, kNumberTag, 2.0, Compare::kBits},
        HandlerCase{"SqrtTag11004", "sqrt", {Arg(4, 0x11004)}, kNumberTag, 2.0, Compare::kBits},
        HandlerCase{"SqrtTag2004", "sqrt", {Arg(4, 0x2004)}, kNoValueTag, 0.0, Compare::kBits},
        HandlerCase{"SqrtTag0", "sqrt", {Arg(4, 0)}, kNoValueTag, 0.0, Compare::kBits},
        HandlerCase{"SqrtTag0FFF", "sqrt", {Arg(4, 0x0FFF)}, kNoValueTag, 0.0, Compare::kBits},
        HandlerCase{
            "Atan2SecondTag0", "atan2", {Arg(1), Arg(1, 0)}, kNoValueTag, 0.0, Compare::kBits},
        HandlerCase{"Atan2FirstTag2004",
                    "atan2",
                    {Arg(1, 0x2004), Arg(1)},
                    kNoValueTag,
                    0.0,
                    Compare::kBits},
        HandlerCase{"Atan2MixedTags",
                    "atan2",
                    {Arg(0, 0x1001), Arg(-1, 0x1FFF)},
                    kNumberTag,
                    kPi,
                    Compare::kNear}),
    CaseName);

// An unknown id gives no result and reads no argument: the records passed are not even there.
TEST_F(HostMathHandler, UnknownIdsGiveNoResultWithoutReadingArguments) {
  for (std::uint32_t id : {0u, 16u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(id);
    ExpectNoResult(Handler()(nullptr, id));
    const ModuleArg four = Arg(4);
    ExpectNoResult(Handler()(&four, id));
  }
}

// A host that passes no argument array at all gets no result rather than a crash.
TEST_F(HostMathHandler, NullArgumentsGiveNoResult) {
  for (std::uint32_t id = kSin; id <= kSqrt; ++id) {
    SCOPED_TRACE(id);
    ExpectNoResult(Handler()(nullptr, id));
  }
}

// The host owns the returned values: copies share the text and each is released on its own.
TEST_F(HostMathHandler, ResultsCopyAndReleaseInTheHost) {
  ModuleValue kept;
  {
    const ModuleValue value = host_.Call("sqrt", {Arg(9)});
    kept = value;
    const ModuleValue copy(value);
    EXPECT_EQ(double{copy.number}, 3.0);
  }
  EXPECT_EQ(kept.type, kNumberTag);
  EXPECT_EQ(double{kept.number}, 3.0);
  EXPECT_TRUE(kept.text.IsEmpty());
}

}  // namespace
