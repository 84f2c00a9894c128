// CRC32 and Adler32 on a 65535-byte block, ours against zlib's; the Internet
// sum, ours against a textbook loop.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <vector>

#include "bytecalc.h"
#include "checksum_routines.h"

namespace {

// 65535 is the largest length a two-byte length field can state (FF FF in DataBlock). It splits
// into 16383 four-byte words plus 3 bytes, so the textbook loop runs its word loop, its two-byte
// tail and its odd byte.
constexpr std::size_t kBlockSize = 65535;

const std::vector<std::uint8_t>& Data() {
  // Built once, on the first call, as a function-local static; seed 1 gives the same bytes on
  // every run, and each 32-bit draw keeps only its low byte.
  static const std::vector<std::uint8_t> data = [] {
    std::mt19937 random(1);
    std::vector<std::uint8_t> bytes(kBlockSize);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
  }();
  return data;
}

// The whole export call: a block with one Data entry of 65535 bytes, parsed and answered.
const std::vector<std::uint8_t>& DataBlock() {
  static const std::vector<std::uint8_t> block = [] {
    // Count 1, name length 4, the name, then the value length 0xFFFF big-endian: 8 + 65535 = 65543
    // bytes in all.
    std::vector<std::uint8_t> bytes = {1, 4, 'D', 'a', 't', 'a', 0xFF, 0xFF};
    bytes.insert(bytes.end(), Data().begin(), Data().end());
    return bytes;
  }();
  return block;
}

void Run(benchmark::State& state, auto checksum) {
  for (auto _ : state) benchmark::DoNotOptimize(checksum());
  // Only the 65535 data bytes count, not the block header or the reply, so the variants of one
  // checksum report comparable throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBlockSize);
}

void RunExport(benchmark::State& state, BlockFunction function) {
  const auto& block = DataBlock();
  // 97 bytes is the reply buffer every export requires of its caller.
  std::uint8_t out[97];
  std::int32_t length = 0;
  Run(state, [&] {
    function(static_cast<std::int32_t>(block.size()), block.data(), &length, out);
    // An Output reply has a count byte, a name-length byte, six name bytes and two length bytes,
    // so offset 10 is the first result byte.
    return out[10];
  });
}

void BM_Crc32_Ours(benchmark::State& state) {
  Run(state, [] { return bytecalc::Crc32Update(kBlockSize, Data().data()); });
}
void BM_Crc32_Zlib(benchmark::State& state) {
  // zlib's crc32 and adler32 return their starting value when given a null buffer, which seeds the
  // real call.
  Run(state, [] { return crc32(crc32(0, nullptr, 0), Data().data(), kBlockSize); });
}
void BM_Crc32_Export(benchmark::State& state) { RunExport(state, CRC32); }

void BM_Adler32_Ours(benchmark::State& state) {
  Run(state, [] { return bytecalc::Adler32Sums(kBlockSize, Data().data()); });
}
void BM_Adler32_Zlib(benchmark::State& state) {
  Run(state, [] { return adler32(adler32(0, nullptr, 0), Data().data(), kBlockSize); });
}
void BM_Adler32_Export(benchmark::State& state) { RunExport(state, Adler32); }

// The textbook Internet sum: 32-bit words (host order, little-endian here)
// into a 64-bit total that keeps every carry, folded to 16 bits at the end.
std::uint16_t TextbookInternetSum(std::size_t length, const std::uint8_t* p) {
  // The 64-bit total cannot overflow: 16383 words of at most 2^32 - 1 stay far below 2^64.
  std::uint64_t total = 0;
  std::size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    std::uint32_t word;
    std::memcpy(&word, p + i, 4);
    total += word;
  }
  if (i + 2 <= length) {
    total += p[i] | std::uint32_t{p[i + 1]} << 8;
    i += 2;
  }
  if (i < length) total += std::uint32_t{p[i]} << 8;
  while (total >> 16) total = (total & 0xFFFF) + (total >> 16);
  // After the fold loop the total is at most 0xFFFF, so the cast drops nothing.
  return static_cast<std::uint16_t>(total);
}

void BM_InternetSum_Ours(benchmark::State& state) {
  Run(state, [] { return bytecalc::InternetSum(kBlockSize, Data().data()); });
}
void BM_InternetSum_Textbook(benchmark::State& state) {
  Run(state, [] { return TextbookInternetSum(kBlockSize, Data().data()); });
}
void BM_IpChecksum_Export(benchmark::State& state) { RunExport(state, IPChecksum); }

}  // namespace

BENCHMARK(BM_Crc32_Ours);
BENCHMARK(BM_Crc32_Zlib);
BENCHMARK(BM_Crc32_Export);
BENCHMARK(BM_Adler32_Ours);
BENCHMARK(BM_Adler32_Zlib);
BENCHMARK(BM_Adler32_Export);
BENCHMARK(BM_InternetSum_Ours);
BENCHMARK(BM_InternetSum_Textbook);
BENCHMARK(BM_IpChecksum_Export);

BENCHMARK_MAIN();
