// The schedule saved as a spreadsheet at its largest, 2,044 periods (target: the XLSX file
// written in under 100 ms), and the SAC table beside the equal-payment one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "windows/core/schedule_sheet.h"

namespace numora::bench {
namespace {

ScheduleTable LargestTable(AmortizationKind kind) {
  ScheduleParams p;
  p.periods = kMaxSchedulePeriods;
  p.i = 0.005L;
  p.pv = 250000;
  p.kind = kind;
  ScheduleTable table;
  BuildSchedule(p, table);
  return table;
}

std::string TemporaryFolder() {
  char pattern[] = "/tmp/numora-bench-XXXXXX";
  return mkdtemp(pattern) ? pattern : "/tmp";
}

// From the table to the file on the disk, sheet included.
void BM_ScheduleXlsx2044(benchmark::State& state) {
  const ScheduleTable table = LargestTable(AmortizationKind::ConstantAmortization);
  const std::string folder = TemporaryFolder();
  const std::string path = folder + "/esquema.xlsx";
  for (auto _ : state) {
    std::string reason;
    const Sheet sheet = MakeScheduleSheet(table, kMaxSchedulePeriods);
    if (!SaveScheduleSheet(sheet, ScheduleFileFormat::Xlsx, path, reason))
      state.SkipWithError(reason.c_str());
  }
  unlink(path.c_str());
  rmdir(folder.c_str());
}
BENCHMARK(BM_ScheduleXlsx2044)->Unit(benchmark::kMillisecond);

void BM_ScheduleCsvBr2044(benchmark::State& state) {
  const ScheduleTable table = LargestTable(AmortizationKind::ConstantAmortization);
  for (auto _ : state)
    benchmark::DoNotOptimize(ScheduleCsv(MakeScheduleSheet(table, kMaxSchedulePeriods),
                                         ScheduleFileFormat::CsvPortuguese));
}
BENCHMARK(BM_ScheduleCsvBr2044)->Unit(benchmark::kMillisecond);

void BM_BuildSacSchedule2044(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LargestTable(AmortizationKind::ConstantAmortization));
}
BENCHMARK(BM_BuildSacSchedule2044)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora::bench
