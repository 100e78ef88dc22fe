/*
 * Converts compound rates by taking the logarithm of one period's growth, scaling it by the ratio
 * of periods per year and turning it back with expm1 or exp. One constant table supplies both the
 * names and the period counts. The nominal rate builds on the equivalent rate, while growth over
 * days multiplies the same logarithm by the day count.
 */
#include "functions/equivalent_rates.h"

#include <cmath>

#include "base/checked_math.h"
#include "base/math_error.h"

namespace numora {
namespace {

constexpr Real kHundred = 100;

struct PeriodFacts {
  RatePeriod period;
  std::string_view name;
  int perYear;  // 0: the calendar year's days
};
constexpr PeriodFacts kFacts[] = {
    {RatePeriod::BusinessDay, "business-day", kBusinessDaysPerYear},
    {RatePeriod::CalendarDay, "day", 0},
    {RatePeriod::Month, "month", 12},
    {RatePeriod::Quarter, "quarter", 4},
    {RatePeriod::HalfYear, "half-year", 2},
    {RatePeriod::Year, "year", 1},
};

const PeriodFacts& FactsOf(RatePeriod period) {
  for (const PeriodFacts& facts : kFacts)
    if (facts.period == period) return facts;
  return kFacts[0];
}

// ln(1 + i) of a rate in percent, without rounding 1 + i: the digits of a tiny rate stay.
Real LogGrowthOfPercent(Real ratePercent) {
  // NaN needs the isfinite test, since it would pass the comparison; at -100 % the logarithm's
  // argument would be zero.
  if (!std::isfinite(ratePercent) || ratePercent <= -kHundred) RaiseMathError(kMathDomain);
  return std::log1p(ratePercent / kHundred);
}

// ln(1 + i_from) as the logarithm of growth over one period `to`.
Real LogGrowthPer(Real ratePercent, RatePeriod from, RatePeriod to, CalendarYear year) {
  return LogGrowthOfPercent(ratePercent) * PeriodsPerYear(from, year) / PeriodsPerYear(to, year);
}

}  // namespace

int PeriodsPerYear(RatePeriod period, CalendarYear year) {
  const int perYear = FactsOf(period).perYear;
  return perYear != 0 ? perYear : static_cast<int>(year);
}

std::string_view PeriodName(RatePeriod period) {
  return FactsOf(period).name;
}

std::optional<RatePeriod> PeriodNamed(std::string_view name) {
  for (const PeriodFacts& facts : kFacts)
    if (facts.name == name) return facts.period;
  return std::nullopt;
}

Real EquivalentRate(Real ratePercent, RatePeriod from, RatePeriod to, CalendarYear year) {
  // Taken before the same-period return, so that a rate of -100 % or below raises its error there
  // too.
  const Real logGrowth = LogGrowthPer(ratePercent, from, to, year);
  if (from == to) return ratePercent;
  // From 1 % a month to a year: 12 * ln(1.01) = 0.1194, and e^0.1194 - 1 gives 12.68 %.
  return CheckedResult(std::expm1(logGrowth) * kHundred);
}

Real NominalAnnualRate(Real ratePercent, RatePeriod from, RatePeriod compounding,
                       CalendarYear year) {
  return CheckedMultiply(EquivalentRate(ratePercent, from, compounding, year),
                         PeriodsPerYear(compounding, year));
}

Real GrowthOverDays(Real ratePercent, RatePeriod from, RatePeriod dayPeriod, Real days,
                    CalendarYear year) {
  if (!std::isfinite(days)) RaiseMathError(kMathDomain);
  const Real logGrowth = LogGrowthPer(ratePercent, from, dayPeriod, year);
  // Zero days give 1, and negative days discount.
  return CheckedResult(std::exp(logGrowth * days));
}

}  // namespace numora
