// The two conversions of the command line that need no keys: the compound equivalent of a
// rate (numora --rate 1.2 --per month --to year) and the business days between two dates
// (numora --business-days 02.01.2027 31.12.2027). Each prints its result and nothing else,
// or names the fault on err with exit status 2.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace numora {

struct RateRequest {
  std::string rate;         // percent per period, in the C conventions
  std::string per;          // the rate's period
  std::string to;           // the period wanted, or "all" for the table
  std::string daysPerYear;  // 360 or 365 calendar days; empty for 360
};
// The equivalent rate in percent with 15 significant digits, or for "all" one line per
// period: its name and its rate.
int PrintEquivalentRates(const RateRequest& request, std::ostream& out, std::ostream& err);

struct BusinessDaysRequest {
  std::string from, to;
  std::string holidayFile;  // empty: the user's file in the configuration folder, if any
};
// The business days from `from` (counted) to `to` (not counted). The dates are read in the
// date order given (that of the calculator after its keys), ISO dates in either.
int PrintBusinessDays(const BusinessDaysRequest& request, int16_t dateMode, std::ostream& out,
                      std::ostream& err);

}  // namespace numora
