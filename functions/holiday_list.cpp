#include "functions/holiday_list.h"

#include "functions/date_text.h"

namespace numora {
namespace {

constexpr size_t kShownLineLength = 60;  // a bad line is quoted up to this many bytes

bool IsBlank(std::string_view text) {
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r') return false;
  return true;
}

// The line as a message may quote it: control bytes become "?", and a long line is cut
// where no UTF-8 character is split.
std::string Quotable(std::string_view line) {
  size_t length = line.size();
  if (length > kShownLineLength) {
    length = kShownLineLength;
    while (length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) --length;
  }
  std::string out(line.substr(0, length));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace

HolidayList ReadHolidayList(std::string_view text, int16_t dateMode) {
  HolidayList list;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    line = line.substr(0, line.find('#'));
    if (IsBlank(line)) continue;
    if (const auto date = ParseDateText(line, dateMode)) {
      list.dates.push_back(*date);
    } else if (const auto yearly = ParseYearlyDateText(line, dateMode)) {
      list.yearly.push_back(*yearly);
    } else {
      list.badLines.push_back({number, Quotable(line)});
    }
  }
  return list;
}

void AddHolidays(const HolidayList& list, HolidayCalendar& calendar) {
  for (const CalendarDate& date : list.dates) calendar.AddDate(date);
  for (const YearlyHoliday& holiday : list.yearly) calendar.AddYearly(holiday);
}

}  // namespace numora
