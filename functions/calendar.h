// Gregorian dates and their day-number arithmetic, and the reading of a real as a date in
// the two keying orders. Plain values only: the bond functions and the calendar keys share it.
#pragma once

#include <cstdint>

#include "base/real.h"

namespace numora {

// A Gregorian date; valid for years 1..9999. The field order is part of the machine's
// layout: year, day, month.
struct CalendarDate {
  int16_t year = 0;
  int16_t day = 0;
  int16_t month = 0;
};

// A date from its parts in the usual reading order.
inline CalendarDate MakeDate(int year, int month, int day) {
  return {static_cast<int16_t>(year), static_cast<int16_t>(day), static_cast<int16_t>(month)};
}

inline bool operator==(const CalendarDate& a, const CalendarDate& b) {
  return a.year == b.year && a.day == b.day && a.month == b.month;
}

// How a keyed number reads as a date: day first (D.MY) or month first (M.DY).
enum DateMode : int16_t {
  kDateModeDMY = 0,
  kDateModeMDY = 1,
};

// The length of the date's month in its year.
int DaysInMonth(CalendarDate date);
bool IsValidDate(CalendarDate date);

// The Julian Day Number: 1 January 2000 is 2451545.
int32_t DayNumber(CalendarDate date);
// The inverse of DayNumber, for day numbers of the years 1..9999 (and somewhat beyond).
CalendarDate DateFromDayNumber(int32_t dayNumber);
// The date days later (earlier when negative); the result is not checked.
CalendarDate AddDays(CalendarDate date, int32_t days);
// DayNumber(second) - DayNumber(first).
int32_t DaysBetween(CalendarDate first, CalendarDate second);
// The day count on the 30/360 basis: a 31st counts as the 30th, the second date's 31st only
// when the first date is a 31st too; February has no rule of its own.
int32_t Days360(CalendarDate first, CalendarDate second);

// 0 for Sunday .. 6 for Saturday.
int Weekday(CalendarDate date);

// Reads a keyed number as a date: MM.DDYYYY in M.DY mode, DD.MMYYYY in D.MY mode, the number
// rounded to 12 decimals and only the first six used. Keyed years run from 1582 to 9999.
// Returns false (out untouched) when the number is not such a date.
bool ParseDate(Real x, int16_t dateMode, CalendarDate& out);
// The two dates of a two-date key: the first from Y, the second from X; false when either
// is not a valid date.
bool ParseDatePair(Real y, Real x, int16_t dateMode, CalendarDate& first, CalendarDate& second);
// The number that keys the date in the mode.
Real DateToNumber(CalendarDate date, int16_t dateMode);

}  // namespace numora
