#include "checksum_routines.h"

#include <array>

namespace bytecalc {
namespace {

using Crc16Table = std::array<std::uint16_t, 256>;

// Both CRC-16 tables are computed by the compiler: constant data, nothing to race on.
constexpr Crc16Table BuildCrc16IbmTable() {
  Crc16Table table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned r = 0;
    unsigned c = i;
    for (int bit = 0; bit < 8; ++bit) {
      r = ((r ^ c) & 1u) ? (r >> 1) ^ 0xA001u : r >> 1;
      c >>= 1;
    }
    table[i] = static_cast<std::uint16_t>(r);
  }
  return table;
}

constexpr Crc16Table BuildCrc16CcittTable() {
  Crc16Table table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned r = 0;
    unsigned c = i << 8;
    for (int bit = 0; bit < 8; ++bit) {
      r = ((r ^ c) & 0x8000u) ? (r << 1) ^ 0x1021u : r << 1;
      c <<= 1;
    }
    table[i] = static_cast<std::uint16_t>(r);
  }
  return table;
}

constexpr Crc16Table Crc16IbmTable = BuildCrc16IbmTable();
constexpr Crc16Table Crc16CcittTable = BuildCrc16CcittTable();

// Slicing by 16: table k maps a byte to its CRC contribution k bytes further on. Table 0 is the
// standard table of the reflected polynomial 0xEDB88320.
constexpr int kCrc32Slices = 16;
using Crc32Tables = std::array<std::array<std::uint32_t, 256>, kCrc32Slices>;

constexpr Crc32Tables BuildCrc32Tables() {
  Crc32Tables tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i;
    for (int bit = 0; bit < 8; ++bit) r = (r & 1u) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
    tables[0][i] = r;
  }
  for (int k = 1; k < kCrc32Slices; ++k) {
    for (std::uint32_t i = 0; i < 256; ++i) {
      const std::uint32_t previous = tables[k - 1][i];
      tables[k][i] = (previous >> 8) ^ tables[0][previous & 0xFF];
    }
  }
  return tables;
}

constexpr Crc32Tables Crc32Table = BuildCrc32Tables();

// Little-endian 32-bit word at p, whatever the host's byte order.
inline std::uint32_t LoadLittle32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

constexpr std::uint32_t kAdlerModulus = 65521;
constexpr std::size_t kAdlerBlock = 5550;  // no sum passes 2^32 within a block
constexpr std::size_t kAdlerChunk = 16;
constexpr std::size_t kFletcherBlock = 360;

// x mod 65521 without division, using 65536 = 15 (mod 65521).
inline std::uint32_t ReduceAdler(std::uint32_t x) {
  x = (x & 0xFFFF) + 15 * (x >> 16);
  x = (x & 0xFFFF) + 15 * (x >> 16);
  return x >= kAdlerModulus ? x - kAdlerModulus : x;
}

}  // namespace

std::uint32_t Adler32Sums(std::size_t length, const std::uint8_t* bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  while (length > 0) {
    std::size_t block = length < kAdlerBlock ? length : kAdlerBlock;
    length -= block;
    // Per chunk of 16 bytes: a grows by their sum, b by 16 a plus their sum weighted 16 .. 1.
    // The sums are independent of one another, so the compiler can run them side by side.
    for (; block >= kAdlerChunk; block -= kAdlerChunk, bytes += kAdlerChunk) {
      std::uint32_t sum = 0;
      std::uint32_t weighted = 0;
      for (std::size_t i = 0; i < kAdlerChunk; ++i) {
        sum += bytes[i];
        weighted += static_cast<std::uint32_t>(kAdlerChunk - i) * bytes[i];
      }
      b += static_cast<std::uint32_t>(kAdlerChunk) * a + weighted;
      a += sum;
    }
    for (; block > 0; --block) {
      a += *bytes++;
      b += a;
    }
    a = ReduceAdler(a);
    b = ReduceAdler(b);
  }
  return b << 16 | a;
}

std::uint16_t FletcherSums(std::size_t length, const std::uint8_t* bytes) {
  std::uint32_t s = 0xFFFF;
  while (length > 0) {
    const std::size_t block = length < kFletcherBlock ? length : kFletcherBlock;
    for (std::size_t i = 0; i < block; ++i) s += bytes[i];
    s = (s & 0xFFFF) + (s >> 16);
    bytes += block;
    length -= block;
  }
  s = (s & 0xFFFF) + (s >> 16);
  return static_cast<std::uint16_t>(s);
}

std::uint16_t Crc16Ibm(std::size_t length, const std::uint8_t* bytes) {
  unsigned r = 0;
  for (std::size_t i = 0; i < length; ++i) r = (r >> 8) ^ Crc16IbmTable[(r ^ bytes[i]) & 0xFF];
  return static_cast<std::uint16_t>(r);
}

std::uint16_t Crc16Ccitt(std::uint16_t initial, std::size_t length, const std::uint8_t* bytes) {
  unsigned r = initial;
  for (std::size_t i = 0; i < length; ++i) {
    r = ((r << 8) & 0xFFFF) ^ Crc16CcittTable[((r >> 8) ^ bytes[i]) & 0xFF];
  }
  return static_cast<std::uint16_t>(r);
}

std::uint32_t Crc32Update(std::size_t length, const std::uint8_t* bytes) {
  if (bytes == nullptr) return 0;
  std::uint32_t r = 0xFFFFFFFFu;
  const auto& t = Crc32Table;
  for (; length >= 16; length -= 16, bytes += 16) {
    const std::uint32_t w0 = LoadLittle32(bytes) ^ r;
    const std::uint32_t w1 = LoadLittle32(bytes + 4);
    const std::uint32_t w2 = LoadLittle32(bytes + 8);
    const std::uint32_t w3 = LoadLittle32(bytes + 12);
    r = t[15][w0 & 0xFF] ^ t[14][(w0 >> 8) & 0xFF] ^ t[13][(w0 >> 16) & 0xFF] ^ t[12][w0 >> 24] ^
        t[11][w1 & 0xFF] ^ t[10][(w1 >> 8) & 0xFF] ^ t[9][(w1 >> 16) & 0xFF] ^ t[8][w1 >> 24] ^
        t[7][w2 & 0xFF] ^ t[6][(w2 >> 8) & 0xFF] ^ t[5][(w2 >> 16) & 0xFF] ^ t[4][w2 >> 24] ^
        t[3][w3 & 0xFF] ^ t[2][(w3 >> 8) & 0xFF] ^ t[1][(w3 >> 16) & 0xFF] ^ t[0][w3 >> 24];
  }
  for (; length > 0; --length) r = (r >> 8) ^ t[0][(r ^ *bytes++) & 0xFF];
  return ~r;
}

std::uint16_t InternetSum(std::size_t length, const std::uint8_t* bytes) {
  // A 64-bit total keeps every carry; folding it afterwards is the same as adding each carry
  // back in as it comes.
  std::uint64_t total = 0;
  std::size_t i = 0;
  for (; i + 1 < length; i += 2) total += bytes[i] | unsigned{bytes[i + 1]} << 8;
  if (i < length) total += unsigned{bytes[i]} << 8;
  while (total >> 16) total = (total & 0xFFFF) + (total >> 16);
  return static_cast<std::uint16_t>(total);
}

}  // namespace bytecalc
