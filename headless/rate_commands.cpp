/*
 * Turns the text of two command-line requests into typed values, computes the result and prints
 * it. Both paths check their inputs one by one, and the first that fails is named on err and ends
 * the run with kUsageStatus before anything reaches out. A rate passes from ReadNumber and
 * PeriodNamed to EquivalentRate, and RateText formats the answer. A pair of dates passes through
 * ParseDateText to a calendar filled from a holiday file. The two paths share no state.
 */
#include "headless/rate_commands.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>

#include "base/c_locale.h"
#include "base/language.h"
#include "base/math_error.h"
#include "engine/holiday_file.h"
#include "functions/business_days.h"
#include "functions/date_text.h"
#include "functions/equivalent_rates.h"

namespace numora {
namespace {

// Also returned when the inputs are well formed but the rate has no equivalent or the holiday file
// cannot be read.
constexpr int kUsageStatus = 2;
constexpr const char* kPeriodList = TrLater("business-day, day, month, quarter, half-year or year");
// The width must exceed the longest period name, because the name is padded or cut to it:
// business-day has 12 characters and is followed by two spaces.
constexpr int kPeriodColumn = 14;

// A number of the command line: the whole text in the C conventions.
std::optional<Real> ReadNumber(const std::string& text) {
  // The start and the end of an empty text are the same place, so the end test below could not
  // reject it.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const Real value = ReadRealC(text.c_str(), &end);
  // Reading stops at the first character that is not part of the number, so "1.2x" ends early and
  // is refused, as are infinity and NaN.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// 15 significant digits, trailing zeros kept: 12.6825030131970.
std::string RateText(Real percent) {
  char text[64];
  // The # flag keeps the trailing zeros, and L requires Real to be long double. Very small or very
  // large values switch to exponent form, which still fits the buffer.
  FormatC(text, sizeof text, "%#.15Lg", percent);
  return text;
}

// Every code but kMathDomain is reported as a range fault, so a new kind of fault needs its own
// branch here.
std::string RateFaultText(int code) {
  if (code == kMathDomain) return TrCommandLine("a rate must be above -100 %");
  return TrCommandLine("the equivalent rate is beyond the range of the calculator's numbers");
}

const char* DateOrderText(int16_t dateMode) {
  return dateMode == kDateModeDMY ? TrCommandLine("D.MY order, day.month.year")
                                  : TrCommandLine("M.DY order, month.day.year");
}

const char* FileReadReason(const HolidayFileRead& read) {
  switch (read.read) {
    case FileRead::NotRegular:
      return TrCommandLine("not a regular file");
    case FileRead::TooLarge:
      return TrCommandLine("larger than 64 KiB");
    // The remaining failures are described by read.error, taken as an errno value.
    default:
      return std::strerror(read.error);
  }
}

}  // namespace

int PrintEquivalentRates(const RateRequest& request, std::ostream& out, std::ostream& err) {
  const std::optional<Real> rate = ReadNumber(request.rate);
  if (!rate) {
    err << "numora: "
        << Filled(TrCommandLine("--rate needs a number in percent, such as 1.2, not \"%1\""),
                  {request.rate})
        << "\n";
    return kUsageStatus;
  }
  const std::optional<RatePeriod> from = PeriodNamed(request.per);
  // "all" is not a period name, so Year stands in for it to pass the check below; the table never
  // uses that value.
  const bool all = request.to == "all";
  const std::optional<RatePeriod> to =
      all ? std::optional(RatePeriod::Year) : PeriodNamed(request.to);
  if (!from || !to) {
    // When both periods are unknown, the one of --per is reported. "all" is offered only when --to
    // is the wrong one, since --per does not accept it.
    const std::string periods =
        from ? Filled(TrCommandLine("%1, or all"), {TrCommandLine(kPeriodList)})
             : TrCommandLine(kPeriodList);
    err << "numora: "
        << Filled(TrCommandLine("unknown period \"%1\" (%2)"),
                  {from ? request.to : request.per, periods})
        << "\n";
    return kUsageStatus;
  }
  CalendarYear year = CalendarYear::Days360;
  if (request.daysPerYear == "365") {
    year = CalendarYear::Days365;
  } else if (!request.daysPerYear.empty() && request.daysPerYear != "360") {
    err << "numora: "
        << Filled(TrCommandLine("--days-per-year is 360 or 365, not \"%1\""), {request.daysPerYear})
        << "\n";
    return kUsageStatus;
  }
  try {
    if (!all) {
      out << RateText(EquivalentRate(*rate, *from, *to, year)) << "\n";
      return 0;
    }
    // The table is gathered before it is written: a MathError at a later period then leaves out
    // empty instead of holding half a table.
    std::string table;
    for (const RatePeriod period : kRatePeriods) {
      std::string name(PeriodName(period));
      name.resize(kPeriodColumn, ' ');
      table += name + RateText(EquivalentRate(*rate, *from, period, year)) + "\n";
    }
    out << table;
    return 0;
  } catch (const MathError& fault) {
    err << "numora: "
        << Filled(TrCommandLine("no equivalent of %1 %: %2"),
                  {request.rate, RateFaultText(fault.code)})
        << "\n";
    return kUsageStatus;
  }
}

int PrintBusinessDays(const BusinessDaysRequest& request, int16_t dateMode, std::ostream& out,
                      std::ostream& err) {
  std::optional<CalendarDate> from = ParseDateText(request.from, dateMode);
  std::optional<CalendarDate> to = ParseDateText(request.to, dateMode);
  if (!from || !to) {
    // Both dates of a run are written one way: a pair that reads only in the other order
    // (02.01.2027 31.12.2027 in M.DY mode) is taken in that order, and the run says so.
    const int16_t other = dateMode == kDateModeDMY ? kDateModeMDY : kDateModeDMY;
    const auto otherFrom = ParseDateText(request.from, other);
    const auto otherTo = ParseDateText(request.to, other);
    // Both dates must read in the other order, or the run fails. The message then names a date
    // that failed in the order given, the first one if both did.
    if (!otherFrom || !otherTo) {
      err << "numora: "
          << Filled(TrCommandLine("not a date: \"%1\" (%2, years 1582 to 9999, or ISO "
                                  "year-month-day such as 2027-01-02)"),
                    {from ? request.to : request.from, DateOrderText(dateMode)})
          << "\n";
      return kUsageStatus;
    }
    // The notice goes to err, so out still carries the count alone.
    err << "numora: " << Filled(TrCommandLine("the dates read in %1"), {DateOrderText(other)})
        << "\n";
    // Both dates are replaced, even one that had been read: in M.DY mode 02.01.2027 alone is 1
    // February, but beside 31.12.2027 it becomes 2 January.
    from = otherFrom;
    to = otherTo;
  }
  HolidayCalendar calendar;
  const std::string file =
      request.holidayFile.empty() ? UserHolidayFilePath() : request.holidayFile;
  // The file is read in dateMode even when the two dates were taken in the other order.
  const HolidayFileRead read = ReadHolidayFile(file, dateMode, calendar);
  // The user's own file may be missing; a file named for the run must be there.
  const bool noUserFile = read.Missing() && request.holidayFile.empty();
  if (read.read != FileRead::Done && !noUserFile) {
    err << "numora: "
        << Filled(TrCommandLine("cannot read the holidays of %1: %2"), {file, FileReadReason(read)})
        << "\n";
    return kUsageStatus;
  }
  // One bad line stops the run, so a count never silently lacks a holiday; all bad lines are
  // listed first, to be corrected in one go.
  if (!read.badLines.empty()) {
    for (const BadHolidayLine& line : read.badLines)
      err << "numora: "
          << Filled(TrCommandLine("%1 line %2: not a date: \"%3\" (%4, or ISO year-month-day)"),
                    {file, std::to_string(line.number), line.text, DateOrderText(dateMode)})
          << "\n";
    return kUsageStatus;
  }
  out << calendar.BusinessDays(*from, *to) << "\n";
  return 0;
}

}  // namespace numora
