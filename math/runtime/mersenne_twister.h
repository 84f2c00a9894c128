// The 32-bit Mersenne Twister (MT19937) behind the real Rand. Its outputs for
// a seed are those of std::mt19937 for the same seed; the state refill has no
// branch on the random bits, which the processor would mispredict half the
// time.
#pragma once

#include <array>
#include <cstdint>

namespace rt {

class MersenneTwister {
 public:
  using result_type = std::uint32_t;

  explicit MersenneTwister(result_type seed = 5489u) { this->seed(seed); }

  // Restarts the sequence from `seed`, as std::mt19937::seed does.
  void seed(result_type seed);

  result_type operator()() {
    if (next_ == kStateSize) Refill();
    return output_[next_++];
  }

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xFFFFFFFFu; }
  static constexpr std::size_t kStateSize = 624;  // words

 private:

  // Twists the whole state and tempers every word of it into output_.
  void Refill();

  std::array<result_type, kStateSize> state_;
  std::array<result_type, kStateSize> output_;
  std::size_t next_ = kStateSize;
};

}  // namespace rt
