// The calendar: day numbers against the standard library's proleptic Gregorian calendar,
// the 30/360 count, the reading of keyed dates in both orders, and the DATE and ΔDYS keys.
// Expected dates and weekdays of the key tables were computed with Python's datetime.
#include "engine/dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/display.h"
#include "engine/errors.h"
#include "engine/texts.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

namespace chr = std::chrono;

// Julian Day Number of 1 January 1970, the standard library's day 0.
constexpr int32_t kUnixEpochDayNumber = 2440588;

// The chrono month and day convert to unsigned only by an explicit cast, so each goes through
// unsigned to the int that MakeDate is given.
CalendarDate FromChrono(chr::year_month_day ymd) {
  return MakeDate(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                  static_cast<int>(unsigned(ymd.day())));
}

// Writes year-month-day without padding, so the first day of year 1 reads 1-1-1. The separators
// keep two different dates from giving the same text, which lets ParseDateTest compare dates
// through it and get readable failures.
std::string Show(CalendarDate d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Every day of the years 1..9999: day number, its inverse, weekday and month length.
TEST(CalendarArithmetic, EveryDayAgreesWithTheStandardCalendar) {
  // The year / month / day form builds a year_month_day; storing it as sys_days turns it into a
  // count of days, which the loop can step by one.
  const chr::sys_days first = chr::year{1} / 1 / 1;
  const chr::sys_days last = chr::year{9999} / 12 / 31;
  // The loop gives up after five bad days, because an error in the arithmetic would otherwise
  // report up to 3.6 million dates.
  int failures = 0;
  for (chr::sys_days day = first; day <= last && failures < 5; day += chr::days{1}) {
    const chr::year_month_day ymd{day};
    const CalendarDate date = FromChrono(ymd);
    // Days before 1970 have a negative count and need no special case. For 1 January 2000 the
    // count is 10957, and 10957 + 2440588 = 2451545.
    const int32_t expected =
        static_cast<int32_t>(day.time_since_epoch().count()) + kUnixEpochDayNumber;
    // Joining year, month and chr::last gives the last day of that month, so leap years come from
    // the library and not from a table in the test.
    const unsigned monthLength = unsigned((ymd.year() / ymd.month() / chr::last).day());
    // IsValidDate comes first and && stops at the first false term. DateFromDayNumber is given the
    // expected number rather than DayNumber's result, so the two directions cannot hide a shared
    // error. c_encoding counts Sunday as 0 to Saturday as 6, and Weekday must use the same
    // numbers.
    const bool ok = IsValidDate(date) && DayNumber(date) == expected &&
                    DateFromDayNumber(expected) == date &&
                    Weekday(date) == static_cast<int>(chr::weekday{day}.c_encoding()) &&
                    DaysInMonth(date) == static_cast<int>(monthLength);
    if (!ok) {
      ++failures;
      ADD_FAILURE() << Show(date) << ": day number " << DayNumber(date) << " expected " << expected
                    << ", weekday " << Weekday(date) << ", month length " << DaysInMonth(date);
    }
  }
  // A fixed number that does not depend on kUnixEpochDayNumber: an offset wrong by the same amount
  // in the constant and in DayNumber would pass the loop but not this line.
  EXPECT_EQ(DayNumber(MakeDate(2000, 1, 1)), 2451545);
}

TEST(CalendarArithmetic, DaysJustOutsideEachMonthAndYearRangeAreInvalid) {
  // The years are both ends of the valid range, the first keyable year, the century years 1900 (no
  // leap day) and 2000 (leap day), and an ordinary and a leap year side by side.
  for (int year : {1, 1582, 1900, 2000, 2023, 2024, 9999}) {
    for (int month = 1; month <= 12; ++month) {
      const CalendarDate inside = MakeDate(year, month, 1);
      EXPECT_FALSE(IsValidDate(MakeDate(year, month, 0))) << Show(inside);
      // The first day too many follows from the month length: 30 February in 2024, 29 February in
      // 1900. The test above checks DaysInMonth itself against the standard library.
      EXPECT_FALSE(IsValidDate(MakeDate(year, month, DaysInMonth(inside) + 1))) << Show(inside);
    }
    EXPECT_FALSE(IsValidDate(MakeDate(year, 0, 1)));
    EXPECT_FALSE(IsValidDate(MakeDate(year, 13, 1)));
  }
  EXPECT_FALSE(IsValidDate(MakeDate(0, 12, 31)));
  EXPECT_FALSE(IsValidDate(MakeDate(10000, 1, 1)));
  EXPECT_FALSE(IsValidDate(MakeDate(-1, 6, 15)));
}

// Day numbers beyond the last valid date and before the first never come back as a valid date
// with a different day number.
TEST(CalendarArithmetic, DayNumbersOutsideTheYearsGiveNoFalseDates) {
  // DateFromDayNumber has no separate way to report failure here: for a number out of range it
  // must return a date that IsValidDate refuses. Each loop covers about 4100 years beyond one end,
  // and ASSERT ends the test at the first false date.
  const int32_t firstDay = DayNumber(MakeDate(1, 1, 1));
  const int32_t lastDay = DayNumber(MakeDate(9999, 12, 31));
  for (int32_t j = firstDay - 1500000; j < firstDay; ++j)
    ASSERT_FALSE(IsValidDate(DateFromDayNumber(j))) << j;
  for (int32_t j = lastDay + 1; j < lastDay + 1500000; ++j)
    ASSERT_FALSE(IsValidDate(DateFromDayNumber(j))) << j;
}

// The count has a sign and depends on the order of the dates: first is the start and second the
// end.
struct Days360Case {
  const char* name;
  CalendarDate first, second;
  int32_t days;
};

class Days360Test : public testing::TestWithParam<Days360Case> {};

TEST_P(Days360Test, CountsThirtyDayMonths) {
  EXPECT_EQ(Days360(GetParam().first, GetParam().second), GetParam().days);
}

// A start on the 31st counts as the 30th: 31 December to 1 January is 30 + 1 - 30 = 1. An end on
// the 31st stays 31 after a start on the 30th, 60 + 31 - 30 = 61, while from 31st to 31st the days
// cancel and leave 60. February has no month-end rule: 28 February to 31 March is 30 + 31 - 28 =
// 33.
INSTANTIATE_TEST_SUITE_P(
    Calendar, Days360Test,
    testing::Values(
        Days360Case{"FirstOfJanuaryToFirstOfMarch", MakeDate(2000, 1, 1), MakeDate(2000, 3, 1), 60},
        Days360Case{"ThirtiethToThirtyFirstKeepsThe31st", MakeDate(2000, 1, 30),
                    MakeDate(2000, 3, 31), 61},
        Days360Case{"ThirtyFirstToThirtyFirst", MakeDate(2000, 1, 31), MakeDate(2000, 3, 31), 60},
        Days360Case{"EndOfFebruaryHasNoRule", MakeDate(2000, 2, 28), MakeDate(2000, 3, 31), 33},
        Days360Case{"ThirtyFirstToEndOfFebruary", MakeDate(2001, 1, 31), MakeDate(2001, 2, 28), 28},
        Days360Case{"AcrossTheYearEnd", MakeDate(1999, 12, 31), MakeDate(2000, 1, 1), 1},
        Days360Case{"BackwardOverTheYearEnd", MakeDate(2000, 1, 1), MakeDate(1999, 12, 31), 0},
        Days360Case{"ACentury", MakeDate(1900, 1, 1), MakeDate(2000, 1, 1), 36000}),
    numora::test::CaseName());

TEST(CalendarArithmetic, WeekdayNames) {
  // Pins the numbering, Monday being 1, apart from the names.
  EXPECT_EQ(Weekday(MakeDate(2024, 1, 1)), 1);
  EXPECT_STREQ(WeekdayName(MakeDate(2024, 1, 1)), "Segunda");
  // Indexed by weekday number from Sunday, 0. The comparison is exact, accents included, and
  // Monday has no "-Feira".
  const char* names[] = {"Domingo",      "Segunda",     "Terça-Feira", "Quarta-Feira",
                         "Quinta-Feira", "Sexta-Feira", "Sábado"};
  for (int day = 0; day < 7; ++day)  // 7 January 2024 is a Sunday
    EXPECT_STREQ(WeekdayName(MakeDate(2024, 1, 7 + day)), names[day]);
}

// Dates from 1582 on, in both orders, keyed as the number DateToNumber gives: every day of
// the years around the first and last keyable years and the century years, and every
// eleventh day in between (a stride that runs through all days of the month and all years).
bool ReadsBack(CalendarDate date) {
  // One date, two numbers: 3 June 2012 becomes 6.032012 month first and 3.062012 day first. The
  // first mode that fails ends the check, so a date adds at most one failure.
  for (int16_t mode : {kDateModeMDY, kDateModeDMY}) {
    CalendarDate read;
    // The date is compared only once ParseDate has accepted the number; a refused number leaves
    // the variable unwritten.
    if (!ParseDate(DateToNumber(date, mode), mode, read) || !(read == date)) {
      ADD_FAILURE() << Show(date) << " in mode " << mode;
      return false;
    }
  }
  return true;
}

TEST(KeyedDates, KeyableDaysReadBackInBothModes) {
  // One counter serves all the loops, so after five bad dates the remaining ones do no more work.
  int failures = 0;
  for (int year : {1582, 1583, 1599, 1600, 1601, 1899, 1900, 1901, 1999, 2000, 2001, 2024, 2099,
                   2100, 2101, 9998, 9999}) {
    const chr::sys_days first = chr::year{year} / 1 / 1;
    const chr::sys_days last = chr::year{year} / 12 / 31;
    for (chr::sys_days day = first; day <= last && failures < 5; day += chr::days{1})
      if (!ReadsBack(FromChrono(chr::year_month_day{day}))) ++failures;
  }
  const chr::sys_days first = chr::year{1582} / 1 / 1;
  const chr::sys_days last = chr::year{9999} / 12 / 31;
  for (chr::sys_days day = first; day <= last && failures < 5; day += chr::days{11})
    if (!ReadsBack(FromChrono(chr::year_month_day{day}))) ++failures;
}

// The date field counts only when valid is true; refused rows fill it with kNone.
struct ParseCase {
  const char* name;
  Real number;
  int16_t mode;
  bool valid;
  CalendarDate date;
};

class ParseDateTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDateTest, ReadsOrRefusesTheNumber) {
  const ParseCase& c = GetParam();
  // A start value that no row expects as its result, so a refusal that still wrote to the date
  // would show.
  CalendarDate read = MakeDate(1, 1, 1);
  EXPECT_EQ(ParseDate(c.number, c.mode, read), c.valid);
  if (c.valid)
    EXPECT_EQ(Show(read), Show(c.date));
  else
    EXPECT_EQ(Show(read), Show(MakeDate(1, 1, 1)));  // untouched
}

constexpr CalendarDate kNone{};

// The whole part is the first field, the next two decimals the second and the next four the year.
// Rounding to 12 decimals comes before the digits are cut: 12.2519989999999 becomes 12.251999 and
// gives 1999, not 1998. 12.25 has year digits 0000, below the first accepted year, 1582.
INSTANTIATE_TEST_SUITE_P(
    Calendar, ParseDateTest,
    testing::Values(
        ParseCase{"MonthDayYear", 6.032012L, kDateModeMDY, true, MakeDate(2012, 6, 3)},
        ParseCase{"DayMonthYear", 3.062012L, kDateModeDMY, true, MakeDate(2012, 6, 3)},
        ParseCase{"ThirtyFirstInDayFirstOrder", 31.122099L, kDateModeDMY, true,
                  MakeDate(2099, 12, 31)},
        ParseCase{"LeapDayOf2000", 2.292000L, kDateModeMDY, true, MakeDate(2000, 2, 29)},
        ParseCase{"LeapDayOf2001", 2.292001L, kDateModeMDY, false, kNone},
        ParseCase{"LeapDayOf1900", 29.021900L, kDateModeDMY, false, kNone},
        ParseCase{"Month13", 13.011999L, kDateModeMDY, false, kNone},
        ParseCase{"Month13InDayFirstOrder", 1.131999L, kDateModeDMY, false, kNone},
        ParseCase{"Year1581", 1.011581L, kDateModeMDY, false, kNone},
        ParseCase{"FirstKeyableYear", 1.011582L, kDateModeMDY, true, MakeDate(1582, 1, 1)},
        ParseCase{"Negative", -1.011999L, kDateModeMDY, false, kNone},
        ParseCase{"AboveThirtyTwo", 32.5L, kDateModeDMY, false, kNone},
        ParseCase{"DayZero", 1.001999L, kDateModeMDY, false, kNone},
        ParseCase{"NoYear", 12.25L, kDateModeMDY, false, kNone},
        ParseCase{"ExtraDecimalsIgnored", 12.2519987654L, kDateModeMDY, true,
                  MakeDate(1998, 12, 25)},
        ParseCase{"RoundedToTwelveDecimalsFirst", 12.2519989999999L, kDateModeMDY, true,
                  MakeDate(1999, 12, 25)},
        // Below 0.01 the digits come in scientific notation; they are not read as a date.
        ParseCase{"TinyNumberIsNoDate", 0.001011999L, kDateModeMDY, false, kNone}),
    numora::test::CaseName());

using test::Calculator;

// The keys leave the start date in Y and the count of days in X, then press g CHS; x is the
// resulting date as a number in the order then in force.
struct DateKeyCase {
  const char* name;
  const char* keys;
  const char* text;
  Real x;
};

class DateKeyTest : public testing::TestWithParam<DateKeyCase> {};

TEST_P(DateKeyTest, ShowsTheDateAndLeavesItsNumber) {
  Calculator c;
  c.Keys(GetParam().keys);
  EXPECT_EQ(c.Text(), GetParam().text);
  // The number of a date is only ever read back to 12 decimals.
  EXPECT_NEAR(c.X(), GetParam().x, 1e-12);
  EXPECT_EQ(c.engine.state.entryState, kDateShown);
}

// Results may lie before 1582 though keyed dates may not. 15 October 1582 has day number 2299161,
// and 2299161 - 577735 = 1721426 is 1 January of year 1. The text drops leading zeros, but the
// number keeps four year digits: 1/1/1 is 1.010001.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateKeyTest,
    testing::Values(
        DateKeyCase{"OneWeekToNewYear", "12.251998 ENTER 7 g CHS", "1/1/1999 Sexta-Feira",
                    1.011999L},
        DateKeyCase{"OneWeekToNewYearDayFirst", "g 4 25.121998 ENTER 7 g CHS",
                    "1/1/1999 Sexta-Feira", 1.011999L},
        DateKeyCase{"LeapDay2000", "2.282000 ENTER 1 g CHS", "2/29/2000 Terça-Feira", 2.292000L},
        DateKeyCase{"LeapDay2000DayFirst", "g 4 28.022000 ENTER 1 g CHS", "29/2/2000 Terça-Feira",
                    29.022000L},
        DateKeyCase{"No29thIn1900", "2.281900 ENTER 1 g CHS", "3/1/1900 Quinta-Feira", 3.011900L},
        DateKeyCase{"No29thIn2100DayFirst", "g 4 28.022100 ENTER 1 g CHS", "1/3/2100 Segunda",
                    1.032100L},
        DateKeyCase{"BackwardOverTheLeapDay", "3.012000 ENTER 1 CHS g CHS", "2/29/2000 Terça-Feira",
                    2.292000L},
        DateKeyCase{"BackwardAMonth", "3.312024 ENTER 31 CHS g CHS", "2/29/2024 Quinta-Feira",
                    2.292024L},
        DateKeyCase{"IntoTheNextCentury", "12.311999 ENTER 1 g CHS", "1/1/2000 Sábado", 1.012000L},
        DateKeyCase{"ZeroDays", "1.012024 ENTER 0 g CHS", "1/1/2024 Segunda", 1.012024L},
        DateKeyCase{"OverTheYearEndDayFirst", "g 4 31.122023 ENTER 2 g CHS", "2/1/2024 Terça-Feira",
                    2.012024L},
        DateKeyCase{"LargestCount", "1.011900 ENTER 999999 g CHS", "11/27/4637 Segunda",
                    11.274637L},
        DateKeyCase{"BeforeTheFirstKeyableYear", "1.011582 ENTER 365 CHS g CHS",
                    "1/1/1581 Quinta-Feira", 1.011581L},
        DateKeyCase{"DownToYearOne", "10.151582 ENTER 577735 CHS g CHS", "1/1/1 Segunda",
                    1.010001L},
        DateKeyCase{"LastDayOfYear9999", "12.309999 ENTER 1 g CHS", "12/31/9999 Sexta-Feira",
                    12.319999L},
        DateKeyCase{"HugeBackwardCount", "g 4 31.129999 ENTER 3652058 CHS g CHS", "1/1/1 Segunda",
                    1.010001L}),
    numora::test::CaseName());

TEST(DateKey, DropsTheStackAndKeepsTheTextUntilTheNextKey) {
  Calculator c;
  // Before g CHS the stack holds 7, the date, 3 and 4 from X to T. Two operands give one result,
  // so 3 and 4 move down and T keeps its 4.
  c.Keys("4 ENTER 3 ENTER 12.251998 ENTER 7");
  // Put straight into the register, as a value none of these keys produces, so that any write to
  // it would show.
  c.engine.machine.lastX = 42;
  c.Keys("g CHS");
  EXPECT_EQ(c.engine.machine.x, 1.011999L);
  EXPECT_EQ(c.engine.machine.y, 3);
  EXPECT_EQ(c.engine.machine.z, 4);
  EXPECT_EQ(c.engine.machine.t, 4);
  EXPECT_EQ(c.engine.machine.lastX, 42);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
  EXPECT_EQ(c.display.Annunciators() & (kAnnF | kAnnG), 0);
  // The next key leaves the date state and, the lift being on, pushes the date number.
  c.Keys("5");
  EXPECT_EQ(c.engine.machine.x, 5);
  EXPECT_EQ(c.engine.machine.y, 1.011999L);
  EXPECT_EQ(c.Text(), " 5.");
}

// The mode and its annunciator are checked after each key, as one could change without the other.
TEST(DateKey, DayFirstModeTurnsOnTheAnnunciatorAndBack) {
  Calculator c;
  c.Keys("g 4");
  EXPECT_EQ(c.engine.state.modes.dateMode, kDateModeDMY);
  EXPECT_NE(c.display.Annunciators() & kAnnDmy, 0);
  c.Keys("g 5");
  EXPECT_EQ(c.engine.state.modes.dateMode, kDateModeMDY);
  EXPECT_EQ(c.display.Annunciators() & kAnnDmy, 0);
}

// The day-first switch is a field of its own because g 4 must be pressed before the stack is
// filled.
struct DeltaDaysCase {
  const char* name;
  bool dayFirst;
  const char* keys;
  Real actual;
  Real basis360;
};

class DeltaDaysTest : public testing::TestWithParam<DeltaDaysCase> {};

TEST_P(DeltaDaysTest, GivesActualAndThirtyDayCounts) {
  Calculator c;
  if (GetParam().dayFirst) c.Keys("g 4");
  // Fills the upper stack: after the two dates it holds second date, first date, 8 and 7 from X to
  // T. The key replaces two operands with two results, so 8 and 7 must stay where they are.
  c.Keys("7 ENTER 8 ENTER");
  c.Keys(GetParam().keys);
  c.Keys("g EEX");
  EXPECT_EQ(c.engine.machine.x, GetParam().actual);
  EXPECT_EQ(c.engine.machine.y, GetParam().basis360);
  EXPECT_EQ(c.engine.machine.z, 8);
  EXPECT_EQ(c.engine.machine.t, 7);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
}

// From 1900 to 2000 there are 100 × 365 + 24 leap days = 36524, as 1900 has none. The whole
// keyable range on the 30/360 basis is 8417 × 360 + 11 × 30 + 30 = 3030480. Backward, the two
// counts can differ in sign: -1 actual day is -360 + 330 + 30 = 0.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DeltaDaysTest,
    testing::Values(
        DeltaDaysCase{"LeapYear2000", false, "1.012000 ENTER 3.012000", 60, 60},
        DeltaDaysCase{"ThirtiethToThirtyFirst", false, "1.302000 ENTER 3.312000", 61, 61},
        DeltaDaysCase{"ThirtyFirstToThirtyFirst", false, "1.312000 ENTER 3.312000", 60, 60},
        DeltaDaysCase{"ACentury", false, "1.011900 ENTER 1.012000", 36524, 36000},
        DeltaDaysCase{"Backward", false, "1.012000 ENTER 12.311999", -1, 0},
        DeltaDaysCase{"WholeKeyableRange", false, "1.011582 ENTER 12.319999", 3074610, 3030480},
        DeltaDaysCase{"DayFirstOrder", true, "28.022000 ENTER 31.032000", 32, 33}),
    numora::test::CaseName());

// Every refused input: the error text, and no register changed.
struct BadDateCase {
  const char* name;
  const char* keys;  // leaves the operands in Y and X
  const char* key;   // the calendar key
};

class BadDateTest : public testing::TestWithParam<BadDateCase> {};

TEST_P(BadDateTest, ShowsDataErradaAndChangesNothing) {
  Calculator c;
  // With the operands "2.292001 ENTER 1" the stack then holds 1, 2.292001, 6 and 5, four different
  // values, so a drop or a lift would show.
  c.Keys("5 ENTER 6 ENTER");
  c.Keys(GetParam().keys);
  c.engine.machine.lastX = 42;
  // Copied after the operands are keyed and before the calendar key, so it holds exactly what a
  // refusal must leave.
  const MachineState before = c.engine.machine;
  c.Keys(GetParam().key);
  EXPECT_EQ(c.Text(), std::string("ERROR: ") + LoadText(kErrBadDate));
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  EXPECT_EQ(c.engine.machine.x, before.x);
  EXPECT_EQ(c.engine.machine.y, before.y);
  EXPECT_EQ(c.engine.machine.z, before.z);
  EXPECT_EQ(c.engine.machine.t, before.t);
  EXPECT_EQ(c.engine.machine.lastX, 42);
  // The digit is used up by leaving the error and starts no entry: in the row with 2.5 days X is
  // still 2.5, not 1.
  c.Keys("1");  // clears the error only
  EXPECT_EQ(c.engine.machine.x, before.x);
}

// A forward count of 999999 passes in DateKeyTest and 1000000 is refused here, while backward
// counts may be larger as long as the result stays in year 1 or later. 1 January 1582 lies 577448
// days after the first valid date, so 600000 back is too far. Day first, 12.251998 asks for month
// 25.
INSTANTIATE_TEST_SUITE_P(
    Calendar, BadDateTest,
    testing::Values(BadDateCase{"DateOn29February2001", "2.292001 ENTER 1", "g CHS"},
                    BadDateCase{"DateOnMonth13", "13.011999 ENTER 1", "g CHS"},
                    BadDateCase{"DateOnYear1581", "1.011581 ENTER 1", "g CHS"},
                    BadDateCase{"DateOnNegativeDate", "1.011999 CHS ENTER 1", "g CHS"},
                    BadDateCase{"DateWithHalfDays", "1.011999 ENTER 2.5", "g CHS"},
                    BadDateCase{"DateWithAMillionDays", "1.011999 ENTER 1000000", "g CHS"},
                    BadDateCase{"DateBeyondYear9999", "12.319999 ENTER 1", "g CHS"},
                    BadDateCase{"DateBeforeYearOne", "1.011582 ENTER 600000 CHS", "g CHS"},
                    BadDateCase{"DateWithAHugeBackwardCount", "1.011999 ENTER -1e12", "g CHS"},
                    BadDateCase{"DateMonthFirstReadInDayFirstMode", "g 4 12.251998 ENTER 7",
                                "g CHS"},
                    BadDateCase{"DaysWithBadFirstDate", "2.302000 ENTER 3.012000", "g EEX"},
                    BadDateCase{"DaysWithBadSecondDate", "1.012000 ENTER 1.321999", "g EEX"}),
    numora::test::CaseName());

}  // namespace
}  // namespace numora
