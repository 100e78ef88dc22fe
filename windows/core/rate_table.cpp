/*
 * Builds the table's rows from one question, each with a label, a text and, where the computation
 * succeeds, the value itself. AnswerRates fixes the order and hands each calculation to Row as a
 * function, so that a MathError spoils one row and not the table. ResultNumberText writes the
 * computed rates and factors with the user's separators, while the day counts are plain integers.
 */
#include "windows/core/rate_table.h"

#include <cstring>

#include "base/c_locale.h"
#include "base/format.h"
#include "base/language.h"
#include "base/math_error.h"
#include "functions/date_text.h"

namespace numora {
namespace {

constexpr char kNoRate[] = "—";
constexpr const char* kOutOfRange = TrLater("fora do alcance");
constexpr const char* kNoEquivalent = TrLater("taxa abaixo de -100 %");

// A domain fault is reported as a rate below -100 %; every other code counts as out of range.
std::string FaultText(int code) {
  return code == kMathDomain ? Tr(kNoEquivalent) : Tr(kOutOfRange);
}

// The row of a computation: its value and text, or the reason it has none.
template <typename Compute>
RateRow Row(std::string label, const char* unit, char group, char decimal, Compute compute) {
  RateRow row{std::move(label), {}, std::nullopt};
  try {
    // If this throws, value stays empty, so a row that shows a reason offers no number for X.
    const Real value = compute();
    row.value = value;
    row.text = ResultNumberText(value, group, decimal) + unit;
  } catch (const MathError& fault) {
    row.text = FaultText(fault.code);
  }
  return row;
}

std::string DaysLabel(Real days, RatePeriod dayPeriod, char group, char decimal) {
  // Exactly 1 takes the singular; 0, 1.5 and the rest take the plural.
  const bool one = days == 1;
  const char* unit = dayPeriod == RatePeriod::BusinessDay
                         ? (one ? Tr(" dia útil") : Tr(" dias úteis"))
                         : (one ? Tr(" dia corrido") : Tr(" dias corridos"));
  return Tr("Fator em ") + ResultNumberText(days, group, decimal) + unit;
}

}  // namespace

const char* PeriodLabel(RatePeriod period) {
  switch (period) {
    case RatePeriod::BusinessDay:
      return Tr("ao dia útil");
    case RatePeriod::CalendarDay:
      return Tr("ao dia corrido");
    case RatePeriod::Month:
      return Tr("ao mês");
    case RatePeriod::Quarter:
      return Tr("ao trimestre");
    case RatePeriod::HalfYear:
      return Tr("ao semestre");
    case RatePeriod::Year:
      // Year uses the return after the switch, so the function returns a text on every path.
      break;
  }
  return Tr("ao ano");
}

std::string ResultNumberText(Real value, char group, char decimal) {
  char text[64];
  FormatC(text, sizeof text, "%.15Lg", value);
  std::string out = text;
  // The search relies on the C form of the number, with '.' as its decimal point. For -1234567.25
  // the sign is set aside, "1234567" is grouped and "25" follows the decimal separator:
  // -1.234.567,25 with '.' and ','.
  const size_t exponent = out.find('e');
  std::string mantissa = out.substr(0, exponent);
  const std::string tail = exponent == std::string::npos ? "" : out.substr(exponent);
  const size_t point = mantissa.find('.');
  std::string integer = mantissa.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
  std::string sign;
  if (!integer.empty() && integer[0] == '-') {
    sign = "-";
    integer.erase(0, 1);
  }
  char grouped[kFormatPartSize];
  // A number with an exponent has a single digit before its point, so there is nothing to group.
  // If GroupDigits declines, the plain digits stay.
  if (tail.empty() && GroupDigits(integer.c_str(), grouped, group)) integer = grouped;
  out = sign + integer;
  if (!fraction.empty()) out += decimal + fraction;
  return out + tail;
}

std::vector<RateRow> AnswerRates(const RateQuestion& q, const HolidayCalendar& holidays,
                                 int16_t dateMode, char group, char decimal) {
  std::vector<RateRow> rows;
  // A row computed from the rate: no value while the field holds no number.
  const auto rated = [&](std::string label, const char* unit, auto compute) {
    // The row is added even without a rate, so the table keeps its shape while the user types. The
    // compute functions read *q.ratePercent unchecked and depend on this test. They run before
    // this call returns, which is why they may capture locals by reference.
    if (!q.ratePercent)
      rows.push_back({std::move(label), kNoRate, std::nullopt});
    else
      rows.push_back(Row(std::move(label), unit, group, decimal, compute));
  };
  for (const RatePeriod period : kRatePeriods) {
    rated(Tr("Taxa ") + std::string(PeriodLabel(period)), " %",
          [&] { return EquivalentRate(*q.ratePercent, q.period, period, q.year); });
  }
  rated(Tr("Taxa nominal anual, capitalizada ") + std::string(PeriodLabel(q.compounding)), " %",
        [&] { return NominalAnnualRate(*q.ratePercent, q.period, q.compounding, q.year); });
  if (q.days) {
    rated(DaysLabel(*q.days, q.dayPeriod, group, decimal), "",
          [&] { return GrowthOverDays(*q.ratePercent, q.period, q.dayPeriod, *q.days, q.year); });
  }
  if (q.from && q.to) {
    // The two counts of days need no rate, so they have values even while the rate field holds no
    // number; the factor below goes through rated and shows a dash then.
    const int32_t count = holidays.BusinessDays(*q.from, *q.to);
    const std::string span =
        DateTextOf(*q.from, dateMode) + Tr(" a ") + DateTextOf(*q.to, dateMode);
    rows.push_back({Tr("Dias úteis de ") + span, std::to_string(count), static_cast<Real>(count)});
    const int32_t calendarDays = DaysBetween(*q.from, *q.to);
    rows.push_back({Tr("Dias corridos de ") + span, std::to_string(calendarDays),
                    static_cast<Real>(calendarDays)});
    // The market's factor over the period: the rate per business day, once a business day.
    rated(Tr("Fator de ") + span + Tr(" em dias úteis"), "", [&] {
      return GrowthOverDays(*q.ratePercent, q.period, RatePeriod::BusinessDay, count, q.year);
    });
  }
  return rows;
}

}  // namespace numora
