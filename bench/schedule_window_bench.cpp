// Opening the schedule dialog at its largest, 2,044 periods: the dialog's controls and the
// filling of its list, heading, totals and panel (target: under 150 ms with the table build),
// and the same with the dialog's first picture drawn, the cells in sight written with it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/engine.h"
#include "windows/schedule_dialog.h"

namespace numora::bench {
namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "schedule_window_bench";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
}

// The largest loan the dialog takes: 2,044 periods at 0.5 %.
void UseLargestLoan(Engine& engine) {
  engine.machine.finN = kMaxSchedulePeriods;
  engine.machine.finI = 0.005L;
  engine.machine.finPV = 250000;
}

void BM_OpenScheduleDialog2044(benchmark::State& state) {
  EnsureApplication();
  Engine engine;
  UseLargestLoan(engine);
  for (auto _ : state) {
    ScheduleTable table;
    BuildSchedule(ScheduleParamsFrom(engine.machine, engine.state), table);
    ScheduleDialog dialog(engine, std::move(table), nullptr);
    dialog.Fill();
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_OpenScheduleDialog2044)->Unit(benchmark::kMillisecond);

void BM_OpenAndDrawScheduleDialog2044(benchmark::State& state) {
  EnsureApplication();
  Engine engine;
  UseLargestLoan(engine);
  for (auto _ : state) {
    ScheduleTable table;
    BuildSchedule(ScheduleParamsFrom(engine.machine, engine.state), table);
    ScheduleDialog dialog(engine, std::move(table), nullptr);
    dialog.Fill();
    benchmark::DoNotOptimize(dialog.grab());
  }
}
BENCHMARK(BM_OpenAndDrawScheduleDialog2044)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numora::bench
