// The slowest sheets of the generators of types 5 to 14, drawn through the
// events themselves with the real random port; each must stay well under
// 50 ms so a click never feels slow.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "generate/chained_multiply_divide.h"
#include "generate/pattern_generator.h"
#include "generate/question_codes.h"
#include "runtime/real_ports.h"
#include "runtime/scripted_ports.h"
#include "shell/math_main.h"

namespace {

// A main window whose grid shows the type's layout with 13 rows.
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
  rt::RealRandom random;
  std::unique_ptr<rt::Runtime> runtime;
  math::AppGlobals globals;
  std::unique_ptr<math::MathMain> w;
};

// Type 11 ("连×") in range 6: about 34,000 attempts a question, some four
// million Rand calls for 39 questions.
void BM_ChainedProductRange6(benchmark::State& state) {
  SheetWindow s(11, 6, 39);
  for (auto _ : state) math::cb_1_liancheng(*s.w);
}
BENCHMARK(BM_ChainedProductRange6)->Unit(benchmark::kMillisecond);

// Type 12 ("连÷") in range 6: about 4,600 attempts a question.
void BM_ChainedQuotientRange6(benchmark::State& state) {
  SheetWindow s(12, 6, 39);
  for (auto _ : state) math::cb_1_lianchu(*s.w);
}
BENCHMARK(BM_ChainedQuotientRange6)->Unit(benchmark::kMillisecond);

// Type 14 in range 6 (operands to 200): about 360 attempts a question; 26
// questions a sheet, or 52 drawn when the count is 52.
void BM_PatternRange6(benchmark::State& state) {
  SheetWindow s(14, 6, static_cast<int>(state.range(0)));
  for (auto _ : state) math::cb_1_lianjjcc(*s.w);
}
BENCHMARK(BM_PatternRange6)->Arg(26)->Arg(52)->Unit(benchmark::kMillisecond);

}  // namespace
