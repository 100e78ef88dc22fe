// What the paper tape adds to a key: the report of the dispatcher and the lines the tape
// builds from it, with the tape at its limit of lines (the oldest dropped as new ones come).
// Goal: at most 20 µs more per key than the key alone.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "windows/core/tape.h"

namespace numora::bench {
namespace {

const std::vector<int>& Keys() {
  static const std::vector<int> keys = KeyCodes(
      "360 n 0.5 i 100000 PV 0 FV PMT 1234.5 ENTER 3 * 4 + STO 1 RCL 1 2 / x<>y - 7 STO + 2");
  return keys;
}

void PressKeys(benchmark::State& state, Tape* tape) {
  BenchCalculator c;
  c.engine.keyRecorder = tape;
  for (auto _ : state) {
    for (int code : Keys()) c.Press(code);
    benchmark::DoNotOptimize(c.engine.machine.x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Keys().size()));
}

void BM_KeyWithoutTape(benchmark::State& state) {
  PressKeys(state, nullptr);
}
BENCHMARK(BM_KeyWithoutTape);

void BM_KeyWithFullTape(benchmark::State& state) {
  Tape tape;
  {
    BenchCalculator filler;
    filler.engine.keyRecorder = &tape;
    while (tape.Lines().size() < kTapeLineLimit)
      for (int code : Keys()) filler.Press(code);
  }
  PressKeys(state, &tape);
}
BENCHMARK(BM_KeyWithFullTape);

}  // namespace
}  // namespace numora::bench
