#include "checksum_routines.h"

#include <array>
#include <utility>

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

// CRC-32 a word of 8 bytes at a time. Crc32Table[k][x] is the register, from 0, after byte x
// followed by k zero bytes; Crc32Table[0] is the standard table of the reflected polynomial
// 0xEDB88320.
constexpr std::size_t kCrc32Word = 8;
using Crc32Tables = std::array<std::array<std::uint32_t, 256>, kCrc32Word>;

constexpr Crc32Tables BuildCrc32Tables() {
  Crc32Tables tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i;
    for (int bit = 0; bit < 8; ++bit) r = (r & 1u) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
    tables[0][i] = r;
  }
  for (std::size_t k = 1; k < kCrc32Word; ++k) {
    for (std::uint32_t i = 0; i < 256; ++i) {
      const std::uint32_t previous = tables[k - 1][i];
      tables[k][i] = (previous >> 8) ^ tables[0][previous & 0xFF];
    }
  }
  return tables;
}

constexpr Crc32Tables Crc32Table = BuildCrc32Tables();

// Register after the 8 bytes of `word` in `t`'s order (a register folded into its low 4 bytes).
constexpr std::uint32_t WordCrc(const Crc32Tables& t, std::uint64_t word) {
  return t[0][word >> 56] ^ t[1][(word >> 48) & 0xFF] ^ t[2][(word >> 40) & 0xFF] ^
         t[3][(word >> 32) & 0xFF] ^ t[4][(word >> 24) & 0xFF] ^ t[5][(word >> 16) & 0xFF] ^
         t[6][(word >> 8) & 0xFF] ^ t[7][word & 0xFF];
}

// Long inputs run as kCrc32Lanes interleaved CRCs: lane k takes words k, k + lanes, ... of the
// data. The register is linear in the data, so each lane carries its words' share forward to its
// own next word, and the lanes' chains of table lookups run side by side instead of one after
// another. Crc32LaneByteTable[7 - j][x]: byte x at place j of a word, followed by the rest of that
// word and the other lanes' words, up to the lane's next word.
constexpr std::size_t kCrc32Lanes = 5;
constexpr std::size_t kCrc32Block = kCrc32Word * kCrc32Lanes;

constexpr Crc32Tables BuildCrc32LaneByteTables() {
  Crc32Tables lanes{};
  for (std::size_t k = 0; k < kCrc32Word; ++k) {
    for (std::uint32_t x = 0; x < 256; ++x) {
      std::uint32_t r = Crc32Table[k][x];
      for (std::size_t word = 1; word < kCrc32Lanes; ++word) r = WordCrc(Crc32Table, r);
      lanes[k][x] = r;
    }
  }
  return lanes;
}

constexpr Crc32Tables Crc32LaneByteTable = BuildCrc32LaneByteTables();

// A lane's word is looked up in six pieces of 11, 11, 11, 11, 10 and 10 bits instead of eight
// bytes: a quarter fewer loads, the bound of a table CRC, while the 40 KB of tables stay in the
// level-1 cache. Each piece is one constant of its own, built from the byte tables.
constexpr std::size_t kLanePieces = 6;
constexpr unsigned kLanePieceShift[kLanePieces + 1] = {0, 11, 22, 33, 44, 54, 64};
using Crc32LanePiece = std::array<std::uint32_t, 2048>;

template <std::size_t P>
constexpr Crc32LanePiece BuildCrc32LanePiece() {
  Crc32LanePiece piece{};
  const unsigned bits = kLanePieceShift[P + 1] - kLanePieceShift[P];
  for (std::uint64_t v = 0; v < (std::uint64_t{1} << bits); ++v) {
    piece[v] = WordCrc(Crc32LaneByteTable, v << kLanePieceShift[P]);
  }
  return piece;
}

constexpr Crc32LanePiece Crc32LaneTable0 = BuildCrc32LanePiece<0>();
constexpr Crc32LanePiece Crc32LaneTable1 = BuildCrc32LanePiece<1>();
constexpr Crc32LanePiece Crc32LaneTable2 = BuildCrc32LanePiece<2>();
constexpr Crc32LanePiece Crc32LaneTable3 = BuildCrc32LanePiece<3>();
constexpr Crc32LanePiece Crc32LaneTable4 = BuildCrc32LanePiece<4>();
constexpr Crc32LanePiece Crc32LaneTable5 = BuildCrc32LanePiece<5>();

// A lane's share of `word` (its register already folded in), carried to its next word.
inline std::uint32_t LaneCrc(std::uint64_t word) {
  return Crc32LaneTable0[word & 0x7FF] ^ Crc32LaneTable1[(word >> 11) & 0x7FF] ^
         Crc32LaneTable2[(word >> 22) & 0x7FF] ^ Crc32LaneTable3[(word >> 33) & 0x7FF] ^
         Crc32LaneTable4[(word >> 44) & 0x3FF] ^ Crc32LaneTable5[word >> 54];
}

// Little-endian 64-bit word at p, whatever the host's byte order.
inline std::uint64_t LoadLittle64(const std::uint8_t* p) {
  return std::uint64_t{p[0]} | std::uint64_t{p[1]} << 8 | std::uint64_t{p[2]} << 16 |
         std::uint64_t{p[3]} << 24 | std::uint64_t{p[4]} << 32 | std::uint64_t{p[5]} << 40 |
         std::uint64_t{p[6]} << 48 | std::uint64_t{p[7]} << 56;
}

// One block of every lane, unrolled so that the lanes stay in registers.
template <std::size_t... K>
inline void StepLanes(std::array<std::uint32_t, kCrc32Lanes>& lane, const std::uint8_t* block,
                      std::index_sequence<K...>) {
  ((lane[K] = LaneCrc(LoadLittle64(block + kCrc32Word * K) ^ lane[K])), ...);
}

// Little-endian 32-bit word at p, whatever the host's byte order.
inline std::uint32_t LoadLittle32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

// One's-complement addition: the carry out of the top bit comes back in at the bottom.
inline std::uint32_t AddWithCarryBack(std::uint32_t sum, std::uint32_t word) {
  sum += word;
  return sum + (sum < word ? 1u : 0u);
}

inline std::uint32_t FoldSixteen(std::uint32_t x) { return (x & 0xFFFF) + (x >> 16); }

constexpr std::size_t kInternetLanes = 4;
constexpr std::size_t kInternetBlock = 4 * kInternetLanes;

constexpr std::uint32_t kAdlerModulus = 65521;
constexpr std::size_t kAdlerBlock = 5550;  // no sum passes 2^32 within a block
constexpr std::size_t kAdlerChunk = 32;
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
  if (length >= 2 * kCrc32Block) {
    std::array<std::uint32_t, kCrc32Lanes> lane{r};
    // All blocks but the last run interleaved; the last one gathers the lanes.
    for (std::size_t blocks = length / kCrc32Block - 1; blocks > 0; --blocks) {
      StepLanes(lane, bytes, std::make_index_sequence<kCrc32Lanes>{});
      bytes += kCrc32Block;
      length -= kCrc32Block;
    }
    r = 0;
    for (std::size_t k = 0; k < kCrc32Lanes; ++k) {
      r = WordCrc(Crc32Table, LoadLittle64(bytes + kCrc32Word * k) ^ lane[k] ^ r);
    }
    bytes += kCrc32Block;
    length -= kCrc32Block;
  }
  for (; length >= kCrc32Word; length -= kCrc32Word, bytes += kCrc32Word) {
    r = WordCrc(Crc32Table, LoadLittle64(bytes) ^ r);
  }
  for (; length > 0; --length) r = (r >> 8) ^ Crc32Table[0][(r ^ *bytes++) & 0xFF];
  return ~r;
}

std::uint16_t InternetSum(std::size_t length, const std::uint8_t* bytes) {
  // 32-bit little-endian words, each carry out of the top added back in. Long
  // data runs as four lanes, each carrying its own carries, so that the chains
  // of additions run side by side; one's-complement addition does not depend
  // on the order, so joining the lanes gives the single chain's sum.
  std::uint32_t sum = 0;
  if (length >= kInternetBlock) {
    std::array<std::uint32_t, kInternetLanes> lane{};
    for (; length >= kInternetBlock; length -= kInternetBlock, bytes += kInternetBlock) {
      for (std::size_t k = 0; k < kInternetLanes; ++k) {
        lane[k] = AddWithCarryBack(lane[k], LoadLittle32(bytes + 4 * k));
      }
    }
    for (const std::uint32_t partial : lane) sum = AddWithCarryBack(sum, partial);
  }
  for (; length >= 4; length -= 4, bytes += 4) sum = AddWithCarryBack(sum, LoadLittle32(bytes));
  sum = FoldSixteen(sum);
  if (length >= 2) {
    sum += bytes[0] | std::uint32_t{bytes[1]} << 8;
    bytes += 2;
    length -= 2;
  }
  if (length == 1) sum += std::uint32_t{bytes[0]} << 8;  // the high byte of a word ending in 0
  return static_cast<std::uint16_t>(FoldSixteen(FoldSixteen(sum)));
}

}  // namespace bytecalc
