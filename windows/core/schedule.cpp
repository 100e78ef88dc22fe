/*
 * Builds a loan's period table and turns it into fixed-width text. ScheduleParamsFrom reads the
 * registers, BuildSchedule fills the rows by one of two methods, and MakeScheduleViewTexts runs
 * the formatting, summing and panel functions over the result. Amounts keep the sign of the cash
 * flow, so with a positive PV the payment parts are negative and are added to the balance. Row k
 * needs row k - 1 for its opening balance, which is why the loops over periods start at 1.
 */
#include "windows/core/schedule.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/checked_math.h"
#include "base/format.h"
#include "engine/errors.h"
#include "engine/texts.h"
#include "functions/amortization.h"
#include "functions/tvm.h"

namespace numora {
namespace {

// Parts of a payment or balance this close to zero are stored as zero.
constexpr Real kSnapToZero = 0.0001L;
constexpr int kBadAnnuityDataText = 30005;
constexpr int kPaymentText = 25012;

// The comparison is strict: 0.00005 and -0.00005 become 0, while 0.0001 stays. A NaN fails the
// comparison and passes through unchanged.
Real Snapped(Real v) {
  return std::fabs(v) < kSnapToZero ? 0 : v;
}

// FormatNumber's text and exponent as strings.
std::string Formatted(Real v, int fixedLimit, int decimals, char group, char decimal,
                      std::string* exponent) {
  char exp[kFormatPartSize];
  char buffer[kFormatTextSize];
  std::string text =
      FormatNumber(buffer, v, fixedLimit, decimals, group, decimal, nullptr, nullptr, exp);
  // Callers take an empty exponent as the sign that the text is in fixed notation.
  if (exponent) *exponent = exp;
  return text;
}

std::string RateText(Real percent, char group, char decimal) {
  return Formatted(percent, 12, 4, group, decimal, nullptr) + " %";
}

// Counts the bytes that don't continue a UTF-8 sequence (those not of the form 10xxxxxx).
// "Amortização" has 13 bytes but counts as 11, so accented headings line up with plain digits.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string PeriodText(int32_t k, int width) {
  return PadText(std::to_string(k), width, true);
}

// Falls back to the ungrouped digits for a negative count or when GroupDigits reports failure.
std::string GroupedCount(int32_t n, char group) {
  char digits[kFormatPartSize];
  std::snprintf(digits, sizeof digits, "%d", n);
  char grouped[kFormatPartSize];
  if (n < 0 || !GroupDigits(digits, grouped, group)) return digits;
  return grouped;
}

}  // namespace

std::string PadText(const std::string& text, int width, bool alignRight) {
  const size_t count = CharacterCount(text);
  // The test for width <= 0 has to come first, since a negative width cast to size_t would become
  // huge and ask for that many blanks.
  if (width <= 0 || count >= static_cast<size_t>(width)) return text;
  const std::string blanks(static_cast<size_t>(width) - count, ' ');
  return alignRight ? blanks + text : text + blanks;
}

ScheduleParams ScheduleParamsFrom(const MachineState& m, const EngineState& s) {
  ScheduleParams p;
  const Real n = std::trunc(m.finN);
  // NaN is tested first because it fails both range comparisons and would otherwise reach the
  // cast, which is undefined for it. As 0 periods it is then turned down by ScheduleRefusal.
  if (std::isnan(n))
    p.periods = 0;
  else if (n > INT32_MAX)
    p.periods = INT32_MAX;
  else if (n < INT32_MIN)
    p.periods = INT32_MIN;
  else
    p.periods = static_cast<int32_t>(n);
  p.i = m.finI;
  p.pv = m.finPV;
  p.fv = m.finFV;
  p.begin = s.beginMode != 0;
  return p;
}

const char* AmortizationKindName(AmortizationKind kind) {
  return kind == AmortizationKind::ConstantAmortization ? "Amortização constante (SAC)"
                                                        : "Prestações iguais (Price)";
}

// The period count is checked first, so its message wins when both reasons apply. BuildSchedule
// relies on this check for a divisor of at least 1 and a bounded row count.
const char* ScheduleRefusal(const ScheduleParams& params) {
  if (params.periods < 1 || params.periods > kMaxSchedulePeriods) return kScheduleMemoryText;
  if (params.kind == AmortizationKind::ConstantAmortization && params.begin) return kSacBeginText;
  return nullptr;
}

Real SchedulePayment(const ScheduleTable& table, int32_t k) {
  return CheckedAdd(table.rows[k].principal, table.rows[k].interest);
}

namespace {

// Equal principal steps from PV to the balance the equal-payment table ends on (-FV, as the
// payments bring PV + FV to nothing); the interest on the balance before the period, END mode.
// Each balance is PV plus k steps, so that rounding does not pile up over the periods.
std::vector<ScheduleRow> ConstantAmortizationRows(const ScheduleParams& p) {
  const int32_t n = p.periods;
  // With PV 1200, FV 0, n 12 and i 0.01, change is -1200 and step -100. Period 1 gets interest -12
  // and balance 1100, period 2 interest -11 and balance 1000.
  const Real change = CheckedSubtract(-p.fv, p.pv);
  const Real step = CheckedDivide(change, static_cast<Real>(n));
  std::vector<ScheduleRow> rows(static_cast<size_t>(n) + 1);
  rows[0] = {0, 0, p.pv};
  Real before = p.pv;
  for (int32_t k = 1; k <= n; ++k) {
    const Real interest = Snapped(CheckedMultiply(-before, p.i));
    // The last balance is set to -FV directly, so rounding in step can't leave a remainder there.
    const Real balance = k == n ? -p.fv : CheckedAdd(p.pv, CheckedMultiply(step, k));
    rows[k] = {Snapped(step), interest, Snapped(balance)};
    // The next interest is worked out on the stored balance, after snapping, so it agrees with the
    // balance shown in the row above.
    before = rows[k].balance;
  }
  return rows;
}

}  // namespace

// Both methods fill a local vector and move it into the table afterwards. Equal payments solve the
// payment once and split it period by period; constant amortization fixes the principal step and
// derives the payment from the parts.
bool BuildSchedule(const ScheduleParams& params, ScheduleTable& table) {
  const int32_t n = params.periods;
  if (ScheduleRefusal(params)) return false;
  if (params.kind == AmortizationKind::ConstantAmortization) {
    std::vector<ScheduleRow> rows = ConstantAmortizationRows(params);
    table.params = params;
    table.rows = std::move(rows);
    // Reads table.rows, so it must follow the move. Row 1 exists because ScheduleRefusal has ruled
    // out fewer than one period.
    table.payment = SchedulePayment(table, 1);
    return true;
  }
  const Real payment = SolvePMT(n, params.i, params.pv, params.fv, params.begin, 0);
  std::vector<ScheduleRow> rows(static_cast<size_t>(n) + 1);
  rows[0] = {0, 0, params.pv};
  Real balance = params.pv;
  for (int32_t k = 1; k <= n; ++k) {
    // In BEGIN mode the first payment falls at the moment the loan starts, so no interest has
    // accrued and the whole payment is principal. Otherwise, with balance 1000, i 0.01 and payment
    // -88.85, interest is -10, principal -78.85 and the new balance 921.15.
    Real interest = (params.begin && k == 1) ? 0 : CheckedMultiply(-balance, params.i);
    Real principal = CheckedSubtract(payment, interest);
    balance = CheckedAdd(balance, principal);
    interest = Snapped(interest);
    principal = Snapped(principal);
    // The snapped balance is also what the next period starts from. A tiny rounding remainder
    // after the last payment is stored as 0 and not shown in exponent form.
    balance = Snapped(balance);
    rows[k] = {principal, interest, balance};
  }
  // The table is first touched here, after the last calculation that can raise MathError, so a
  // fault in this branch leaves the previous table whole.
  table.params = params;
  table.payment = payment;
  table.rows = std::move(rows);
  return true;
}

std::string FormatScheduleCell(Real value, int width, char group, char decimal) {
  std::string exponent;
  std::string text = Formatted(value, 12, 2, group, decimal, &exponent);
  // In width 12, "1,234,567.89" just fits, while "12,345,678.90" needs 13 characters and is
  // formatted again with an exponent. That second text is padded but never cut, so a very narrow
  // column can still be overrun.
  if (CharacterCount(text) > static_cast<size_t>(width) || !exponent.empty()) {
    text = Formatted(value, 1, 4, group, decimal, &exponent);
    text += 'e';
    text += exponent;
  }
  return PadText(text, width, true);
}

std::array<std::string, 5> FormatScheduleRow(const ScheduleTable& table, int32_t k,
                                             const ScheduleWidths& w, char group, char decimal) {
  const ScheduleRow& row = table.rows[k];
  return {PeriodText(k, w.period),
          FormatScheduleCell(table.BalanceBefore(k), w.balance, group, decimal),
          FormatScheduleCell(row.principal, w.part, group, decimal),
          FormatScheduleCell(row.interest, w.part, group, decimal),
          FormatScheduleCell(row.balance, w.balance, group, decimal)};
}

ScheduleLayout ScheduleLayoutFor(unsigned w) {
  ScheduleLayout layout;
  // The second test guards the first: for w below 4, w / 4 - 1 wraps to a huge unsigned value and
  // would pass as wide.
  if (w / 4 - 1 >= 12 && w / 4 >= 1) {
    const unsigned b = w / 4 - 1;
    layout.wide = true;
    // For w = 80, b is 19 and each part is (80 - 6 - 38) / 2 - 1 = 17; the five columns then take
    // 78 characters.
    layout.widths = {6, static_cast<int>(b), static_cast<int>((w - 6 - 2 * b) / 2 - 1)};
  } else {
    // A list too narrow for even these columns gets zero widths instead of wrapped ones.
    const unsigned b = w >= 3 ? w / 3 - 1 : 0;
    // The subtraction is unsigned, so it is made only when w covers the period and balance
    // columns. For w = 40, b is 12, rest 11 and each part 10, 38 characters in all.
    const unsigned rest = w >= 6 + b ? (w - 6 - b) / 2 : 0;
    layout.wide = false;
    layout.widths = {6, static_cast<int>(b), static_cast<int>(rest >= 1 ? rest - 1 : 0)};
  }
  return layout;
}

std::string ScheduleListLine(const ScheduleTable& table, int32_t k, const ScheduleLayout& layout,
                             char group, char decimal) {
  const auto cells = FormatScheduleRow(table, k, layout.widths, group, decimal);
  std::string line = cells[0];
  if (layout.wide) line += cells[1];
  return line + cells[2] + cells[3] + cells[4];
}

// Uses the same widths, padding and wide test as ScheduleListLine; a column changed in one must be
// changed in the other or the headings drift. A label longer than its column stays whole and
// shifts those after it.
std::array<std::string, 2> ScheduleHeading(const ScheduleLayout& layout) {
  const ScheduleWidths& w = layout.widths;
  auto cell = [](int text, int width) { return PadText(LoadText(text), width, true); };
  std::string first = cell(25015, w.period);
  std::string second = cell(25000, w.period);
  if (layout.wide) {
    first += cell(25004, w.balance);
    second += cell(25006, w.balance);
  }
  first += cell(25001, w.part) + cell(25002, w.part) + cell(25005, w.balance);
  second += cell(25003, w.part) + cell(25003, w.part) + cell(25006, w.balance);
  return {first, second};
}

// Adds the stored, snapped parts, so the totals match the rows and not the unrounded calculation.
ScheduleTotals SumSchedule(const ScheduleTable& table) {
  ScheduleTotals totals;
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    totals.principal = CheckedAdd(totals.principal, table.rows[k].principal);
    totals.interest = CheckedAdd(totals.interest, table.rows[k].interest);
  }
  return totals;
}

std::string FormatScheduleAmount(Real value, char group, char decimal) {
  std::string exponent;
  std::string text = Formatted(value, 12, 2, group, decimal, &exponent);
  if (!exponent.empty()) text += ' ' + exponent;
  return text;
}

namespace {

// The panel's periods and rates; the payment row is left to the caller.
SchedulePanel PanelOfPeriodsAndRates(const ScheduleParams& p, char group, char decimal) {
  const int32_t n = p.periods;
  SchedulePanel panel;
  panel.paymentLabel = LoadText(kPaymentText);
  panel.periodsMonthly = GroupedCount(n, group);
  // Periods are read as months: 30 gives "2 ano(s) 6 mes(es)", while 24 gives just "2".
  panel.periodsAnnual = std::to_string(n / 12);
  if (n % 12 != 0) {
    char months[48];
    std::snprintf(months, sizeof months, " ano(s) %i mes(es)", n - 12 * (n / 12));
    panel.periodsAnnual += months;
  }
  // The rates are fractions, so 0.01 is multiplied by 100 for the monthly text and by 1200 for the
  // nominal annual one.
  panel.nominalMonthly = RateText(CheckedMultiply(p.i, 100), group, decimal);
  panel.nominalAnnual = RateText(CheckedMultiply(p.i, 1200), group, decimal);
  panel.effectiveMonthly = panel.nominalMonthly;
  panel.effectiveAnnual = RateText(CheckedMultiply(EffectiveRate(p.i, 12), 100), group, decimal);
  return panel;
}

}  // namespace

SchedulePanel MakeSchedulePanel(const MachineState& m, const EngineState& s, char group,
                                char decimal) {
  const ScheduleParams p = ScheduleParamsFrom(m, s);
  SchedulePanel panel = PanelOfPeriodsAndRates(p, group, decimal);
  const Real payment = SolvePMT(m.finN, p.i, p.pv, p.fv, p.begin, 0);
  panel.paymentMonthly = FormatScheduleAmount(payment, group, decimal);
  panel.paymentAnnual = FormatScheduleAmount(CheckedMultiply(payment, 12), group, decimal);
  return panel;
}

// For equal payments the panel comes from the registers as they are now, not from table.params, so
// they must still hold the loan the table was built from. For constant amortization it comes from
// the table alone.
SchedulePanel MakeSchedulePanel(const ScheduleTable& table, const MachineState& m,
                                const EngineState& s, char group, char decimal) {
  if (table.params.kind != AmortizationKind::ConstantAmortization)
    return MakeSchedulePanel(m, s, group, decimal);
  SchedulePanel panel = PanelOfPeriodsAndRates(table.params, group, decimal);
  panel.paymentLabel = kFirstAndLastPaymentText;
  panel.paymentMonthly = FormatScheduleAmount(SchedulePayment(table, 1), group, decimal);
  panel.paymentAnnual =
      FormatScheduleAmount(SchedulePayment(table, table.Periods()), group, decimal);
  return panel;
}

// Needs a built table: without rows Periods() is -1, which the cast for reserve would turn into a
// huge size. One layout serves both lines and heading, so their columns agree.
ScheduleViewTexts MakeScheduleViewTexts(const ScheduleTable& table, const MachineState& m,
                                        const EngineState& s, unsigned listWidth) {
  const char group = s.thousandsSep;
  const char decimal = s.decimalSep;
  const ScheduleLayout layout = ScheduleLayoutFor(listWidth);
  ScheduleViewTexts view;
  view.lines.reserve(static_cast<size_t>(table.Periods()));
  for (int32_t k = 1; k <= table.Periods(); ++k)
    view.lines.push_back(ScheduleListLine(table, k, layout, group, decimal));
  view.heading = ScheduleHeading(layout);
  const ScheduleTotals totals = SumSchedule(table);
  view.totalInterest = FormatScheduleAmount(totals.interest, group, decimal);
  view.totalPrincipal = FormatScheduleAmount(totals.principal, group, decimal);
  view.panel = MakeSchedulePanel(table, m, s, group, decimal);
  return view;
}

const char* ScheduleFaultText(int code) {
  // The range test relies on the codes from kMathDomain to kMathStackOverflow forming one unbroken
  // run.
  if (code >= kMathDomain && code <= kMathStackOverflow) return ErrorText(code);
  return LoadText(kBadAnnuityDataText);
}

}  // namespace numora
