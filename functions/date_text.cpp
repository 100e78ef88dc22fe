/*
 * Turns typed text into dates and dates back into text. The readers trim the text, then small
 * helpers take fields off the front of the same view, so the order of their calls is the grammar,
 * and a field that fails ends the reading with no value. Text left after the last field is refused
 * before the numbers are checked against the calendar. The writers format what they are given
 * without such a check.
 */
#include "functions/date_text.h"

#include <cstdio>

namespace numora {
namespace {

constexpr int kFirstWrittenYear = 1582;
constexpr int kLastWrittenYear = 9999;

// The fixed set does not depend on the locale and takes negative char values, for which
// std::isspace is undefined.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads minDigits .. maxDigits decimal digits at the front of text, consuming them.
std::optional<int> TakeNumber(std::string_view& text, size_t minDigits, size_t maxDigits) {
  size_t n = 0;
  int value = 0;
  while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9') {
    value = value * 10 + (text[n] - '0');
    ++n;
  }
  // A run longer than maxDigits is refused, not split: with a limit of 2, 123 fails instead of
  // giving 12. text is still whole here, as digits are removed only on success.
  if (n < minDigits || (n < text.size() && text[n] >= '0' && text[n] <= '9')) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

bool IsDateSeparator(char c) {
  return c == '.' || c == '/' || c == '-';
}

std::optional<CalendarDate> ValidDate(int year, int month, int day) {
  if (year < kFirstWrittenYear || year > kLastWrittenYear) return std::nullopt;
  const CalendarDate date = MakeDate(year, month, day);
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

// YYYY-MM-DD.
std::optional<CalendarDate> IsoDate(std::string_view text) {
  const auto year = TakeNumber(text, 4, 4);
  if (!year || !TakeChar(text, '-')) return std::nullopt;
  // One digit is enough for the month and the day: 2027-1-2 reads as 2027-01-02.
  const auto month = TakeNumber(text, 1, 2);
  if (!month || !TakeChar(text, '-')) return std::nullopt;
  const auto day = TakeNumber(text, 1, 2);
  if (!day || !text.empty()) return std::nullopt;
  return ValidDate(*year, *month, *day);
}

// The first two fields in the calculator's order, with one separator after each; the text
// after the second field is left in text.
bool TakeOrderedDayMonth(std::string_view& text, int16_t dateMode, int& month, int& day,
                         char& separator) {
  const auto first = TakeNumber(text, 1, 2);
  if (!first || text.empty() || !IsDateSeparator(text.front())) return false;
  separator = text.front();
  text.remove_prefix(1);
  const auto second = TakeNumber(text, 1, 2);
  if (!second) return false;
  // 02.01 gives day 2 and month 1 in D.MY mode; a mode other than kDateModeDMY reads the month
  // first, giving 1 February.
  month = dateMode == kDateModeDMY ? *second : *first;
  day = dateMode == kDateModeDMY ? *first : *second;
  return true;
}

}  // namespace

std::optional<CalendarDate> ParseDateText(std::string_view text, int16_t dateMode) {
  text = Trimmed(text);
  if (text.size() > 4 && text[4] == '-') return IsoDate(text);
  int month = 0, day = 0;
  char separator = 0;
  if (!TakeOrderedDayMonth(text, dateMode, month, day, separator)) return std::nullopt;
  // The second separator must repeat the first: 02.01/2027 is refused.
  if (!TakeChar(text, separator)) return std::nullopt;
  const auto year = TakeNumber(text, 4, 4);
  if (!year || !text.empty()) return std::nullopt;
  return ValidDate(*year, month, day);
}

std::optional<YearlyHoliday> ParseYearlyDateText(std::string_view text, int16_t dateMode) {
  text = Trimmed(text);
  int month = 0, day = 0;
  if (text.size() > 2 && text[0] == '-' && text[1] == '-') {  // --MM-DD
    text.remove_prefix(2);
    // Both fields need two digits here, unlike those of a full ISO date: --1-25 is refused.
    const auto m = TakeNumber(text, 2, 2);
    if (!m || !TakeChar(text, '-')) return std::nullopt;
    const auto d = TakeNumber(text, 2, 2);
    if (!d || !text.empty()) return std::nullopt;
    month = *m;
    day = *d;
  } else {
    char separator = 0;
    if (!TakeOrderedDayMonth(text, dateMode, month, day, separator) || !text.empty())
      return std::nullopt;
  }
  // Any year with the day: a leap year, so that 29 February is a day of some years.
  if (!IsValidDate(MakeDate(2000, month, day))) return std::nullopt;
  // Filled by position: YearlyHoliday has the month first, while CalendarDate stores the day
  // before the month.
  return YearlyHoliday{month, day};
}

std::string DateTextOf(CalendarDate date, int16_t dateMode) {
  const int first = dateMode == kDateModeDMY ? date.day : date.month;
  const int second = dateMode == kDateModeDMY ? date.month : date.day;
  // The widths below are minimums, so an unchecked date can run longer; three 16-bit fields take
  // at most 6 characters each, 21 with the points and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", first, second, static_cast<int>(date.year));
  return text;
}

std::string IsoDateTextOf(CalendarDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year),
                static_cast<int>(date.month), static_cast<int>(date.day));
  return text;
}

}  // namespace numora
