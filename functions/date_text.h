// Dates written as text, as a person types them into a field, a command line or a file: in
// the calculator's order (02.01.2027 is 2 January in D.MY mode, 1 February in M.DY mode; "/"
// or "-" may stand for the points) or as ISO dates (2027-01-02), which read the same in both
// modes. Years run from 1582 to 9999, as for keyed dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "functions/business_days.h"
#include "functions/calendar.h"

namespace numora {

// The date the text names (white space around it allowed), or nothing.
std::optional<CalendarDate> ParseDateText(std::string_view text, int16_t dateMode);

// A day of every year without its year: day and month in the calculator's order (25.01 in
// D.MY mode), or the ISO form --01-25.
std::optional<YearlyHoliday> ParseYearlyDateText(std::string_view text, int16_t dateMode);

// The date in the calculator's order with two-digit day and month: 02.01.2027 (D.MY).
std::string DateTextOf(CalendarDate date, int16_t dateMode);
// The date as ISO writes it: 2027-01-02.
std::string IsoDateTextOf(CalendarDate date);

}  // namespace numora
