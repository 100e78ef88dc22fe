// Business days as the financial market counts them: Monday to Friday, less the national
// holidays of every year and the holidays a user adds (state and city ones). Between two
// dates the start counts and the end does not, so that consecutive periods add up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "functions/calendar.h"

namespace numora {

// Easter Sunday of a Gregorian year (the Gregorian computus).
CalendarDate EasterSunday(int year);

// The most national holidays a year has.
inline constexpr int kMaxNationalHolidays = 13;
// The national holidays of the year, in the order of the calendar, with no day twice: 1
// January, Carnival Monday and Tuesday, Good Friday, 21 April, 1 May, Corpus Christi, 7
// September, 12 October, 2 and 15 November, 20 November (from 2024) and 25 December. Writes
// their day numbers to out and returns how many there are.
int NationalHolidays(int year, int32_t (&out)[kMaxNationalHolidays]);

// A holiday every year on the same day of the same month.
struct YearlyHoliday {
  int month = 0;
  int day = 0;
  bool operator==(const YearlyHoliday&) const = default;
};

class HolidayCalendar {
 public:
  // The national holidays only.
  HolidayCalendar() = default;

  // Adds one day (a valid date); a day given twice counts once.
  void AddDate(CalendarDate date);
  // Adds a day of every year; 29 February counts in leap years only.
  void AddYearly(YearlyHoliday holiday);

  std::span<const int32_t> ExtraDates() const { return dates_; }
  std::span<const YearlyHoliday> YearlyHolidays() const { return yearly_; }

  bool IsHoliday(CalendarDate date) const;
  bool IsBusinessDay(CalendarDate date) const;

  // The business days from start (counted) to end (not counted); negative when end comes
  // before start, so that BusinessDays(a, b) + BusinessDays(b, c) = BusinessDays(a, c).
  int32_t BusinessDays(CalendarDate start, CalendarDate end) const;

 private:
  // The holidays of the year that fall on a weekday, as sorted day numbers with no repeats.
  void WeekdayHolidaysOf(int year, std::vector<int32_t>& out) const;
  int32_t HolidaysOnWeekdays(int32_t from, int32_t to) const;

  std::vector<int32_t> dates_;  // sorted day numbers, no repeats
  std::vector<YearlyHoliday> yearly_;
};

}  // namespace numora
