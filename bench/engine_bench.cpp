// The engine's hot paths: keys through the dispatcher with the display text, and the formatter.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "bench/bench_support.h"
#include "engine/display.h"
#include "engine/key_codes.h"
#include "engine/undo_history.h"

namespace numora::bench {
namespace {

// Eight digits and ENTER, over and over: every key formats and sends its display text.
void BM_DigitKey(benchmark::State& state) {
  BenchCalculator c;
  const std::vector<int> keys = KeyCodes("1 2 3 4 5 6 7 8 ENTER");
  for (auto _ : state) {
    for (int code : keys) c.Press(code);
    benchmark::DoNotOptimize(c.display.Text());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
  state.counters["keys/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * keys.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DigitKey);

// A realistic stream: numbers, ENTER, arithmetic, registers, and a loan solved every 20 keys.
void BM_MixedKeys(benchmark::State& state) {
  BenchCalculator c;
  const std::vector<int> keys = KeyCodes(
      "360 n 0.5 i 100000 PV 0 FV PMT "                         // 20 keys with the solve
      "12.5 ENTER 3 * 4 + STO 1 RCL 1 2 / x<>y - 7 STO + 2 "    // 20 keys
      "1.25 ENTER 8 * RCL 2 + 3 / CLx 42 ENTER 6 - RDN x<>y");  // 20 keys
  for (auto _ : state) {
    for (int code : keys) c.Press(code);
    benchmark::DoNotOptimize(c.engine.machine.x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
  state.counters["keys/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * keys.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixedKeys);

// What the undo history adds to a key: the snapshot before it, the comparison after it, and
// the copy kept when the key changed the machine (here every time), the ring full and
// turning. Compare with BM_MixedKeys, whose keys pay this too.
void BM_UndoStepOfAKey(benchmark::State& state) {
  BenchCalculator c;
  for (int k = 0; k < kUndoLevels + 10; ++k) c.Press(kKey1);  // the history full
  for (auto _ : state) {
    c.engine.undo.BeginStep(c.engine);
    c.engine.machine.x += 1;
    c.engine.undo.EndStep(c.engine);
  }
  state.counters["bytes/level"] = static_cast<double>(kUndoLevelBytes);
}
BENCHMARK(BM_UndoStepOfAKey);

// A key that changes nothing pays only the snapshot and the comparison.
void BM_UndoStepOfAKeyWithoutChange(benchmark::State& state) {
  BenchCalculator c;
  c.Press(kKey1);
  for (auto _ : state) {
    c.engine.undo.BeginStep(c.engine);
    c.engine.undo.EndStep(c.engine);
  }
}
BENCHMARK(BM_UndoStepOfAKeyWithoutChange);

void BM_FormatForDisplay(benchmark::State& state) {
  EngineState s;
  const Real values[] = {1234.5678L,   -0.000123L,  9.999L, 1.5E9L,
                         123456789.5L, 1.0L / 3.0L, -2.5L,  0.0L};
  size_t i = 0;
  char ip[kFormatPartSize], fp[kFormatPartSize], xp[kFormatPartSize];
  char text[kFormatTextSize];
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatForDisplay(text, s, values[i++ & 7], ip, fp, xp));
  }
}
BENCHMARK(BM_FormatForDisplay);

}  // namespace
}  // namespace numora::bench
