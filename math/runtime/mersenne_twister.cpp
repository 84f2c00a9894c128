#include "mersenne_twister.h"

namespace rt {

namespace {

constexpr std::size_t kSize = MersenneTwister::kStateSize;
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

// Twists the state and tempers all of it into output at once, rather than one
// word per draw: the loops run on vectors and a draw is a plain load. The
// twist goes in runs so that no index needs a wrap-around test; the long runs
// are multiples of eight words, which lets the compiler vectorise them even
// at -O2, and the short ones take the words left over. Where the processor
// has 256-bit vectors, a second copy of this function uses them (chosen once,
// at load time).
#if defined(__x86_64__) && defined(__ELF__)
[[gnu::target_clones("avx2", "default")]]
#endif
void TwistAndTemper(std::uint32_t* __restrict state, std::uint32_t* __restrict output) {
  constexpr std::size_t wrap = kSize - kShift;  // from here the far word wraps round
  constexpr std::size_t first_end = wrap / 8 * 8;
  constexpr std::size_t second_end = wrap + (kSize - 1 - wrap) / 8 * 8;
  std::size_t k = 0;
  for (; k < first_end; ++k) state[k] = Twist(state[k], state[k + 1], state[k + kShift]);
  for (; k < wrap; ++k) state[k] = Twist(state[k], state[k + 1], state[k + kShift]);
  for (; k < second_end; ++k) state[k] = Twist(state[k], state[k + 1], state[k - wrap]);
  for (; k < kSize - 1; ++k) state[k] = Twist(state[k], state[k + 1], state[k - wrap]);
  state[kSize - 1] = Twist(state[kSize - 1], state[0], state[kShift - 1]);
  for (k = 0; k < kSize; ++k) output[k] = Temper(state[k]);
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

void MersenneTwister::Refill() {
  TwistAndTemper(state_.data(), output_.data());
  next_ = 0;
}

}  // namespace rt
