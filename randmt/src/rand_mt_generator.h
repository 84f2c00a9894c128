#pragma once

#include <cstdint>

// The 32-bit Mersenne Twister (MT19937 recurrence and tempering) with a seeding of its own:
// the seed's lowest bit is forced to 1 and the state is filled by repeated multiplication by
// 69069. There is no default seed and no check for an unseeded generator: a generator in
// zero-initialised static storage holds an all-zero state and draws 0 for ever.
//
// A plain fixed-size object: no allocation, no clean-up, cheap to build on the stack.
class RandMTGenerator {
 public:
  static constexpr int kStateSize = 624;

  // Leaves the generator unseeded (left = -1); the state words and the read position are not
  // touched, so a static instance keeps its zero-initialised state.
  RandMTGenerator() : left_(-1) {}

  // Fills the state from seed | 1; the next draw regenerates the state (left = 0).
  void Seed(std::uint32_t seed);

  // Renews all 624 words in one in-place pass and returns the tempered renewed word 0.
  // Afterwards the ordinary draws hand out words 1 to 623 (left = 623).
  std::uint32_t Reload();

  // Next 32-bit draw. The draw that takes left below 0 regenerates and returns Reload().
  std::uint32_t Next() {
    if (--left_ < 0) return Reload();
    return Temper(state_[next_++]);
  }

  // Next() scaled by 2^-32: in [0, 1), largest value (2^32 - 1) * 2^-32.
  double NextReal() { return ToUnitInterval(Next()); }

  static constexpr double ToUnitInterval(std::uint32_t draw) {
    return static_cast<double>(draw) * (1.0 / 4294967296.0);
  }

  // Read-only views of the state, for checks of the seeding.
  std::uint32_t StateWord(int index) const { return state_[index]; }
  std::int32_t Left() const { return left_; }

 private:
  static std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
  }

  std::uint32_t state_[kStateSize];
  int next_;  // index of the word that the next ordinary draw hands out
  std::int32_t left_;
};
