// What a key click adds to the key path: the same keys with and without the click played
// before each one. The click goes to an ALSA device of the benchmark's own (the file plugin
// writing to /dev/null), so the figure is the program's share: handing the samples over
// without waiting. Target: at most 50 µs more per key.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "platform/sound.h"
#include "resources/click_sound.h"

namespace numora::bench {
namespace {

// Points HOME at a folder whose ALSA configuration sends the default device to /dev/null.
void UseQuietSoundDevice() {
  static const bool done = [] {
    char pattern[] = "/tmp/numora-click-bench-XXXXXX";
    const std::string home = mkdtemp(pattern);
    std::ofstream(home + "/.asoundrc")
        << "pcm.!default { type file; slave.pcm \"null\"; file \"/dev/null\"; format \"raw\" }\n";
    setenv("HOME", home.c_str(), 1);
    return true;
  }();
  (void)done;
}

const std::vector<int>& Keys() {
  static const std::vector<int> keys = KeyCodes("1 2 3 4 5 6 7 8 ENTER 2 * 3 + 4 /");
  return keys;
}

void BM_KeyWithoutClick(benchmark::State& state) {
  BenchCalculator c;
  for (auto _ : state) {
    for (int code : Keys()) c.Press(code);
    benchmark::DoNotOptimize(c.engine.machine.x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Keys().size()));
}
BENCHMARK(BM_KeyWithoutClick);

void BM_KeyWithClick(benchmark::State& state) {
  UseQuietSoundDevice();
  BenchCalculator c;
  platform::SoundPlayer click(resources::kClickSound);
  if (!click.Open()) {
    state.SkipWithError("the benchmark's sound device did not open");
    return;
  }
  for (auto _ : state) {
    for (int code : Keys()) {
      if (!click.Play()) state.SkipWithError("a click failed");
      c.Press(code);
    }
    benchmark::DoNotOptimize(c.engine.machine.x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Keys().size()));
}
BENCHMARK(BM_KeyWithClick);

}  // namespace
}  // namespace numora::bench
