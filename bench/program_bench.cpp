// A running program: ordinary steps replayed through the dispatcher, as the idle loop runs them.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/key_codes.h"
#include "engine/program.h"

namespace numora::bench {
namespace {

// Steps 01..98 alternate the digit 1 and +, step 99 jumps back to 01: every pass through the
// loop is 98 ordinary steps and one jump, which yields to the idle loop.
void BM_ProgramLoop(benchmark::State& state) {
  BenchCalculator c;
  for (int k = 1; k <= 98; ++k) c.engine.machine.prog[k] = MakeStep(0, 0, k % 2 ? kKey1 : kKeyAdd);
  c.engine.machine.prog[99] = MakeStep(kKeyG, kKeyRollDown, 1);
  c.Press(kKeyRunStop);
  for (auto _ : state) {
    RunProgram(c.engine);
    c.shell.Drain();
  }
  state.SetItemsProcessed(state.iterations() * 99);
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 99), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProgramLoop);

}  // namespace
}  // namespace numora::bench
