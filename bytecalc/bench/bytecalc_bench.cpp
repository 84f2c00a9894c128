// CRC32 and Adler32 on a 65535-byte block, ours against zlib's.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "bytecalc.h"
#include "checksum_routines.h"

namespace {

constexpr std::size_t kBlockSize = 65535;

const std::vector<std::uint8_t>& Data() {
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
    std::vector<std::uint8_t> bytes = {1, 4, 'D', 'a', 't', 'a', 0xFF, 0xFF};
    bytes.insert(bytes.end(), Data().begin(), Data().end());
    return bytes;
  }();
  return block;
}

void Run(benchmark::State& state, auto checksum) {
  for (auto _ : state) benchmark::DoNotOptimize(checksum());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBlockSize);
}

void RunExport(benchmark::State& state, BlockFunction function) {
  const auto& block = DataBlock();
  std::uint8_t out[97];
  std::int32_t length = 0;
  Run(state, [&] {
    function(static_cast<std::int32_t>(block.size()), block.data(), &length, out);
    return out[10];
  });
}

void BM_Crc32_Ours(benchmark::State& state) {
  Run(state, [] { return bytecalc::Crc32Update(kBlockSize, Data().data()); });
}
void BM_Crc32_Zlib(benchmark::State& state) {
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

}  // namespace

BENCHMARK(BM_Crc32_Ours);
BENCHMARK(BM_Crc32_Zlib);
BENCHMARK(BM_Crc32_Export);
BENCHMARK(BM_Adler32_Ours);
BENCHMARK(BM_Adler32_Zlib);
BENCHMARK(BM_Adler32_Export);

BENCHMARK_MAIN();
