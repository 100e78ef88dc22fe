// Equivalent rates, nominal rates and growth over days against mpmath at 50 digits
// (data/equivalent_rates.txt, written by data/make_equivalent_rates.py): rates from 1e-9 %
// to 100 % per period, every pair of periods, both calendar years.
#include "functions/equivalent_rates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "base/c_locale.h"
#include "base/math_error.h"
#include "tests/support/files.h"

namespace numora {
namespace {

// Checks the rate conversions against a table of high-precision results and against hand-picked
// edge cases. The table test reads one case per line, turns the text fields into periods, calendar
// year and reals with the small helpers, calls the function the line's kind selects and compares
// by relative error. The other tests cover identical periods, tiny and negative rates, rates that
// must raise MathError, and the lookup of periods by name.
constexpr Real kRelativeTolerance = 1e-15L;

// An unknown name records a failure but does not stop the test; Year stands in so that the run can
// go on.
RatePeriod Period(const std::string& name) {
  const auto period = PeriodNamed(name);
  EXPECT_TRUE(period.has_value()) << name;
  return period.value_or(RatePeriod::Year);
}

// Anything other than 365 selects the 360-day year, so a mistyped day count in the data would not
// be reported here.
CalendarYear Year(int days) {
  return days == 365 ? CalendarYear::Days365 : CalendarYear::Days360;
}

Real Read(const std::string& text) {
  return ReadRealC(text.c_str());
}

TEST(EquivalentRates, AgreeWithFiftyDigitArithmeticToFifteenDigits) {
  const std::string data = test::ReadFile(NUMORA_TEST_DIR "/functions/data/equivalent_rates.txt");
  ASSERT_FALSE(data.empty());
  std::istringstream lines(data);
  std::string line;
  int cases = 0;
  int failures = 0;
  // Stops after ten failures, so a broken formula does not flood the log with thousands of lines.
  while (std::getline(lines, line) && failures < 10) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string kind, rate, from, to, expected;
    int yearDays = 0;
    Real actual = 0;
    row >> kind >> rate >> from >> to;
    // Growth lines carry one extra column, the number of days, ahead of the year length.
    if (kind == "growth") {
      std::string days;
      row >> days >> yearDays >> expected;
      actual = GrowthOverDays(Read(rate), Period(from), Period(to), Read(days), Year(yearDays));
    } else {
      row >> yearDays >> expected;
      actual = kind == "nominal"
                   ? NominalAnnualRate(Read(rate), Period(from), Period(to), Year(yearDays))
                   : EquivalentRate(Read(rate), Period(from), Period(to), Year(yearDays));
    }
    const Real want = Read(expected);
    // Dividing by the expected value means that the table must not contain an expected result of
    // zero.
    const Real error = std::fabs(actual - want) / std::fabs(want);
    ++cases;
    // Written as a negation so that a NaN error, which compares false with everything, counts as a
    // failure.
    if (!(error <= kRelativeTolerance)) {
      ++failures;
      ADD_FAILURE() << line << ": got " << static_cast<double>(actual) << ", relative error "
                    << static_cast<double>(error);
    }
  }
  // Guards against a truncated table, which would otherwise pass with few or no comparisons.
  EXPECT_GT(cases, 4000);
}

// The comparison is exact, so even a last-digit rounding from converting there and back would
// fail.
TEST(EquivalentRates, TheSamePeriodGivesTheRateBackUnchanged) {
  for (const Real rate : {1.2L, 1e-9L, 0.1L, 100.0L, -5.0L})
    for (const RatePeriod period : kRatePeriods)
      EXPECT_EQ(EquivalentRate(rate, period, period, CalendarYear::Days365), rate);
}

TEST(EquivalentRates, TinyDailyRatesKeepTheirDigits) {
  // 1e-12 % a day over 360 days (mpmath: 3.600000000006462...e-10): through 1 + i the
  // rate would keep only about seven of its digits.
  const Real yearly =
      EquivalentRate(1e-12L, RatePeriod::CalendarDay, RatePeriod::Year, CalendarYear::Days360);
  EXPECT_NEAR(yearly, 3.60000000000646200000000771132e-10L, 1e-25L);
  EXPECT_EQ(EquivalentRate(0, RatePeriod::Month, RatePeriod::Year, CalendarYear::Days360), 0);
}

TEST(EquivalentRates, NegativeRatesAboveMinusHundredHaveEquivalents) {
  // -1 % a month is 0.99^12 - 1 a year.
  EXPECT_NEAR(EquivalentRate(-1, RatePeriod::Month, RatePeriod::Year, CalendarYear::Days360),
              -11.361512828387072L, 1e-14L);
}

// At -100 % the growth factor is 0 and below that it is negative. The infinite rate uses the same
// period twice, so the rate has to be checked even where no conversion is needed.
TEST(EquivalentRates, RatesWithoutEquivalentRaiseMathErrors) {
  const struct {
    Real rate;
    RatePeriod from, to;
    int code;
  } cases[] = {
      {-100, RatePeriod::Month, RatePeriod::Year, kMathDomain},
      {-250, RatePeriod::Year, RatePeriod::Month, kMathDomain},
      {NAN, RatePeriod::Year, RatePeriod::Month, kMathDomain},
      {INFINITY, RatePeriod::Year, RatePeriod::Year, kMathDomain},
      // Growth over a year of 1e300 % a business day is beyond the reals.
      {1e300L, RatePeriod::BusinessDay, RatePeriod::Year, kFpeOverflow},
  };
  for (const auto& c : cases) {
    try {
      EquivalentRate(c.rate, c.from, c.to, CalendarYear::Days365);
      // Reached only when the call returns normally.
      ADD_FAILURE() << "no error for " << static_cast<double>(c.rate);
    } catch (const MathError& error) {
      EXPECT_EQ(error.code, c.code) << static_cast<double>(c.rate);
    }
  }
}

TEST(EquivalentRates, PeriodNamesReadBack) {
  for (const RatePeriod period : kRatePeriods) EXPECT_EQ(PeriodNamed(PeriodName(period)), period);
  EXPECT_FALSE(PeriodNamed("week"));
  EXPECT_FALSE(PeriodNamed(""));
  EXPECT_EQ(PeriodsPerYear(RatePeriod::CalendarDay, CalendarYear::Days365), 365);
  EXPECT_EQ(PeriodsPerYear(RatePeriod::CalendarDay, CalendarYear::Days360), 360);
  // Business days stay at 252 a year even with the 360-day calendar; the calendar-day count
  // follows the chosen year.
  EXPECT_EQ(PeriodsPerYear(RatePeriod::BusinessDay, CalendarYear::Days360), 252);
}

}  // namespace
}  // namespace numora
