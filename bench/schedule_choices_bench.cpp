// The largest schedule with every choice: 2,044 periods in cents with 100 extra payments and
// the CET (target: built, CET included, <= 2 ms).
#include <benchmark/benchmark.h>

#include "windows/core/schedule.h"
#include "windows/core/schedule_cost.h"

namespace numora::bench {
namespace {

ScheduleParams LargestWithChoices(ExtraMode mode) {
  ScheduleParams p;
  p.periods = kMaxSchedulePeriods;
  p.i = 0.005L;
  p.pv = 2500000;
  p.cents = true;
  p.extraMode = mode;
  for (int32_t k = 1; k <= 100; ++k) p.extras.push_back({k * 10, 100});
  p.costs = {850, 0.0038L, 12.5L};
  return p;
}

void BuildWithCost(benchmark::State& state, ExtraMode mode) {
  const ScheduleParams p = LargestWithChoices(mode);
  for (auto _ : state) {
    ScheduleTable table;
    benchmark::DoNotOptimize(BuildSchedule(p, table));
    benchmark::DoNotOptimize(ScheduleCostRate(table));
    if (table.Periods() != kMaxSchedulePeriods) state.SkipWithError("the term was shortened");
  }
}

void BM_BuildSchedule2044CentsExtrasCet(benchmark::State& state) {
  BuildWithCost(state, ExtraMode::ReducePayment);
}
BENCHMARK(BM_BuildSchedule2044CentsExtrasCet)->Unit(benchmark::kMicrosecond);

// In full precision, where each balance is worked out from what is left to pay.
void BM_BuildSchedule2044ExactExtrasCet(benchmark::State& state) {
  ScheduleParams p = LargestWithChoices(ExtraMode::ReducePayment);
  p.cents = false;
  for (auto _ : state) {
    ScheduleTable table;
    benchmark::DoNotOptimize(BuildSchedule(p, table));
    benchmark::DoNotOptimize(ScheduleCostRate(table));
  }
}
BENCHMARK(BM_BuildSchedule2044ExactExtrasCet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora::bench
