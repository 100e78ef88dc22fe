/*
 * Counts business days by arithmetic on day numbers instead of walking through the days. A closed
 * formula gives the weekdays of a range, and the holidays on weekdays are then subtracted,
 * gathered year by year from the national list, which is built around Easter, and from the days
 * the user added. A holiday on a weekend, or one named by two sources, must count once at most, or
 * the subtraction would take too much.
 */
#include "functions/business_days.h"

#include <algorithm>

namespace numora {
namespace {

constexpr int kBlackConsciousnessFirstYear = 2024;  // 20 November became national then

// Day numbers count Monday as 0 (mod 7): 1 January 2000, day 2451545, was a Saturday.
bool IsWeekdayNumber(int32_t dayNumber) {
  return dayNumber % 7 < 5;
}

// Weekdays among the days 0 .. dayNumber - 1: five in each whole week, then the rest of the
// last week up to its Friday.
int64_t WeekdaysBefore(int32_t dayNumber) {
  return int64_t{5} * (dayNumber / 7) + std::min(dayNumber % 7, 5);
}

}  // namespace

CalendarDate EasterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  // m is 1 in the few years when Easter must move back a week, else 0. For 1954, h = 28 and l = 6
  // give m = 456 / 451 = 1 and 18 April; without it the result would be 25 April.
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return MakeDate(year, month, day);
}

int NationalHolidays(int year, int32_t (&out)[kMaxNationalHolidays]) {
  const auto on = [year](int month, int day) { return DayNumber(MakeDate(year, month, day)); };
  const int32_t easter = DayNumber(EasterSunday(year));
  int count = 0;
  // No bounds check here: from 2024 on a year can fill all 13 places, so another holiday needs a
  // larger kMaxNationalHolidays.
  const auto add = [&](int32_t dayNumber) { out[count++] = dayNumber; };
  add(on(1, 1));
  add(easter - 48);  // Carnival Monday
  add(easter - 47);  // Carnival Tuesday
  add(easter - 2);   // Good Friday
  const int32_t tiradentes = on(4, 21);
  if (tiradentes != easter - 2) add(tiradentes);  // Good Friday may fall on 21 April
  add(on(5, 1));
  add(easter + 60);  // Corpus Christi
  add(on(9, 7));
  add(on(10, 12));
  add(on(11, 2));
  add(on(11, 15));
  if (year >= kBlackConsciousnessFirstYear) add(on(11, 20));
  add(on(12, 25));
  // The order of the calls above is not always that of the calendar: with Easter on 25 April, Good
  // Friday is the 23rd, after 21 April.
  std::sort(out, out + count);
  return count;
}

void HolidayCalendar::AddDate(CalendarDate date) {
  const int32_t dayNumber = DayNumber(date);
  const auto at = std::lower_bound(dates_.begin(), dates_.end(), dayNumber);
  // Inserting at the lower bound keeps dates_ sorted and unique, which the binary searches in
  // IsHoliday and WeekdayHolidaysOf rely on.
  if (at == dates_.end() || *at != dayNumber) dates_.insert(at, dayNumber);
}

void HolidayCalendar::AddYearly(YearlyHoliday holiday) {
  if (std::find(yearly_.begin(), yearly_.end(), holiday) == yearly_.end())
    yearly_.push_back(holiday);
}

bool HolidayCalendar::IsHoliday(CalendarDate date) const {
  const int32_t dayNumber = DayNumber(date);
  int32_t national[kMaxNationalHolidays];
  const int count = NationalHolidays(date.year, national);
  if (std::find(national, national + count, dayNumber) != national + count) return true;
  if (std::binary_search(dates_.begin(), dates_.end(), dayNumber)) return true;
  return std::find(yearly_.begin(), yearly_.end(), YearlyHoliday{date.month, date.day}) !=
         yearly_.end();
}

bool HolidayCalendar::IsBusinessDay(CalendarDate date) const {
  // The weekday test comes first, so a weekend date never builds the national list.
  return IsWeekdayNumber(DayNumber(date)) && !IsHoliday(date);
}

void HolidayCalendar::WeekdayHolidaysOf(int year, std::vector<int32_t>& out) const {
  out.clear();
  int32_t national[kMaxNationalHolidays];
  const int count = NationalHolidays(year, national);
  for (int k = 0; k < count; ++k)
    if (IsWeekdayNumber(national[k])) out.push_back(national[k]);
  if (dates_.empty() && yearly_.empty()) return;  // already sorted, no repeats
  for (const YearlyHoliday& holiday : yearly_) {
    const CalendarDate date = MakeDate(year, holiday.month, holiday.day);
    if (!IsValidDate(date)) continue;  // 29 February of a common year
    const int32_t dayNumber = DayNumber(date);
    if (IsWeekdayNumber(dayNumber)) out.push_back(dayNumber);
  }
  const auto first =
      std::lower_bound(dates_.begin(), dates_.end(), DayNumber(MakeDate(year, 1, 1)));
  const auto last = std::lower_bound(first, dates_.end(), DayNumber(MakeDate(year + 1, 1, 1)));
  for (auto it = first; it != last; ++it)
    if (IsWeekdayNumber(*it)) out.push_back(*it);
  // A user's day may repeat a national or yearly holiday; std::unique drops only equal neighbours,
  // so the sort must come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// The holidays on weekdays among the days from .. to - 1, year by year: a whole year counts
// its list, the first and the last year only the part in the range.
int32_t HolidayCalendar::HolidaysOnWeekdays(int32_t from, int32_t to) const {
  std::vector<int32_t> holidays;
  holidays.reserve(kMaxNationalHolidays + yearly_.size() + 8);
  int32_t count = 0;
  // The end day is not counted: with to on 1 January 2025 the last year is 2024. BusinessDays has
  // ruled out an empty range before the call.
  const int lastYear = DateFromDayNumber(to - 1).year;
  for (int year = DateFromDayNumber(from).year; year <= lastYear; ++year) {
    WeekdayHolidaysOf(year, holidays);
    const auto begin = std::lower_bound(holidays.begin(), holidays.end(), from);
    const auto end = std::lower_bound(begin, holidays.end(), to);
    count += static_cast<int32_t>(end - begin);
  }
  return count;
}

int32_t HolidayCalendar::BusinessDays(CalendarDate start, CalendarDate end) const {
  const int32_t from = DayNumber(start);
  const int32_t to = DayNumber(end);
  if (to < from) return -BusinessDays(end, start);
  if (to == from) return 0;
  const int64_t weekdays = WeekdaysBefore(to) - WeekdaysBefore(from);
  // With no added days, Monday 30 December 2024 to Thursday 2 January 2025 has 3 weekdays; 1
  // January is a holiday, which leaves 2.
  return static_cast<int32_t>(weekdays) - HolidaysOnWeekdays(from, to);
}

}  // namespace numora
