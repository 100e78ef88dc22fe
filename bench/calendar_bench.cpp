// Business days between dates far apart, with the national holidays alone and with a user's
// file of extra holidays.
#include <benchmark/benchmark.h>

#include "functions/business_days.h"

namespace numora::bench {
namespace {

// The years come through volatile values, so that the compiler cannot fold the count.
volatile int firstYear = 2000;
volatile int lastYear = 2099;

// 1 January 2000 to 31 December 2099: a hundred years of weeks and holidays.
void BM_BusinessDaysHundredYears(benchmark::State& state) {
  const HolidayCalendar calendar;
  for (auto _ : state) {
    const CalendarDate start = MakeDate(firstYear, 1, 1);
    const CalendarDate end = MakeDate(lastYear, 12, 31);
    benchmark::DoNotOptimize(calendar.BusinessDays(start, end));
  }
}
BENCHMARK(BM_BusinessDaysHundredYears)->Unit(benchmark::kMicrosecond);

// The same with a city's yearly holidays and a hundred one-off days of its own.
void BM_BusinessDaysHundredYearsUserHolidays(benchmark::State& state) {
  HolidayCalendar calendar;
  calendar.AddYearly({1, 25});
  calendar.AddYearly({7, 9});
  for (int year = 2000; year < 2100; ++year) calendar.AddDate(MakeDate(year, 3, 1 + year % 28));
  for (auto _ : state) {
    const CalendarDate start = MakeDate(firstYear, 1, 1);
    const CalendarDate end = MakeDate(lastYear, 12, 31);
    benchmark::DoNotOptimize(calendar.BusinessDays(start, end));
  }
}
BENCHMARK(BM_BusinessDaysHundredYearsUserHolidays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora::bench
