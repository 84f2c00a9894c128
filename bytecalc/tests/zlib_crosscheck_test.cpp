// CRC32 and Adler32 against zlib's on random data of every size a block can carry.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "host_tool.h"

namespace bytecalc_test {
namespace {

std::uint32_t MostSignificantFirst(const Bytes& v) {
  return std::uint32_t{v[0]} << 24 | std::uint32_t{v[1]} << 16 | std::uint32_t{v[2]} << 8 | v[3];
}

std::uint32_t LeastSignificantFirst(const Bytes& v) {
  return std::uint32_t{v[3]} << 24 | std::uint32_t{v[2]} << 16 | std::uint32_t{v[1]} << 8 | v[0];
}

class ZlibCrossCheck : public ::testing::Test {
 protected:
  void Check(const Bytes& data) {
    const Block block = Block().Entry("Data", data);
    const Bytes crc = Call("CRC32", block).value();
    const Bytes adler = Call("Adler32", block).value();
    ASSERT_EQ(crc.size(), 4u);
    ASSERT_EQ(adler.size(), 4u);
    const auto size = static_cast<uInt>(data.size());
    EXPECT_EQ(LeastSignificantFirst(crc), crc32(crc32(0, nullptr, 0), data.data(), size))
        << data.size() << " bytes";
    EXPECT_EQ(MostSignificantFirst(adler), adler32(adler32(0, nullptr, 0), data.data(), size))
        << data.size() << " bytes";
  }

  std::mt19937 random_{20240611};
};

TEST_F(ZlibCrossCheck, RandomData) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(0, 65535);
  for (int i = 0; i < 150; ++i) {
    Bytes data(i < 40 ? static_cast<std::size_t>(i) : length(random_));
    for (auto& b : data) b = static_cast<std::uint8_t>(byte(random_));
    Check(data);
  }
}

// The sums grow fastest on bytes FF; block edges of the inner loops sit at 16, 5550 and 65535.
TEST_F(ZlibCrossCheck, AllOnesAtEdgeLengths) {
  for (std::size_t size : {1u, 15u, 16u, 17u, 5549u, 5550u, 5551u, 11100u, 65534u, 65535u}) {
    Check(Bytes(size, 0xFF));
  }
}

}  // namespace
}  // namespace bytecalc_test
