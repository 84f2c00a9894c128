/*
 * Checks RandMTGenerator against fixed state words and draws, and against std::mt19937 loaded with
 * the same state. It also covers the edge cases of its seeding: the first draw after Seed
 * regenerating, the lowest seed bit being ignored, and an unseeded static instance drawing zero.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "rand_mt_generator.h"

namespace {

std::vector<std::uint32_t> Draws(RandMTGenerator& generator, int count) {
  std::vector<std::uint32_t> draws(count);
  for (auto& draw : draws) draw = generator.Next();
  return draws;
}

TEST(RandMTGenerator, Seed12345FillsStateAndReloads) {
  RandMTGenerator generator;
  EXPECT_EQ(generator.Left(), -1);
  generator.Seed(12345);
  EXPECT_EQ(generator.Left(), 0);
  EXPECT_EQ(generator.StateWord(0), 12345u);
  // 12345 * 69069 = 852656805 = 0x32D282A5, below 2^32, so the first step does not wrap.
  EXPECT_EQ(generator.StateWord(1), 0x32D282A5u);
  EXPECT_EQ(generator.StateWord(623), 0x480B9ADDu);

  // Reload tempers and returns renewed word 0 itself, so the following Next calls hand out words 1
  // and 2 and leave left at 621.
  EXPECT_EQ(generator.Reload(), 0x9552F4DCu);
  EXPECT_EQ(generator.Left(), 623);
  EXPECT_EQ(generator.Next(), 0xFE5E3B80u);
  EXPECT_EQ(generator.Next(), 0x967FCE7Au);
  EXPECT_EQ(generator.Left(), 621);
}

TEST(RandMTGenerator, Seed1FirstDrawRegenerates) {
  RandMTGenerator generator;
  generator.Seed(1);
  // Seed left left_ at 0, so this first Next takes it to -1 and returns Reload()'s tempered word
  // 0.
  EXPECT_EQ(generator.Next(), 0xE2450886u);
  EXPECT_EQ(generator.Left(), 623);

  RandMTGenerator reloaded;
  reloaded.Seed(1);
  reloaded.Reload();
  // After an explicit Reload the draws start at word 1, so they differ from the first draw of the
  // generator above.
  EXPECT_EQ(reloaded.Next(), 0xF94C56FAu);
  EXPECT_EQ(reloaded.Next(), 0x81F0EEAFu);
  EXPECT_EQ(reloaded.Next(), 0xE30E8878u);
}

TEST(RandMTGenerator, The624thDrawAfterReloadRegenerates) {
  RandMTGenerator generator;
  generator.Seed(1);
  const std::uint32_t first = generator.Next();  // renewed word 0 of the first pass
  for (int i = 1; i < 624; ++i) generator.Next();
  // One regenerating draw plus 623 ordinary ones use up words 0 to 623; the next draw takes left
  // below zero and twists a second pass.
  EXPECT_EQ(generator.Left(), 0);
  const std::uint32_t second_pass = generator.Next();
  EXPECT_EQ(generator.Left(), 623);
  EXPECT_NE(second_pass, first);
}

// Seeds that differ only in the lowest bit give the same sequence.
class RandMTGeneratorLowBit
    : public ::testing::TestWithParam<std::pair<std::uint32_t, std::uint32_t>> {};

TEST_P(RandMTGeneratorLowBit, SameSequence) {
  RandMTGenerator even, odd;
  even.Seed(GetParam().first);
  odd.Seed(GetParam().second);
  // seed | 1 turns each pair into one seed, e.g. 12344 | 1 = 12345 and 0xFFFFFFFE | 1 =
  // 0xFFFFFFFF.
  EXPECT_EQ(Draws(even, 1500), Draws(odd, 1500));  // across two regenerations
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandMTGeneratorLowBit,
                         ::testing::Values(std::pair<std::uint32_t, std::uint32_t>{12344, 12345},
                                           std::pair<std::uint32_t, std::uint32_t>{0, 1},
                                           std::pair<std::uint32_t, std::uint32_t>{0xFFFFFFFE,
                                                                                   0xFFFFFFFF}));

// The recurrence and tempering are MT19937's: the standard engine, given the same state words,
// hands out the same sequence (its first draw also regenerates and tempers renewed word 0).
TEST(RandMTGenerator, MatchesStandardEngineFromTheSameState) {
  RandMTGenerator generator;
  generator.Seed(20240501);
  std::stringstream state;
  for (int i = 0; i < RandMTGenerator::kStateSize; ++i) state << generator.StateWord(i) << ' ';
  // Position 624 marks the reference's state as used up, so its first call regenerates, as the
  // freshly seeded generator's does.
  state << RandMTGenerator::kStateSize;  // the library's stream form ends with its position
  std::mt19937 reference;
  state >> reference;
  ASSERT_FALSE(state.fail());

  for (int i = 0; i < 2000; ++i) ASSERT_EQ(generator.Next(), reference()) << "draw " << i;
}

TEST(RandMTGenerator, AllZeroStateDrawsZero) {
  static RandMTGenerator zero;  // zero-initialised static storage, never seeded
  EXPECT_EQ(zero.Left(), -1);
  // An all-zero state twists to zeros and tempering 0 gives 0, so every regeneration keeps handing
  // out 0.
  EXPECT_EQ(zero.Next(), 0u);
  EXPECT_EQ(zero.Left(), 623);  // went to -2, regenerated
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(zero.Next(), 0u);
    ASSERT_EQ(zero.NextReal(), 0.0);
  }
}

TEST(RandMTGenerator, NextRealScalesEveryDraw) {
  RandMTGenerator integers, reals;
  integers.Seed(7);
  reals.Seed(7);
  for (int i = 0; i < 1300; ++i) {  // includes the regenerating draws
    const double real = reals.NextReal();
    ASSERT_EQ(real, integers.Next() / 4294967296.0) << "draw " << i;
    ASSERT_GE(real, 0.0);
    ASSERT_LT(real, 1.0);
  }
  // (2^32 - 1) * 2^-32 = 1 - 2^-32, which a double holds exactly, so the largest draw stays below
  // 1.
  EXPECT_EQ(RandMTGenerator::ToUnitInterval(0xFFFFFFFFu), 0.9999999997671694);
  EXPECT_LT(RandMTGenerator::ToUnitInterval(0xFFFFFFFFu), 1.0);
  EXPECT_EQ(RandMTGenerator::ToUnitInterval(0), 0.0);
}

}  // namespace
