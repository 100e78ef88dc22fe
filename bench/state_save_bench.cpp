// The automatic save: the whole machine written to NUMORA.FIN (temporary file, flushed to
// the disk, renamed over the old one). It runs a few seconds after the last key and at every
// save point, so it must stay well under 10 ms to never show.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/state_file.h"

namespace numora::bench {
namespace {

void BM_SaveStateFile(benchmark::State& state) {
  char folder[] = "/tmp/numora-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/NUMORA.FIN";
  Engine engine;
  for (int i = 0; i < kRegisterCount; ++i) engine.machine.reg[i] = 1.0L / (i + 3);
  for (int i = 1; i < kProgramSize; ++i) engine.machine.prog[i] = static_cast<uint32_t>(100000 + i);
  for (auto _ : state) {
    int reason = 0;
    if (!SaveStateFile(engine, path.c_str(), reason)) state.SkipWithError("the save failed");
  }
  unlink(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_SaveStateFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numora::bench
