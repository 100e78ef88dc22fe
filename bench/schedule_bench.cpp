// The amortization schedule at its largest: building the table, writing the dialog's texts
// and writing the clipboard text (targets: build <= 1 ms, text export <= 5 ms).
#include <benchmark/benchmark.h>

#include "windows/core/schedule.h"
#include "windows/core/schedule_text.h"

namespace numora::bench {
namespace {

MachineState LargestLoan() {
  MachineState m;
  m.finN = kMaxSchedulePeriods;
  m.finI = 0.005L;
  m.finPV = 250000;
  return m;
}

void BM_BuildSchedule2044(benchmark::State& state) {
  const ScheduleParams p = ScheduleParamsFrom(LargestLoan(), EngineState{});
  for (auto _ : state) {
    ScheduleTable table;
    benchmark::DoNotOptimize(BuildSchedule(p, table));
  }
}
BENCHMARK(BM_BuildSchedule2044)->Unit(benchmark::kMicrosecond);

// What the dialog fills its list, heading, totals and panel with, for a list of 74 characters.
void BM_ScheduleViewTexts2044(benchmark::State& state) {
  const MachineState m = LargestLoan();
  ScheduleTable table;
  BuildSchedule(ScheduleParamsFrom(m, EngineState{}), table);
  for (auto _ : state) benchmark::DoNotOptimize(MakeScheduleViewTexts(table, m, EngineState{}, 74));
}
BENCHMARK(BM_ScheduleViewTexts2044)->Unit(benchmark::kMillisecond);

void BM_ScheduleTextExport2044(benchmark::State& state) {
  const MachineState m = LargestLoan();
  ScheduleTable table;
  BuildSchedule(ScheduleParamsFrom(m, EngineState{}), table);
  const ScheduleSummary summary =
      MakeScheduleSummary(MakeScheduleViewTexts(table, m, EngineState{}, 74));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        BuildScheduleText(ScheduleTextFormat::Text, summary, &table, ',', '.'));
}
BENCHMARK(BM_ScheduleTextExport2044)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numora::bench
