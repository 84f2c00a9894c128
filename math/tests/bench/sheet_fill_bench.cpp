#include <benchmark/benchmark.h>

#include "generate/sheet_fill.h"
#include "runtime/real_ports.h"
#include "runtime/window.h"
#include "shell/layouts/worksheet_layouts.h"

namespace {

// One full sheet of 52 division questions in range 6, the slowest single
// operation: about 10,000 pairs of draws.
void BM_DivisionSheetRange6(benchmark::State& state) {
  rt::RealRandom random;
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
BENCHMARK(BM_DivisionSheetRange6)->Unit(benchmark::kMicrosecond);

}  // namespace
