// A key at the calculator window with the paper tape open, against the same key with the tape
// closed: the keys come as fast as the window takes them, and the tape shows their lines at
// its own pace (one refresh for the keys of 25 ms). Goal: the tape adds at most 20 µs per key.
// The last benchmark is one refresh alone: two new lines laid out and painted. Runs on the
// offscreen platform; built with the windows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/main_window.h"
#include "windows/data_windows.h"
#include "windows/tape_window.h"

namespace numora::bench {
namespace {

void PressKeys(benchmark::State& state, bool tape) {
  Engine engine;
  MainWindow window(engine);
  window.show();
  if (tape) window.OnCommand(kCmdTape, CommandOrigin::Menu);
  QApplication::processEvents();
  for (auto _ : state) {
    // 2 ×: a number keyed and the key that uses it, two lines on the tape.
    window.OnCommand(kKey2, CommandOrigin::Replay);
    window.OnCommand(kKeyMultiply, CommandOrigin::Replay);
    QApplication::processEvents();
    if (engine.machine.x > 1E300L) engine.machine.x = 1;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

void BM_KeysWithTapeClosed(benchmark::State& state) {
  PressKeys(state, false);
}
BENCHMARK(BM_KeysWithTapeClosed);

void BM_KeysWithTapeOpen(benchmark::State& state) {
  PressKeys(state, true);
}
BENCHMARK(BM_KeysWithTapeOpen);

void BM_TapeRefreshOfTwoLines(benchmark::State& state) {
  Engine engine;
  MainWindow window(engine);
  window.show();
  window.OnCommand(kCmdTape, CommandOrigin::Menu);
  auto* tape = window.findChild<TapeWindow*>("TAPE");
  QApplication::processEvents();
  for (auto _ : state) {
    window.OnCommand(kKey2, CommandOrigin::Replay);
    window.OnCommand(kKeyMultiply, CommandOrigin::Replay);
    tape->Refresh();
    tape->repaint();
    if (engine.machine.x > 1E300L) engine.machine.x = 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TapeRefreshOfTwoLines);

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
