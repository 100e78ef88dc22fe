// The converter's start: reading the shipped data file.
#include <benchmark/benchmark.h>

#include "converter/core/unit_table.h"

namespace mezura {
namespace {

void BM_LoadUnits(benchmark::State& state) {
  const std::string path = NUMORA_SOURCE_DIR "/resources/mezura.dat";
  UnitTable table;
  for (auto _ : state) {
    if (!LoadUnits(path, UnitFilter{}, table)) state.SkipWithError("mezura.dat not found");
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_LoadUnits)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mezura
