#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "randmt.h"

// A host's seed source for tests: hands out scripted seeds in turn (the last one repeats)
// and counts the calls of both slots of its table.
class StandInSeedSource : public RandMTSeedSource {
 public:
  explicit StandInSeedSource(std::vector<std::uint32_t> seeds) : seeds_(std::move(seeds)) {}
  virtual ~StandInSeedSource() = default;

  void Reserved() override { ++reserved_calls_; }
  std::uint32_t GetSeed() override {
    const std::size_t index = seed_calls_ < seeds_.size() ? seed_calls_ : seeds_.size() - 1;
    ++seed_calls_;
    return seeds_[index];
  }

  std::size_t seed_calls() const { return seed_calls_; }
  std::size_t reserved_calls() const { return reserved_calls_; }

 private:
  std::vector<std::uint32_t> seeds_;
  std::size_t seed_calls_ = 0;
  std::size_t reserved_calls_ = 0;
};
