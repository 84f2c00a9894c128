// The block codec inside the library: parsing into the map, writing a map back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "param_block.h"

namespace bytecalc {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<ParamMap> Parse(const Bytes& block) {
  return ParseParamBlock(block.data(), static_cast<std::int32_t>(block.size()));
}

// Lists names in the map's iteration order, which the tests use to check sorting.
std::vector<std::string> Names(const ParamMap& map) {
  std::vector<std::string> names;
  for (const auto& entry : map) names.push_back(entry.first);
  return names;
}

// Five entries: b = {1}, E9 = {2}, the empty name = {3}, ab with no value, and b again = {4}; the
// two zero bytes after them lie past the count and are ignored. The second b is dropped, and E9
// sorts after the ASCII names because names compare as unsigned bytes.
TEST(ParseParamBlock, OrdersNamesBytewiseAndKeepsTheFirstValue) {
  const Bytes block = {5,    1, 'b', 0, 1, 1,    1,   0xE9, 0, 1, 2,    0, 0, 1, 3,
                       2, 'a', 'b', 0, 0,    1,   'b', 0,   1, 4,    0, 0};
  const auto map = Parse(block);
  ASSERT_TRUE(map);
  EXPECT_EQ(Names(*map), (std::vector<std::string>{"", "ab", "b", "\xE9"}));
  EXPECT_EQ(map->at("b").bytes, Bytes{1});
  EXPECT_EQ(map->at("").bytes, Bytes{3});
  EXPECT_EQ(map->at("ab").length(), 0u);
}

// The name A, 0, x is stored as A, and the name 0, y as the empty name.
TEST(ParseParamBlock, CutsANameAtItsFirstZeroByte) {
  const Bytes block = {2, 3, 'A', 0, 'x', 0, 1, 7, 2, 0, 'y', 0, 1, 8};
  const auto map = Parse(block);
  ASSERT_TRUE(map);
  EXPECT_EQ(Names(*map), (std::vector<std::string>{"", "A"}));
  EXPECT_EQ(map->at("A").bytes, Bytes{7});
  EXPECT_EQ(map->at("").bytes, Bytes{8});
}

// Null input and lengths of 0 or below are refused, while the single count byte 0 is a valid empty
// map.
TEST(ParseParamBlock, RefusesWhatItCannotRead) {
  const Bytes one = {0};
  EXPECT_FALSE(ParseParamBlock(nullptr, 1));
  EXPECT_FALSE(ParseParamBlock(one.data(), 0));
  EXPECT_FALSE(ParseParamBlock(one.data(), -5));
  EXPECT_TRUE(ParseParamBlock(one.data(), 1));
  // Each block is one byte short of a complete entry.
  for (const Bytes& block : {Bytes{1, 0, 0}, Bytes{1, 1, 'A', 0}, Bytes{1, 0, 0, 2, 9}}) {
    // In order, these lack the second value-length byte, the second value-length byte again, and
    // the second value byte.
    EXPECT_FALSE(Parse(block)) << block.size();
  }
}

TEST(ParseParamBlock, ReadsTheLargestValue) {
  // FF FF declares the largest value length, 65535, and that many bytes follow.
  Bytes block = {1, 1, 'D', 0xFF, 0xFF};
  block.resize(block.size() + 65535, 0x5A);
  const auto map = Parse(block);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->at("D").length(), 65535u);
}

// An empty map is written as the single count byte 0, so out[1] keeps its 0xCC.
TEST(WriteParamBlock, WritesAnEmptyMapAsItsCount) {
  std::int32_t length = -1;
  std::uint8_t out[4] = {0xCC, 0xCC, 0xCC, 0xCC};
  EXPECT_TRUE(WriteParamBlock(ParamMap{}, &length, out));
  EXPECT_EQ(length, 1);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0xCC);
}

// Entries are written in map order: the empty name, A, Data, Size. Each costs 3 header bytes plus
// its name and value: 1 + 8 + 7 + 3 + 307 = 326 in all, and the byte after them stays unwritten.
TEST(WriteParamBlock, WritesWhatParsingReadsBack) {
  ParamMap map;
  map["Size"].bytes = {'2'};
  map["A"].bytes = {1, 2, 3};
  map[""].bytes = {};
  map["Data"].bytes.assign(300, 0x11);
  Bytes out(1000, 0xCC);
  std::int32_t length = 0;
  ASSERT_TRUE(WriteParamBlock(map, &length, out.data()));
  EXPECT_EQ(length, 1 + (3 + 4 + 1) + (3 + 1 + 3) + (3 + 0) + (3 + 4 + 300));
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 10), (Bytes{4, 0, 0, 0, 1, 'A', 0, 3, 1, 2}));
  const auto back = ParseParamBlock(out.data(), length);
  ASSERT_TRUE(back);
  EXPECT_EQ(Names(*back), Names(map));
  for (const auto& [name, value] : map) EXPECT_EQ(back->at(name).bytes, value.bytes) << name;
  EXPECT_EQ(out[static_cast<std::size_t>(length)], 0xCC);
}

// 1 count + 1 name length + 1 name + 2 value length + 65530 = 65535, the largest block accepted;
// out[65535] keeps its 0xCC.
TEST(WriteParamBlock, WritesABlockOfExactly65535Bytes) {
  ParamMap map;
  map["D"].bytes.assign(65530, 0x42);  // 1 + 3 + 1 + 65530
  Bytes out(65536, 0xCC);
  std::int32_t length = 0;
  ASSERT_TRUE(WriteParamBlock(map, &length, out.data()));
  EXPECT_EQ(length, 65535);
  EXPECT_EQ(out[65534], 0x42);
  EXPECT_EQ(out[65535], 0xCC);
}

// Where a value would have to be cut or the block could not say what it holds, nothing is written.
TEST(WriteParamBlock, RefusesBlocksItCannotWriteWhole) {
  ParamMap tooLong;
  tooLong["D"].bytes.assign(65531, 0x42);  // 65536 bytes in all
  ParamMap twoValues;
  // Two 40000-byte values make 80009 bytes, too long in all although each value fits its length
  // field.
  twoValues["A"].bytes.assign(40000, 1);
  twoValues["B"].bytes.assign(40000, 2);
  ParamMap longName;
  // A 256-byte name does not fit the one-byte name length.
  longName[std::string(256, 'n')].bytes = {1};
  ParamMap manyEntries;
  // 256 entries do not fit the one-byte count.
  for (int i = 0; i < 256; ++i) manyEntries[std::to_string(i)].bytes = {1};
  for (const ParamMap* map : {&tooLong, &twoValues, &longName, &manyEntries}) {
    Bytes out(8, 0xCC);
    std::int32_t length = -1;
    EXPECT_FALSE(WriteParamBlock(*map, &length, out.data()));
    EXPECT_EQ(length, -1);
    EXPECT_EQ(out, Bytes(8, 0xCC));
  }
}

// A count of 0 writes nothing; a count of 3 writes source[2], source[1], source[0] and leaves the
// fourth byte as it was.
TEST(CopyReversed, ReversesTheFirstNBytes) {
  const std::uint8_t source[] = {1, 2, 3, 4};
  std::uint8_t destination[4] = {9, 9, 9, 9};
  CopyReversed(destination, source, 0);
  EXPECT_EQ(Bytes(destination, destination + 4), (Bytes{9, 9, 9, 9}));
  CopyReversed(destination, source, 3);
  EXPECT_EQ(Bytes(destination, destination + 4), (Bytes{3, 2, 1, 9}));
}

}  // namespace
}  // namespace bytecalc
