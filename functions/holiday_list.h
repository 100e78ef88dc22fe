// The text of a file of extra holidays (state and city holidays): one date a line, in the
// calculator's order or as an ISO date, or a day and month alone for a holiday of every
// year (25.01 in D.MY mode, --01-25). "#" starts a comment, to the end of its line; empty
// lines and lines of comment only are passed over. A line that is none of these is bad and
// is named by its number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "functions/business_days.h"

namespace numora {

struct BadHolidayLine {
  int number = 0;    // from 1
  std::string text;  // the line without its comment, control bytes as "?", cut when long
};

struct HolidayList {
  std::vector<CalendarDate> dates;
  std::vector<YearlyHoliday> yearly;
  std::vector<BadHolidayLine> badLines;
};

HolidayList ReadHolidayList(std::string_view text, int16_t dateMode);

// Adds the list's holidays to the calendar.
void AddHolidays(const HolidayList& list, HolidayCalendar& calendar);

}  // namespace numora
