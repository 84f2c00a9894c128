// The real Rand's engine gives std::mt19937's numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "runtime/mersenne_twister.h"

namespace {

constexpr long kStream = 3'000'000;  // some 4,800 refills

// Index of the first output where the two engines differ, or -1.
long FirstDifference(rt::MersenneTwister& ours, std::mt19937& standard, long count) {
  for (long i = 0; i < count; ++i) {
    if (ours() != standard()) return i;
  }
  return -1;
}

class MersenneTwisterSeeds : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MersenneTwisterSeeds, GivesTheStandardStream) {
  rt::MersenneTwister ours(GetParam());
  std::mt19937 standard(GetParam());
  EXPECT_EQ(FirstDifference(ours, standard, kStream), -1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MersenneTwisterSeeds,
                         ::testing::Values(0u, 1u, 5489u, 20240611u, 0xFFFFFFFFu));

TEST(MersenneTwister, StartsFromTheStandardSeedAndReseedsMidStream) {
  rt::MersenneTwister ours;
  std::mt19937 standard;
  EXPECT_EQ(FirstDifference(ours, standard, 1000), -1);
  // Reseeding part-way through a state restarts the sequence.
  ours.seed(42);
  standard.seed(42);
  EXPECT_EQ(FirstDifference(ours, standard, 2000), -1);
}

}  // namespace
