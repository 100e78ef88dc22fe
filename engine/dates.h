// Dates as the display shows them, with the weekday names of the string table.
#pragma once

#include "functions/calendar.h"

namespace numora {

// The weekday's name from the string table, Sunday first.
const char* WeekdayName(CalendarDate date);

// The display text of a date: "month/day/year weekday" in M.DY mode, "day/month/year
// weekday" in D.MY mode, no leading zeros. out must hold size characters.
void DateText(CalendarDate date, int16_t dateMode, char* out, int size);

}  // namespace numora
