// What three open viewers add to a key: the lines of the stack, financial-register and
// statistics viewers, built from the machine state after every key. Goal: at most 100 µs
// per key, so that typing never lags behind.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "windows/core/viewer_texts.h"

namespace numora::bench {
namespace {

const std::vector<int>& Keys() {
  static const std::vector<int> keys = KeyCodes(
      "360 n 0.5 i 100000 PV 0 FV PMT 12.5 ENTER 3 * 4 + STO 1 RCL 1 2 / x<>y - 7 STO + 2");
  return keys;
}

void BM_KeyAlone(benchmark::State& state) {
  BenchCalculator c;
  for (auto _ : state) {
    for (int code : Keys()) c.Press(code);
    benchmark::DoNotOptimize(c.engine.machine.x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Keys().size()));
}
BENCHMARK(BM_KeyAlone);

// The same keys, each followed by the refresh of the three viewers (the stack viewer's
// field holding 15 characters, as it does at the template's size).
void BM_KeyWithThreeViewers(benchmark::State& state) {
  BenchCalculator c;
  for (auto _ : state) {
    for (int code : Keys()) {
      c.Press(code);
      benchmark::DoNotOptimize(StackViewerLines(c.engine.machine, c.engine.state, 15));
      benchmark::DoNotOptimize(FinRegViewerLines(c.engine.machine, c.engine.state));
      benchmark::DoNotOptimize(StatViewerLines(c.engine.machine, c.engine.state));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Keys().size()));
}
BENCHMARK(BM_KeyWithThreeViewers);

}  // namespace
}  // namespace numora::bench
