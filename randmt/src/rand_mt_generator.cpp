#include "rand_mt_generator.h"

namespace {

constexpr int kShift = 397;  // M of the recurrence
constexpr std::uint32_t kMatrix = 0x9908B0DFu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFu;

// One step of the recurrence: the upper bit of `word`, the lower bits of `following`,
// combined with the word `shifted` positions ahead.
inline std::uint32_t Twist(std::uint32_t word, std::uint32_t following, std::uint32_t shifted) {
  const std::uint32_t y = (word & kUpperMask) | (following & kLowerMask);
  return shifted ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

}  // namespace

void RandMTGenerator::Seed(std::uint32_t seed) {
  std::uint32_t x = seed | 1u;
  state_[0] = x;
  for (int i = 1; i < kStateSize; ++i) {
    x *= 69069u;  // wraps modulo 2^32
    state_[i] = x;
  }
  left_ = 0;
}

std::uint32_t RandMTGenerator::Reload() {
  // The same in-place pass as k = 0..623 with indices mod 624, split so that no index needs a
  // remainder: words from 227 on read words 0..396 already renewed by this pass.
  constexpr int kSplit = kStateSize - kShift;
  int k = 0;
  for (; k < kSplit; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k + kShift]);
  for (; k < kStateSize - 1; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k - kSplit]);
  state_[k] = Twist(state_[k], state_[0], state_[k - kSplit]);

  next_ = 1;
  left_ = kStateSize - 1;
  return Temper(state_[0]);
}
