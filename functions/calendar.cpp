/*
 * Converts Gregorian dates to serial day numbers and back, and reads and writes dates as keyed
 * decimal numbers. Adding days and counting actual days both go through the day number, while the
 * 30/360 count and the weekday are worked out from the date's parts. The arithmetic does not check
 * its dates; ParseDate does, and fills its output only after the check has passed.
 */
#include "functions/calendar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/format.h"

namespace numora {
namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int32_t kDayNumberOffset = 1721119;  // the day before 1 March of year 0
constexpr int kFirstKeyedYear = 1582;
constexpr int kLastYear = 9999;
constexpr Real kLargestDateNumber = 32;
constexpr int kDateDecimals = 12;

bool IsLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// The value of count decimal digits starting at text.
int DigitsValue(const char* text, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    // A terminator is no digit either, so a text that is too short ends the reading here with -1.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

int DaysInMonth(CalendarDate date) {
  if (date.month < 1 || date.month > 12) return 0;
  if (date.month == 2 && IsLeapYear(date.year)) return 29;
  return kMonthLengths[date.month - 1];
}

bool IsValidDate(CalendarDate date) {
  return date.month >= 1 && date.month <= 12 && date.year >= 1 && date.year <= kLastYear &&
         date.day >= 1 && date.day <= DaysInMonth(date);
}

// The year is counted from March, so that the leap day ends it.
int32_t DayNumber(CalendarDate date) {
  int32_t month = date.month;
  int32_t year = date.year;
  if (month > 2) {
    month -= 3;
  } else {
    month += 9;
    year -= 1;
  }
  const int32_t century = year / 100;
  const int32_t yearOfCentury = year - 100 * century;
  // 146097 days make 400 years and 1461 make 4, hence the shifts by 2. The month term gives the
  // days before the month, counted from March: 0, 31, 61, 92. For 1 January 2000 the sum is 693960
  // + 36159 + 306 + 1 + 1721119 = 2451545.
  return ((146097 * century) >> 2) + ((1461 * yearOfCentury) >> 2) + (153 * month + 2) / 5 +
         date.day + kDayNumberOffset;
}

// Wide intermediates keep far-away day numbers from overflowing; for the day numbers of
// real dates they give the same values as 32-bit arithmetic.
CalendarDate DateFromDayNumber(int32_t dayNumber) {
  int64_t t = 4 * (static_cast<int64_t>(dayNumber) - kDayNumberOffset) - 1;
  const int64_t century = t / 146097;
  t -= 146097 * century;
  int64_t d = t >> 2;
  t = 4 * d + 3;
  const int64_t yearOfCentury = t / 1461;
  d = t - 1461 * yearOfCentury;
  // The remainder is in quarter days; this makes it the day of the year that starts on 1 March,
  // counted from 1. Day number 2451545 arrives with 1224 and gives 307, which the month step below
  // splits into month 10, day 1: January of the next calendar year.
  d = (d + 4) >> 2;
  t = 5 * d - 3;
  int64_t month = t / 153;
  d = t - 153 * month;
  d = (d + 5) / 5;
  int64_t year = 100 * century + yearOfCentury;
  if (month < 10) {
    month += 3;
  } else {
    month -= 9;
    year += 1;
  }
  return {static_cast<int16_t>(year), static_cast<int16_t>(d), static_cast<int16_t>(month)};
}

CalendarDate AddDays(CalendarDate date, int32_t days) {
  return DateFromDayNumber(DayNumber(date) + days);
}

int32_t DaysBetween(CalendarDate first, CalendarDate second) {
  return DayNumber(second) - DayNumber(first);
}

int32_t Days360(CalendarDate first, CalendarDate second) {
  const int32_t day1 = first.day > 30 ? 30 : first.day;
  // From 31 January to 31 March is 60 days, but from 30 January it is 61, because the second 31st
  // is then kept.
  const int32_t day2 = (second.day > 30 && first.day > 30) ? 30 : second.day;
  return (second.year * 360 + second.month * 30 + day2) -
         (first.year * 360 + first.month * 30 + day1);
}

int Weekday(CalendarDate date) {
  int year = date.year;
  int month = date.month;
  // January and February count as months 13 and 14 of the year before, so a leap day falls at the
  // end of the counted year.
  if (month < 3) {
    year -= 1;
    month += 12;
  }
  return (date.day + 2 * month + (3 * month + 3) / 5 + year + year / 4 + 1 - year / 100 +
          year / 400) %
         7;
}

bool ParseDate(Real x, int16_t dateMode, CalendarDate& out) {
  if (!(x >= 0 && x <= kLargestDateNumber)) return false;  // also refuses NaN
  char integer[kFormatPartSize];
  char fraction[kFormatPartSize];
  char exponent[kFormatPartSize];
  // The digits are taken from the rounded text, since a binary fraction rarely holds such decimals
  // exactly. In M.DY mode 12.252024 splits into 12, 25 and 2024, which is 25 December 2024.
  FormatNumber(nullptr, x, 2, kDateDecimals, 0, '.', integer, fraction, exponent);
  // A number below 0.01 comes back in scientific notation: its digits are no date.
  if (exponent[0] != '\0') return false;
  const int whole = std::atoi(integer);
  const int first = DigitsValue(fraction, 2);
  const int year = DigitsValue(fraction + 2, 4);
  // The lower year limit also catches the -1 that DigitsValue returns for a non-digit.
  if (first < 0 || year < kFirstKeyedYear || year > kLastYear) return false;
  const CalendarDate date =
      dateMode == kDateModeDMY ? MakeDate(year, first, whole) : MakeDate(year, whole, first);
  if (!IsValidDate(date)) return false;
  out = date;
  return true;
}

Real DateToNumber(CalendarDate date, int16_t dateMode) {
  const Real first = dateMode == kDateModeDMY ? date.day : date.month;
  const Real second = dateMode == kDateModeDMY ? date.month : date.day;
  return first + second / 100.0L + date.year / 1000000.0L;
}

bool ParseDatePair(Real y, Real x, int16_t dateMode, CalendarDate& first, CalendarDate& second) {
  // When only the second date fails, first has already been written, so neither output should be
  // used after false.
  return ParseDate(y, dateMode, first) && ParseDate(x, dateMode, second);
}

}  // namespace numora
