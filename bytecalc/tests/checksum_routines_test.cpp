// InternetSum against a plain one's-complement sum of 16-bit words: every
// length and start offset, and contents that carry and fold the most.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "checksum_routines.h"

namespace bytecalc {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Word by word with each carry added back at once; an odd last byte is the
// high byte of its word.
std::uint16_t ReferenceSum(std::size_t length, const std::uint8_t* bytes) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < length; i += 2) {
    sum += i + 1 < length ? bytes[i] | bytes[i + 1] << 8 : bytes[i] << 8;
    if (sum > 0xFFFF) sum -= 0xFFFF;
  }
  return static_cast<std::uint16_t>(sum);
}

TEST(InternetSum, MatchesTheReferenceAtEveryLengthAndStart) {
  std::mt19937 random(20240611);
  Bytes buffer(300);
  for (auto& b : buffer) b = static_cast<std::uint8_t>(random());
  for (std::size_t start = 0; start < 4; ++start) {
    for (std::size_t length = 0; length + start <= buffer.size(); ++length) {
      ASSERT_EQ(InternetSum(length, buffer.data() + start),
                ReferenceSum(length, buffer.data() + start))
          << length << " bytes from offset " << start;
    }
  }
}

TEST(InternetSum, KeepsTheTwoZerosApart) {
  const Bytes zeros(8, 0);
  const Bytes ones = {0xFF, 0xFF};
  const Bytes to_all_ones = {0x01, 0x00, 0xFE, 0xFF};  // 0x0001 + 0xFFFE
  EXPECT_EQ(InternetSum(zeros.size(), zeros.data()), 0x0000);
  EXPECT_EQ(InternetSum(ones.size(), ones.data()), 0xFFFF);
  EXPECT_EQ(InternetSum(to_all_ones.size(), to_all_ones.data()), 0xFFFF);
}

struct Contents {
  std::string name;
  Bytes data;
};

class InternetSumContents : public ::testing::TestWithParam<Contents> {};

// Each content also from the three unaligned starts.
TEST_P(InternetSumContents, MatchesTheReference) {
  const Bytes& data = GetParam().data;
  for (std::size_t start = 0; start < 4; ++start) {
    Bytes shifted(start, 0xA5);
    shifted.insert(shifted.end(), data.begin(), data.end());
    EXPECT_EQ(InternetSum(data.size(), shifted.data() + start),
              ReferenceSum(data.size(), data.data()))
        << "from offset " << start;
  }
}

Bytes Repeated(std::size_t length, Bytes pattern) {
  Bytes bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = pattern[i % pattern.size()];
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    CarriesAndFolds, InternetSumContents,
    ::testing::Values(Contents{"AllOnes1", Bytes(1, 0xFF)}, Contents{"AllOnes3", Bytes(3, 0xFF)},
                      Contents{"AllOnes15", Bytes(15, 0xFF)}, Contents{"AllOnes17", Bytes(17, 0xFF)},
                      Contents{"AllOnes65534", Bytes(65534, 0xFF)},
                      Contents{"AllOnes65535", Bytes(65535, 0xFF)},
                      // Every 32-bit word carries, and the lanes' sums carry again when joined.
                      Contents{"TopBitsSet65535", Repeated(65535, {0x00, 0x80, 0x00, 0x80})},
                      Contents{"HighBytesOnly4097", Repeated(4097, {0x00, 0xFF})},
                      Contents{"LowBytesOnly4097", Repeated(4097, {0xFF, 0x00})},
                      // Words that add to 0xFFFF and to a multiple of it.
                      Contents{"OneAndItsComplement", Repeated(1027, {0x01, 0x00, 0xFE, 0xFF})},
                      // 0xFFFF0001 folds to 0x10000; with the last word FF FF one fold more
                      // is needed at the end.
                      Contents{"FoldsTwiceAtTheEnd", {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const ::testing::TestParamInfo<Contents>& info) { return info.param.name; });

}  // namespace
}  // namespace bytecalc
