// The slowest sheets of the generators of types 5 to 14, drawn through the
// events themselves with the real random port; each must stay well under
// 50 ms so a click never feels slow.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "generate/chained_multiply_divide.h"
#include "generate/pattern_generator.h"
#include "generate/question_codes.h"
#include "runtime/real_ports.h"
#include "runtime/scripted_ports.h"
#include "shell/math_main.h"

namespace {

// The real random port on the standard library's mt19937: the same numbers as
// the program's engine, to compare their speed on the same sheets.
using StandardRandom = rt::EngineRandom<std::mt19937>;

// A main window whose grid shows the type's layout with 13 rows.
template <class Random = rt::RealRandom>
struct SheetWindow {
  SheetWindow(int type, int range, int count) {
    rt::Ports bundle = ports.bundle();
    random.Randomize(1);
    bundle.random = &random;
    runtime = std::make_unique<rt::Runtime>(bundle);
    w = std::make_unique<math::MathMain>(*runtime, globals);
    runtime->Open(*w);
    for (int k = 1; k <= math::kQuestionTypes; ++k) w->type_button(k).checked = (k == type);
    for (int k = 1; k <= math::kNumberRanges; ++k) w->range_box(k).checked = (k == range);
    w->dw_1.dataobject = std::string(math::QuestionTypeLayout(type));
    for (int i = 0; i < 13; ++i) w->dw_1.insertrow(0);
    w->il_number = static_cast<std::int16_t>(count);
  }
  rt::ScriptedPorts ports;
  Random random;
  std::unique_ptr<rt::Runtime> runtime;
  math::AppGlobals globals;
  std::unique_ptr<math::MathMain> w;
};

// Type 11 ("连×") in range 6: about 34,000 attempts a question, some four
// million Rand calls for 39 questions; on the program's engine and on the
// standard one.
template <class Random>
void BM_ChainedProductRange6(benchmark::State& state) {
  SheetWindow<Random> s(11, 6, 39);
  for (auto _ : state) math::cb_1_liancheng(*s.w);
}
BENCHMARK_TEMPLATE(BM_ChainedProductRange6, rt::RealRandom)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ChainedProductRange6, StandardRandom)->Unit(benchmark::kMillisecond);

// Type 12 ("连÷") in range 6: about 4,600 attempts a question.
void BM_ChainedQuotientRange6(benchmark::State& state) {
  SheetWindow<> s(12, 6, 39);
  for (auto _ : state) math::cb_1_lianchu(*s.w);
}
BENCHMARK(BM_ChainedQuotientRange6)->Unit(benchmark::kMillisecond);

// Type 14 in range 6 (operands to 200): about 360 attempts a question; 26
// questions a sheet, or 52 drawn when the count is 52.
void BM_PatternRange6(benchmark::State& state) {
  SheetWindow<> s(14, 6, static_cast<int>(state.range(0)));
  for (auto _ : state) math::cb_1_lianjjcc(*s.w);
}
BENCHMARK(BM_PatternRange6)->Arg(26)->Arg(52)->Unit(benchmark::kMillisecond);

}  // namespace
