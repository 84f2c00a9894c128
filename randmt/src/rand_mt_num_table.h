#pragma once

#include <cstdint>
#include <memory>

#include "randmt.h"

// The numbers 1 to n in a shuffled order, handed out one at a time and reshuffled (a cyclic
// permutation of the current order, from a fresh generator seeded by the seed source) at the
// end of every pass.
class RandMTNumTable {
 public:
  RandMTNumTable() = default;
  virtual ~RandMTNumTable() = default;

  RandMTNumTable(const RandMTNumTable&) = delete;
  RandMTNumTable& operator=(const RandMTNumTable&) = delete;

  // Not owned; null means "use kRandMTSeedWithoutSource".
  void SetSeedSource(RandMTSeedSource* source) { seed_source_ = source; }

  // n > 0: entries 1 to n (empty when they cannot be allocated); n < 0: empty; n = 0: the
  // entries stay as they are. The read position is kept. Always true.
  bool Make(std::int32_t n);

  // One GetSeed (also for fewer than two entries), then Sattolo's shuffle of the current
  // order, so with two or more entries every entry moves. Always true.
  bool Shuffle();

  // The entry at the read position; reshuffles after the last entry of a pass. An empty table
  // gives 0 and does nothing else; a read position at or beyond the count (kept from a
  // longer table) is treated as the end of a pass before anything is read.
  std::int32_t Next();

  std::int32_t Count() const { return count_; }
  std::uint32_t ReadPosition() const { return read_position_; }

 private:
  std::uint32_t NextSeed();

  std::unique_ptr<std::int32_t[]> entries_;
  std::int32_t count_ = 0;
  RandMTSeedSource* seed_source_ = nullptr;
  std::uint32_t read_position_ = 0;
};
