// The exports as a host sees them: the library is loaded at run time and every test runs in a
// process of its own, so each starts from a freshly loaded library.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "library_loader.h"
#include "randmt.h"
#include "stand_in_seed_source.h"

namespace {

class RandMTExports : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.Loaded()) << RandMTLibraryPath() << ": " << library_.Error();
    Resolve(init_, "RandMTInit");
    Resolve(get_, "RandMTGet");
    Resolve(get_no_overlap_, "RandMTGetNoOverlap");
    Resolve(make_num_table_, "RandMTMakeNumTable");
    Resolve(get_num_table_, "RandMTGetNumTable");
  }

  void TearDown() override {
    const std::size_t calls_before_unload = source_.seed_calls();
    library_.Unload();
    EXPECT_EQ(source_.seed_calls(), calls_before_unload) << "unloading must not call GetSeed";
    EXPECT_EQ(source_.reserved_calls(), 0u) << "the first slot is never called";
  }

  template <typename Function>
  void Resolve(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(library_.Find(name));
    ASSERT_NE(function, nullptr) << name << " is not exported";
  }

  std::uint16_t Get(std::uint32_t max) {
    std::uint16_t value = 0xABCD;
    get_(max, &value);
    return value;
  }
  std::uint16_t GetNoOverlap(std::int32_t lo, std::int32_t hi) {
    std::uint16_t value = 0xABCD;
    get_no_overlap_(lo, hi, &value);
    return value;
  }
  std::uint16_t GetNumTable() {
    std::uint16_t value = 0xABCD;
    get_num_table_(&value);
    return value;
  }
  std::vector<std::uint16_t> GetNumTable(int count) {
    std::vector<std::uint16_t> values(static_cast<std::size_t>(count));
    for (auto& value : values) value = GetNumTable();
    return values;
  }

  using Values = std::vector<std::uint16_t>;

  // Many draws in [smallest, largest]; every result equal to its predecessor is lo.
  void ExpectRepeatsBecomeLo(std::int32_t lo, std::int32_t hi, std::uint16_t smallest,
                             std::uint16_t largest) {
    std::uint16_t previous = GetNoOverlap(lo, hi);
    int repeats = 0;
    for (int i = 0; i < 500; ++i) {
      const std::uint16_t value = GetNoOverlap(lo, hi);
      ASSERT_GE(value, smallest);
      ASSERT_LE(value, largest);
      if (value == previous) {
        ++repeats;
        ASSERT_EQ(value, static_cast<std::uint16_t>(lo));
      }
      previous = value;
    }
    EXPECT_GT(repeats, 0);
  }

  LibraryLoader library_{RandMTLibraryPath()};
  StandInSeedSource source_{{1}};
  decltype(&RandMTInit) init_ = nullptr;
  decltype(&RandMTGet) get_ = nullptr;
  decltype(&RandMTGetNoOverlap) get_no_overlap_ = nullptr;
  decltype(&RandMTMakeNumTable) make_num_table_ = nullptr;
  decltype(&RandMTGetNumTable) get_num_table_ = nullptr;
};

TEST_F(RandMTExports, GetAfterInit) {
  init_(&source_);
  EXPECT_EQ(source_.seed_calls(), 1u);
  EXPECT_EQ(Get(6), 5);
  EXPECT_EQ(Get(6), 6);
  EXPECT_EQ(Get(1000), 473);
}

TEST_F(RandMTExports, GetZeroDrawsNothingAndGetOneDraws) {
  init_(&source_);
  EXPECT_EQ(Get(0), 0);
  EXPECT_EQ(Get(6), 5);  // still the first draw
  EXPECT_EQ(Get(1), 1);  // the second draw
  EXPECT_EQ(Get(1000), 473);
}

TEST_F(RandMTExports, GetBeforeInitDrawsFromTheZeroGenerator) {
  for (std::uint32_t max : {1u, 6u, 65535u, 0xFFFFFFFFu}) EXPECT_EQ(Get(max), 1) << max;
  EXPECT_EQ(GetNoOverlap(3, 9), 3);
  EXPECT_EQ(source_.seed_calls(), 0u);
}

TEST_F(RandMTExports, GetNoOverlapAfterInit) {
  init_(&source_);
  Values values;
  for (int i = 0; i < 6; ++i) values.push_back(GetNoOverlap(1, 10));
  EXPECT_EQ(values, (Values{9, 5, 8, 7, 9, 10}));  // the sixth draw repeated 9
}

TEST_F(RandMTExports, GetNoOverlapSingleValueAndPairRanges) {
  init_(&source_);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetNoOverlap(5, 5), 5);
  Values pair;
  for (int i = 0; i < 6; ++i) pair.push_back(GetNoOverlap(1, 2));
  EXPECT_EQ(pair, (Values{1, 2, 1, 2, 1, 2}));
}

TEST_F(RandMTExports, GetNoOverlapFirstCallMeetsTheInitialPrevious) {
  EXPECT_EQ(GetNoOverlap(-1, 0), 0);  // draws 0xFFFF, the value held after loading
}

// Ranges the host does not guard against: a repeat in negative numbers becomes lo, and a
// reversed range draws hi + 1 to lo with repeats becoming lo.
TEST_F(RandMTExports, GetNoOverlapNegativeRange) {
  init_(&source_);
  ExpectRepeatsBecomeLo(-10, -1, 0xFFF6, 0xFFFE);
}

TEST_F(RandMTExports, GetNoOverlapReversedRange) {
  init_(&source_);
  ExpectRepeatsBecomeLo(10, 1, 2, 10);
}

TEST_F(RandMTExports, NumTableOfFivePassesAndReshuffles) {
  init_(&source_);
  EXPECT_TRUE(make_num_table_(5));
  EXPECT_EQ(source_.seed_calls(), 2u);
  EXPECT_EQ(GetNumTable(4), (Values{5, 1, 4, 2}));
  EXPECT_EQ(source_.seed_calls(), 2u);
  EXPECT_EQ(GetNumTable(), 3);
  EXPECT_EQ(source_.seed_calls(), 3u);  // the last entry of the pass reshuffled
  EXPECT_EQ(GetNumTable(5), (Values{3, 5, 2, 1, 4}));
}

TEST_F(RandMTExports, NumTableOfTen) {
  init_(&source_);
  EXPECT_TRUE(make_num_table_(10));
  EXPECT_EQ(GetNumTable(10), (Values{5, 4, 2, 6, 7, 8, 9, 1, 10, 3}));
}

TEST_F(RandMTExports, MakeKeepsTheReadPosition) {
  init_(&source_);
  make_num_table_(5);
  EXPECT_EQ(GetNumTable(2), (Values{5, 1}));
  make_num_table_(5);
  EXPECT_EQ(source_.seed_calls(), 3u);
  EXPECT_EQ(GetNumTable(3), (Values{4, 2, 3}));
  EXPECT_EQ(source_.seed_calls(), 4u);
}

TEST_F(RandMTExports, MakeZeroReshufflesTheSameEntries) {
  init_(&source_);
  make_num_table_(5);
  EXPECT_EQ(GetNumTable(2), (Values{5, 1}));
  EXPECT_TRUE(make_num_table_(0));  // 5 1 4 2 3 becomes 3 5 2 1 4, position 2 kept
  EXPECT_EQ(GetNumTable(3), (Values{2, 1, 4}));
}

TEST_F(RandMTExports, NumTableOfTwoSwapsEveryPass) {
  init_(&source_);
  make_num_table_(2);
  EXPECT_EQ(GetNumTable(8), (Values{2, 1, 1, 2, 2, 1, 1, 2}));
}

TEST_F(RandMTExports, NumTableOfOneReshufflesOnEveryCall) {
  init_(&source_);
  make_num_table_(1);
  for (std::size_t call = 1; call <= 4; ++call) {
    EXPECT_EQ(GetNumTable(), 1);
    EXPECT_EQ(source_.seed_calls(), 2 + call);
  }
}

TEST_F(RandMTExports, OnlyTheLow16BitsAreWritten) {
  init_(&source_);
  make_num_table_(65536);
  std::map<std::uint16_t, int> seen;
  for (int i = 0; i < 65536; ++i) ++seen[GetNumTable()];
  EXPECT_EQ(seen.size(), 65536u);  // 1 to 65535 and 65536 written as 0
  EXPECT_EQ(seen[0], 1);
}

// Cases the host must not reach but can: the library stays sound.

TEST_F(RandMTExports, EmptyTableWritesZeroAndCallsNothing) {
  init_(&source_);
  EXPECT_EQ(GetNumTable(), 0);  // before any table
  make_num_table_(3);
  EXPECT_TRUE(make_num_table_(-1));
  const std::size_t calls = source_.seed_calls();
  EXPECT_EQ(GetNumTable(3), (Values{0, 0, 0}));
  EXPECT_EQ(source_.seed_calls(), calls);
}

TEST_F(RandMTExports, ReadPositionBeyondAShorterTableStartsANewPass) {
  init_(&source_);
  make_num_table_(5);
  GetNumTable(3);
  make_num_table_(2);  // 2 1, read position 3 kept
  EXPECT_EQ(source_.seed_calls(), 3u);
  EXPECT_EQ(GetNumTable(), 1);  // reshuffled to 1 2, first entry
  EXPECT_EQ(source_.seed_calls(), 4u);
  EXPECT_EQ(GetNumTable(), 2);  // end of that pass
  EXPECT_EQ(source_.seed_calls(), 5u);
  EXPECT_EQ(GetNumTable(2), (Values{2, 1}));
}

TEST_F(RandMTExports, WithoutSeedSourceTheFixedSeedServes) {
  EXPECT_TRUE(make_num_table_(7));  // before any RandMTInit
  const Values unseeded = GetNumTable(7);

  StandInSeedSource fixed({kRandMTSeedWithoutSource});
  init_(&fixed);
  make_num_table_(7);
  EXPECT_EQ(GetNumTable(7), unseeded);

  init_(nullptr);  // a null source: the same fixed seed for the generator and the table
  const Values draws{Get(1000), Get(1000), Get(1000)};
  make_num_table_(7);
  EXPECT_EQ(GetNumTable(7), unseeded);
  init_(&fixed);
  EXPECT_EQ((Values{Get(1000), Get(1000), Get(1000)}), draws);
  EXPECT_EQ(fixed.reserved_calls(), 0u);
}

TEST_F(RandMTExports, NullOutPointersAreIgnored) {
  init_(&source_);
  get_(6, nullptr);  // draws 5, writes nothing
  EXPECT_EQ(Get(6), 6);
  get_(0, nullptr);
  get_no_overlap_(1, 10, nullptr);  // the previous result still moves on
  make_num_table_(5);
  get_num_table_(nullptr);  // hands out 5
  EXPECT_EQ(GetNumTable(), 1);
}

}  // namespace
