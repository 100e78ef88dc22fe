// What the window "Taxas Equivalentes" computes and shows, without Qt: from a rate and its
// period, the equivalent rate of every period, the nominal annual rate with its compounding,
// the factor for a number of days, and the business days between two dates. Each row keeps
// its full value, so that the one a person puts into X is the number computed, not its text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "functions/business_days.h"
#include "functions/equivalent_rates.h"

namespace numora {

struct RateQuestion {
  std::optional<Real> ratePercent;  // none while the field holds no number
  RatePeriod period = RatePeriod::Month;
  CalendarYear year = CalendarYear::Days360;
  RatePeriod compounding = RatePeriod::Month;
  std::optional<Real> days;  // for the factor
  RatePeriod dayPeriod = RatePeriod::BusinessDay;
  std::optional<CalendarDate> from, to;  // for the business days
};

struct RateRow {
  std::string label;
  std::string text;           // the value as shown, or why there is none
  std::optional<Real> value;  // what goes into X
};

// The period's name in the window: "ao dia útil", "ao mês" ...
const char* PeriodLabel(RatePeriod period);

// The rows in their order: the six equivalent rates, the nominal rate, the factor (when a
// number of days is given) and the business days (when both dates are). Numbers are shown
// with up to 15 significant digits and the user's separators.
std::vector<RateRow> AnswerRates(const RateQuestion& question, const HolidayCalendar& holidays,
                                 int16_t dateMode, char group, char decimal);

// A value with up to 15 significant digits, the trailing zeros of its fraction dropped, the
// integer digits grouped: 15,3894624182586 or 1.234,5.
std::string ResultNumberText(Real value, char group, char decimal);

}  // namespace numora
