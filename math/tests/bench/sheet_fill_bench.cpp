#include <benchmark/benchmark.h>

#include <random>

#include "generate/sheet_fill.h"
#include "runtime/real_ports.h"
#include "runtime/window.h"
#include "shell/layouts/worksheet_layouts.h"

namespace {

// The real random port on the standard library's mt19937, for comparison.
using StandardRandom = rt::EngineRandom<std::mt19937>;

// One full sheet of 52 division questions in range 6, the slowest single
// operation: about 10,000 pairs of draws. On the program's engine and, to
// compare, on the standard library's mt19937 (the same numbers).
template <class Random>
void BM_DivisionSheetRange6(benchmark::State& state) {
  Random random;
  random.Randomize(1);
  rt::Ports ports;
  ports.random = &random;
  rt::Runtime runtime(ports);
  rt::Window w{runtime, "math_main"};
  rt::Grid dw_1{w, "dw_1", math::WorksheetLayouts()};
  dw_1.dataobject = "dw_main";
  for (int i = 0; i < 13; ++i) dw_1.insertrow(0);
  for (auto _ : state) math::SheetFill(runtime, dw_1, 4, 6, 52);
}
BENCHMARK_TEMPLATE(BM_DivisionSheetRange6, rt::RealRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DivisionSheetRange6, StandardRandom)->Unit(benchmark::kMicrosecond);

}  // namespace
