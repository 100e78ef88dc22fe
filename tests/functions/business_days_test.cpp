// Business days against a table from Python's datetime and the holiday rules
// (data/business_days.txt, written by data/make_business_days.py): every month and every year
// of 2000-2100. Then the written dates, the holiday file's lines and the user's holidays.
#include "functions/business_days.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "functions/date_text.h"
#include "functions/holiday_list.h"
#include "tests/support/files.h"

namespace numora {
namespace {

CalendarDate Iso(const std::string& text) {
  const auto date = ParseDateText(text, kDateModeMDY);
  EXPECT_TRUE(date.has_value()) << text;
  return date.value_or(CalendarDate{});
}

TEST(BusinessDays, EveryMonthAndYearAgreesWithTheGeneratedTable) {
  const std::string data = test::ReadFile(NUMORA_TEST_DIR "/functions/data/business_days.txt");
  ASSERT_FALSE(data.empty());
  const HolidayCalendar calendar;
  std::istringstream lines(data);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string start, end;
    int32_t expected = 0;
    row >> start >> end >> expected;
    EXPECT_EQ(calendar.BusinessDays(Iso(start), Iso(end)), expected) << line;
    ++rows;
  }
  EXPECT_GT(rows, 101 * 13);
}

TEST(BusinessDays, ConsecutivePeriodsAddUpAndReversedPeriodsCountNegative) {
  const HolidayCalendar calendar;
  const CalendarDate a = MakeDate(2027, 1, 2), b = MakeDate(2027, 2, 10), c = MakeDate(2031, 7, 4);
  EXPECT_EQ(calendar.BusinessDays(a, b) + calendar.BusinessDays(b, c), calendar.BusinessDays(a, c));
  EXPECT_EQ(calendar.BusinessDays(c, a), -calendar.BusinessDays(a, c));
  EXPECT_EQ(calendar.BusinessDays(a, a), 0);
  // Friday to Monday is one business day: the Friday.
  EXPECT_EQ(calendar.BusinessDays(MakeDate(2027, 1, 8), MakeDate(2027, 1, 11)), 1);
}

TEST(BusinessDays, EasterAndTheHolidaysThatFollowIt) {
  EXPECT_EQ(EasterSunday(2027), MakeDate(2027, 3, 28));
  EXPECT_EQ(EasterSunday(2000), MakeDate(2000, 4, 23));
  EXPECT_EQ(EasterSunday(2285), MakeDate(2285, 3, 22));  // the earliest Easter
  EXPECT_EQ(EasterSunday(2038), MakeDate(2038, 4, 25));  // the latest
  const HolidayCalendar calendar;
  for (const CalendarDate day : {MakeDate(2027, 2, 8), MakeDate(2027, 2, 9), MakeDate(2027, 3, 26),
                                 MakeDate(2027, 5, 27), MakeDate(2024, 11, 20)})
    EXPECT_FALSE(calendar.IsBusinessDay(day)) << day.year << "-" << day.month << "-" << day.day;
  // 20 November is a national holiday from 2024 on; Ash Wednesday is a business day.
  EXPECT_TRUE(calendar.IsBusinessDay(MakeDate(2023, 11, 20)));
  EXPECT_TRUE(calendar.IsBusinessDay(MakeDate(2027, 2, 10)));
  // In 2000 Good Friday fell on 21 April: one holiday, listed once.
  int32_t days[kMaxNationalHolidays];
  EXPECT_EQ(NationalHolidays(2000, days), 11);
  EXPECT_EQ(NationalHolidays(2027, days), 13);
}

TEST(BusinessDays, UserHolidaysCountOnceAndOnlyOnWeekdays) {
  HolidayCalendar calendar;
  const CalendarDate start = MakeDate(2027, 1, 1), end = MakeDate(2028, 1, 1);
  const int32_t national = calendar.BusinessDays(start, end);
  calendar.AddDate(MakeDate(2027, 1, 25));   // Monday: one day less
  calendar.AddDate(MakeDate(2027, 1, 25));   // the same day again
  calendar.AddDate(MakeDate(2027, 1, 23));   // Saturday: no change
  calendar.AddDate(MakeDate(2027, 12, 25));  // already a national holiday
  calendar.AddYearly({7, 9});                // 9 July 2027 is a Friday
  calendar.AddYearly({1, 25});               // the same Monday as a yearly holiday
  calendar.AddYearly({2, 29});               // no such day in 2027
  EXPECT_EQ(calendar.BusinessDays(start, end), national - 2);
  EXPECT_FALSE(calendar.IsBusinessDay(MakeDate(2031, 7, 9)));  // yearly: every year
  EXPECT_TRUE(calendar.IsBusinessDay(MakeDate(2031, 1, 24)));  // Friday, no holiday
}

TEST(DateText, ReadsTheCalculatorsOrderAndIsoDates) {
  const struct {
    const char* text;
    int16_t mode;
    int year, month, day;  // 0: no date
  } cases[] = {
      {"02.01.2027", kDateModeDMY, 2027, 1, 2},
      {"02.01.2027", kDateModeMDY, 2027, 2, 1},
      {"2/1/2027", kDateModeDMY, 2027, 1, 2},
      {" 31-12-2027 ", kDateModeDMY, 2027, 12, 31},
      {"2027-01-02", kDateModeDMY, 2027, 1, 2},
      {"2027-01-02", kDateModeMDY, 2027, 1, 2},
      {"31.12.2027", kDateModeMDY, 0, 0, 0},
      {"29.02.2027", kDateModeDMY, 0, 0, 0},
      {"29.02.2028", kDateModeDMY, 2028, 2, 29},
      {"02.01/2027", kDateModeDMY, 0, 0, 0},
      {"02.01.27", kDateModeDMY, 0, 0, 0},
      {"02.01.1581", kDateModeDMY, 0, 0, 0},
      {"2027-1-2x", kDateModeDMY, 0, 0, 0},
      {"123.01.2027", kDateModeDMY, 0, 0, 0},
      {"", kDateModeDMY, 0, 0, 0},
      {"2.012027", kDateModeDMY, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto date = ParseDateText(c.text, c.mode);
    if (c.year == 0) {
      EXPECT_FALSE(date.has_value()) << c.text;
    } else {
      EXPECT_EQ(date, std::optional(MakeDate(c.year, c.month, c.day))) << c.text;
    }
  }
  EXPECT_EQ(DateTextOf(MakeDate(2027, 1, 2), kDateModeDMY), "02.01.2027");
  EXPECT_EQ(DateTextOf(MakeDate(2027, 1, 2), kDateModeMDY), "01.02.2027");
  EXPECT_EQ(IsoDateTextOf(MakeDate(2027, 1, 2)), "2027-01-02");
}

TEST(HolidayList, ReadsDatesYearlyDaysAndCommentsAndNamesBadLines) {
  const HolidayList list = ReadHolidayList(
      "# São Paulo\n"
      "25.01            # aniversário da cidade, every year\n"
      "2027-07-09\r\n"
      "\n"
      "   \t\n"
      "20.11.2023\n"
      "30.02.2027\n"
      "amanhã\n"
      "--07-09\n"
      "\x01\x02",
      kDateModeDMY);
  EXPECT_EQ(list.dates.size(), 2u);
  ASSERT_EQ(list.yearly.size(), 2u);
  EXPECT_EQ(list.yearly[0], (YearlyHoliday{1, 25}));
  EXPECT_EQ(list.yearly[1], (YearlyHoliday{7, 9}));
  ASSERT_EQ(list.badLines.size(), 3u);
  EXPECT_EQ(list.badLines[0].number, 7);
  EXPECT_EQ(list.badLines[0].text, "30.02.2027");
  EXPECT_EQ(list.badLines[1].number, 8);
  EXPECT_EQ(list.badLines[2].number, 10);
  EXPECT_EQ(list.badLines[2].text, "??");
}

}  // namespace
}  // namespace numora
