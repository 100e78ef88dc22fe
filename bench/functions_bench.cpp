// The solvers behind the function keys, on realistic inputs.
#include <benchmark/benchmark.h>

#include <vector>

#include "functions/bonds.h"
#include "functions/calendar.h"
#include "functions/cash_flows.h"
#include "functions/tvm.h"

namespace numora::bench {
namespace {

// The rate of a 30-year monthly loan: 100,000 paid back with 599.55 a month.
void BM_SolveRate360(benchmark::State& state) {
  volatile Real pmt = -599.55L;
  for (auto _ : state) benchmark::DoNotOptimize(SolveRate(360, pmt, 100000, 0, 0));
}
BENCHMARK(BM_SolveRate360)->Unit(benchmark::kMicrosecond);

// The IRR of the largest list the machine can hold: 21 groups of 99 flows each.
void BM_IrrLargestList(benchmark::State& state) {
  std::vector<Real> flows(21 * 99);
  for (size_t k = 0; k < flows.size(); ++k) flows[k] = 150.0L + static_cast<Real>(k % 7) * 10;
  flows[0] = -250000;
  for (auto _ : state) benchmark::DoNotOptimize(CashFlowIrr(0, flows));
}
BENCHMARK(BM_IrrLargestList)->Unit(benchmark::kMillisecond);

// The yield of a 30-year semiannual bond bought at 95.
void BM_YieldThirtyYearBond(benchmark::State& state) {
  const CalendarDate settlement = MakeDate(2000, 1, 15);
  const CalendarDate maturity = MakeDate(2030, 3, 1);
  volatile Real price = 95.0L;
  for (auto _ : state) benchmark::DoNotOptimize(BondYield(6.75L, price, settlement, maturity));
}
BENCHMARK(BM_YieldThirtyYearBond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora::bench
