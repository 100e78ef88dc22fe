// A key at the calculator window with the three viewers open, each refreshed when the key
// is done (their labels set and the windows' waiting events handled), against the same key
// with no viewer open. Goal: the viewers add at most 100 µs per key. Runs on the offscreen
// platform; built with the windows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/main_window.h"
#include "windows/data_windows.h"

namespace numora::bench {
namespace {

void PressKeys(benchmark::State& state, bool viewers) {
  Engine engine;
  MainWindow window(engine);
  window.show();
  if (viewers) {
    for (int command : {kCmdStackViewer, kCmdFinRegViewer, kCmdStatViewer}) {
      window.OnCommand(command, CommandOrigin::Menu);
    }
  }
  QApplication::processEvents();
  for (auto _ : state) {
    // 1 ENTER: a key that changes X, Y and LAST X, then the events it left behind.
    window.OnCommand(kKeyEnter, CommandOrigin::Replay);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_KeyWithoutViewers(benchmark::State& state) {
  PressKeys(state, false);
}
BENCHMARK(BM_KeyWithoutViewers);

void BM_KeyWithThreeOpenViewers(benchmark::State& state) {
  PressKeys(state, true);
}
BENCHMARK(BM_KeyWithThreeOpenViewers);

}  // namespace
}  // namespace numora::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
