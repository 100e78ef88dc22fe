/*
 * Builds a date's display text; the weekday comes from adding Weekday's number to kTextSunday, so
 * the seven names must stay consecutive in the string table, Sunday first.
 */
#include "engine/dates.h"

#include <cstdio>

#include "engine/texts.h"

namespace numora {

const char* WeekdayName(CalendarDate date) {
  return LoadText(kTextSunday + Weekday(date));
}

void DateText(CalendarDate date, int16_t dateMode, char* out, int size) {
  const int first = dateMode == kDateModeDMY ? date.day : date.month;
  const int second = dateMode == kDateModeDMY ? date.month : date.day;
  std::snprintf(out, static_cast<size_t>(size), "%i/%i/%i %s", first, second,
                static_cast<int>(date.year), WeekdayName(date));
}

}  // namespace numora
