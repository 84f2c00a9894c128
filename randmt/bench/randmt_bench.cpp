// Speed of the generator against the standard library's MT19937 (the same recurrence), and of
// handing out a 10,000-entry number table through the export, reshuffles included.

#include <benchmark/benchmark.h>

#include <random>

#include "rand_mt_generator.h"
#include "randmt.h"

namespace {

void BM_RandMTGeneratorNext(benchmark::State& state) {
  RandMTGenerator generator;
  generator.Seed(12345);
  for (auto _ : state) benchmark::DoNotOptimize(generator.Next());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandMTGeneratorNext);

void BM_StdMt19937(benchmark::State& state) {
  std::mt19937 generator(12345);
  for (auto _ : state) benchmark::DoNotOptimize(generator());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdMt19937);

class CountingSeedSource : public RandMTSeedSource {
 public:
  void Reserved() override {}
  std::uint32_t GetSeed() override { return ++seed_; }

 private:
  std::uint32_t seed_ = 0;
};

// One call per iteration; every 10,000th call reshuffles the whole table.
void BM_RandMTGetNumTable10000(benchmark::State& state) {
  CountingSeedSource source;
  RandMTInit(&source);
  RandMTMakeNumTable(10000);
  std::uint16_t value = 0;
  for (auto _ : state) {
    RandMTGetNumTable(&value);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandMTGetNumTable10000);

}  // namespace

BENCHMARK_MAIN();
