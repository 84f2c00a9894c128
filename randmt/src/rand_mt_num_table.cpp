/*
 * Make builds or clears the entries, Shuffle permutes them with a throwaway generator seeded from
 * the source, and Next hands them out from read_position_, reshuffling at the end of each pass.
 * Make never resets read_position_, so Next has to handle a position left past a shorter table.
 */
#include "rand_mt_num_table.h"

#include <new>
#include <utility>

#include "rand_mt_generator.h"

bool RandMTNumTable::Make(std::int32_t n) {
  if (n == 0) return true;
  entries_.reset();
  count_ = 0;
  if (n < 0) return true;
  // Hosts ask for tables of any size; a failed allocation leaves an empty table, not a throw.
  entries_.reset(new (std::nothrow) std::int32_t[static_cast<std::size_t>(n)]);
  if (!entries_) return true;
  count_ = n;
  for (std::int32_t i = 0; i < n; ++i) entries_[i] = i + 1;
  return true;
}

std::uint32_t RandMTNumTable::NextSeed() {
  return seed_source_ ? seed_source_->GetSeed() : kRandMTSeedWithoutSource;
}

bool RandMTNumTable::Shuffle() {
  RandMTGenerator generator;
  generator.Seed(NextSeed());
  // j = Next() % i is always below i, so entry i trades with an earlier one; with two entries, i =
  // 1 forces j = 0, a swap.
  for (std::int32_t i = count_ - 1; i >= 1; --i) {
    const std::int32_t j =
        static_cast<std::int32_t>(generator.Next() % static_cast<std::uint32_t>(i));
    std::swap(entries_[i], entries_[j]);
  }
  return true;
}

std::int32_t RandMTNumTable::Next() {
  if (count_ == 0) return 0;
  const auto count = static_cast<std::uint32_t>(count_);
  // A position of 3 kept after a five-entry table is rebuilt with two entries would index past the
  // end.
  if (read_position_ >= count) {
    Shuffle();
    read_position_ = 0;
  }
  const std::int32_t value = entries_[read_position_];
  if (++read_position_ >= count) {
    Shuffle();
    read_position_ = 0;
  }
  return value;
}
