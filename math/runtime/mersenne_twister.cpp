#include "mersenne_twister.h"

namespace rt {

namespace {

constexpr std::size_t kShift = 397;  // distance to the word mixed in

// One word of the next state: the top bit of `upper` and the low 31 bits of
// `lower`, shifted, with the twist matrix applied by a mask instead of a
// branch on the low bit.
inline std::uint32_t Twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
  const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
  return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908B0DFu);
}

inline std::uint32_t Temper(std::uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  return y ^ (y >> 18);
}

}  // namespace

void MersenneTwister::seed(result_type seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kStateSize; ++i) {
    const std::uint32_t previous = state_[i - 1];
    state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
  }
  next_ = kStateSize;
}

// In runs so that no index needs a wrap-around test. The first and third runs
// are multiples of four words long, which lets even -O2 turn them into vector
// code; the second takes the three words left over.
void MersenneTwister::Refill() {
  constexpr std::size_t n = kStateSize;
  constexpr std::size_t vector_end = (n - kShift) / 4 * 4;
  std::size_t k = 0;
  for (; k < vector_end; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k + kShift]);
  for (; k < n - kShift; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k + kShift]);
  for (; k < n - 1; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k + kShift - n]);
  state_[n - 1] = Twist(state_[n - 1], state_[0], state_[kShift - 1]);
  // Tempered all at once here rather than one word per draw: the loop runs
  // on vectors and a draw is a plain load.
  for (k = 0; k < n; ++k) output_[k] = Temper(state_[k]);
  next_ = 0;
}

}  // namespace rt
