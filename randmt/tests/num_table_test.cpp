/*
 * Tests for RandMTNumTable. A replacement nothrow array new can be made to fail on request. Pass
 * reads one full pass with Next, and CycleCount checks that each reshuffle moves the previous
 * order as a single cycle. Other tests cover the number of seed requests, the read position, empty
 * and negative sizes, a failed allocation, and the fixed seed used when no source is set. The
 * scripted StandInSeedSource repeats its last seed, so the number of seeds a test hands out can be
 * smaller than the number of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <vector>

#include "rand_mt_num_table.h"
#include "stand_in_seed_source.h"

// Lets a test make the table's allocation fail (the table allocates with nothrow new[]).
static bool fail_nothrow_array_new = false;

// While the flag is clear, the request is forwarded to the throwing global array new, and
// bad_alloc is turned into nullptr so that nothrow callers still see a null pointer on failure.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (fail_nothrow_array_new) return nullptr;
  try {
    return ::operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
// The memory comes from the ordinary ::operator new[], so it is returned through the ordinary
// array delete.
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
  ::operator delete[](pointer);
}

namespace {

// Reads exactly Count() values, which is one complete pass. The seed-count test below expects one
// reseed after each completed pass.
std::vector<std::int32_t> Pass(RandMTNumTable& table) {
  std::vector<std::int32_t> values(static_cast<std::size_t>(table.Count()));
  for (auto& value : values) value = table.Next();
  return values;
}

std::vector<std::int32_t> Sorted(std::vector<std::int32_t> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// Number of cycles of the permutation that takes `from` to `to`.
int CycleCount(const std::vector<std::int32_t>& from, const std::vector<std::int32_t>& to) {
  const std::size_t n = from.size();
  // Table values are 1..n and are used directly as indices, so index 0 stays unused and the vector
  // needs n + 1 slots.
  std::vector<std::size_t> index_in_from(n + 1);
  for (std::size_t i = 0; i < n; ++i) index_in_from[static_cast<std::size_t>(from[i])] = i;
  std::vector<bool> seen(n, false);
  int cycles = 0;
  // Example: from {1,2,3}, to {2,3,1}. From position 0, to[0] = 2 is at from-position 1, then
  // to[1] = 3 leads to 2, then to[2] = 1 leads back to 0, giving 1 cycle.
  for (std::size_t start = 0; start < n; ++start) {
    if (seen[start]) continue;
    ++cycles;
    for (std::size_t i = start; !seen[i]; i = index_in_from[static_cast<std::size_t>(to[i])])
      seen[i] = true;
  }
  return cycles;
}

class RandMTNumTableSizes : public ::testing::TestWithParam<std::int32_t> {};

// Every reshuffle is one cycle through all entries of the previous order (Sattolo's shuffle):
// with two or more entries no entry stays where it was.
TEST_P(RandMTNumTableSizes, EveryPassIsOneCycleOfThePrevious) {
  const std::int32_t n = GetParam();
  // Four scripted seeds feed four GetSeed calls; the fifth call gets the last seed again.
  StandInSeedSource source({3, 99, 12345, 0xFFFFFFFF});
  RandMTNumTable table;
  table.SetSeedSource(&source);
  table.Make(n);
  std::vector<std::int32_t> previous(static_cast<std::size_t>(n));
  // The first shuffled pass is compared with the order 1..n, so the test expects Make(n) to fill
  // the table with 1 to n.
  for (std::int32_t i = 0; i < n; ++i) previous[static_cast<std::size_t>(i)] = i + 1;
  table.Shuffle();

  for (int pass = 0; pass < 4; ++pass) {
    const std::vector<std::int32_t> order = Pass(table);
    // Comparing sorted copies checks that a pass holds exactly the same values, each once, before
    // the cycle count is taken.
    ASSERT_EQ(Sorted(order), Sorted(previous));
    EXPECT_EQ(CycleCount(previous, order), 1) << "pass " << pass;
    previous = order;
  }
  // 5 = one GetSeed for the first Shuffle plus one for each of the 4 completed passes.
  EXPECT_EQ(source.seed_calls(), 5u);  // the first shuffle and one per completed pass
  EXPECT_EQ(table.ReadPosition(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, RandMTNumTableSizes, ::testing::Values(2, 3, 5, 10, 257));

TEST(RandMTNumTable, EmptyTableGivesZeroAndCallsNothing) {
  StandInSeedSource source({1});
  RandMTNumTable table;
  table.SetSeedSource(&source);
  // An empty table gives 0 and never asks the source for a seed.
  EXPECT_EQ(table.Next(), 0);
  EXPECT_EQ(table.Next(), 0);
  EXPECT_EQ(source.seed_calls(), 0u);
  EXPECT_EQ(table.ReadPosition(), 0u);
}

TEST(RandMTNumTable, NegativeCountEmptiesTheTable) {
  StandInSeedSource source({1});
  RandMTNumTable table;
  table.SetSeedSource(&source);
  EXPECT_TRUE(table.Make(5));
  table.Next();
  table.Next();
  // A negative count still reports success and leaves zero entries.
  EXPECT_TRUE(table.Make(-7));
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(table.Shuffle());
  EXPECT_EQ(table.Next(), 0);
  // The two Next calls on the old table set the position to 2, and Make leaves it unchanged.
  EXPECT_EQ(table.ReadPosition(), 2u);  // kept, as for every Make
}

TEST(RandMTNumTable, FailedAllocationLeavesAnEmptyTable) {
  StandInSeedSource source({1});
  RandMTNumTable table;
  table.SetSeedSource(&source);
  table.Make(5);
  // The flag is cleared before the checks so that later allocations by the test framework are not
  // refused.
  fail_nothrow_array_new = true;
  const bool made = table.Make(1000);
  fail_nothrow_array_new = false;
  // Make reports success even though the allocation failed; only Count shows that the table is
  // empty.
  EXPECT_TRUE(made);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(table.Shuffle());
  EXPECT_EQ(table.Next(), 0);

  table.Make(3);  // and it recovers
  EXPECT_EQ(table.Count(), 3);
}

TEST(RandMTNumTable, WithoutSeedSourceUsesTheFixedSeed) {
  // A source whose only seed is the fixed constant must make the same orders as a table with no
  // source at all.
  StandInSeedSource fixed({kRandMTSeedWithoutSource});
  RandMTNumTable with_source, without_source;
  with_source.SetSeedSource(&fixed);
  for (RandMTNumTable* table : {&with_source, &without_source}) {
    table->Make(50);
    table->Shuffle();
  }
  EXPECT_EQ(Pass(without_source), Pass(with_source));
  // A second pass after the reshuffle must match too, because the scripted source repeats its
  // single seed.
  EXPECT_EQ(Pass(without_source), Pass(with_source));
}

}  // namespace
