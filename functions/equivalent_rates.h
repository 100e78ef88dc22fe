// Compound equivalent rates between the periods Brazilian finance quotes rates in: per
// business day (252 in a year), per calendar day (360 or 365 in a year), per month, quarter,
// half-year and year. Two rates are equivalent when they grow a sum alike over a year:
// (1 + i_from)^(per year of from) = (1 + i_to)^(per year of to). Rates are percentages per
// period, as the i register holds them. The growth goes through ln(1 + i) and e^x - 1 on
// 80-bit reals, so that a daily rate of 1e-9 % keeps all its digits.
#pragma once

#include <optional>
#include <string_view>

#include "base/real.h"

namespace numora {

enum class RatePeriod { BusinessDay, CalendarDay, Month, Quarter, HalfYear, Year };
inline constexpr RatePeriod kRatePeriods[] = {RatePeriod::BusinessDay, RatePeriod::CalendarDay,
                                              RatePeriod::Month,       RatePeriod::Quarter,
                                              RatePeriod::HalfYear,    RatePeriod::Year};

inline constexpr int kBusinessDaysPerYear = 252;
// The calendar days of a year: the commercial year of 360 days, or the civil one of 365.
enum class CalendarYear { Days360 = 360, Days365 = 365 };

// How many periods make a year.
int PeriodsPerYear(RatePeriod period, CalendarYear year);

// The name of a period on the command line (business-day, day, month, quarter, half-year,
// year), and the period of such a name.
std::string_view PeriodName(RatePeriod period);
std::optional<RatePeriod> PeriodNamed(std::string_view name);

// The rate per period `to` equivalent to ratePercent per period `from`. The same period gives
// the rate back unchanged. A rate of -100 % or below has no equivalent (a domain error); a
// result beyond the reals is an overflow.
Real EquivalentRate(Real ratePercent, RatePeriod from, RatePeriod to, CalendarYear year);

// The nominal annual rate compounded per period `compounding` that earns ratePercent per
// period `from`: the equivalent rate per compounding period times the periods in a year.
Real NominalAnnualRate(Real ratePercent, RatePeriod from, RatePeriod compounding,
                       CalendarYear year);

// What a sum grows by in `days` periods of `dayPeriod` (business or calendar days) at
// ratePercent per period `from`: (1 + i_day)^days.
Real GrowthOverDays(Real ratePercent, RatePeriod from, RatePeriod dayPeriod, Real days,
                    CalendarYear year);

}  // namespace numora
