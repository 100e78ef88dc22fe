/*
 * Turns the loan in the financial registers into schedule inputs, checks them, and renders a
 * finished table as fixed-width text, totals and a summary panel. ScheduleParamsFrom and
 * ScheduleRefusal deal with the inputs; the formatting functions only read a table that
 * BuildSchedule has filled. ScheduleLayoutOf picks the column widths, ScheduleColumns turns them
 * into an ordered column list, and both the list lines and the headings walk that list, which
 * keeps them aligned. Row 0 holds the opening balance, so loops over periods start at 1.
 */
#include "windows/core/schedule.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/checked_math.h"
#include "base/format.h"
#include "base/language.h"
#include "engine/errors.h"
#include "engine/texts.h"
#include "functions/amortization.h"
#include "functions/tvm.h"
#include "windows/core/schedule_cost.h"

namespace numora {
namespace {

// FormatNumber's text and exponent as strings.
std::string Formatted(Real v, int fixedLimit, int decimals, char group, char decimal,
                      std::string* exponent) {
  char exp[kFormatPartSize];
  char buffer[kFormatTextSize];
  std::string text =
      FormatNumber(buffer, v, fixedLimit, decimals, group, decimal, nullptr, nullptr, exp);
  if (exponent) *exponent = exp;
  return text;
}

std::string RateText(Real percent, char group, char decimal) {
  return Formatted(percent, 12, 4, group, decimal, nullptr) + " %";
}

size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  // UTF-8 continuation bytes have the bit form 10xxxxxx and are skipped, so "ç" (C3 A7) counts
  // once. Counting bytes would pad accented headings too little.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string PeriodText(int32_t k, int width) {
  return PadText(std::to_string(k), width, true);
}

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
  // The width is tested first because a negative one cast to size_t would become huge. Returning
  // when the text already fills the width also keeps the subtraction below from wrapping.
  if (width <= 0 || count >= static_cast<size_t>(width)) return text;
  const std::string blanks(static_cast<size_t>(width) - count, ' ');
  return alignRight ? blanks + text : text + blanks;
}

// Fills just the count, rate, values and payment timing; kind, cents, extras, grace and costs keep
// their defaults, a plain equal-payment loan, until the caller sets them.
ScheduleParams ScheduleParamsFrom(const MachineState& m, const EngineState& s) {
  ScheduleParams p;
  const Real n = std::trunc(m.finN);
  // NaN is tested before the ranges because it compares false with both limits and would reach the
  // cast, which is undefined for it. It becomes 0, a count that ScheduleRefusal turns down.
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
  p.begin = s.modes.beginMode != 0;
  return p;
}

const char* AmortizationKindName(AmortizationKind kind) {
  return kind == AmortizationKind::ConstantAmortization ? Tr("Amortização constante (SAC)")
                                                        : Tr("Prestações iguais (Price)");
}

const char* GraceKindName(GraceKind kind) {
  return kind == GraceKind::Capitalized ? Tr("juros capitalizados") : Tr("juros pagos");
}

const char* ExtraModeName(ExtraMode mode) {
  return mode == ExtraMode::ReducePayment ? Tr("reduzir a prestação") : Tr("reduzir o prazo");
}

// Returns the first reason that applies, in the order tested; an empty string means none does. The
// later tests lean on the earlier ones: when the extras are looked at, n is known to be at least 1
// and grace to lie from 0 to n - 1.
std::string ScheduleRefusal(const ScheduleParams& params) {
  const int32_t n = params.periods;
  if (n < 1 || n > kMaxSchedulePeriods) return Tr(kScheduleMemoryText);
  if (params.kind == AmortizationKind::ConstantAmortization && params.begin)
    return Tr(kSacBeginText);
  if (params.grace < 0 || params.grace >= n) {
    char text[160];
    std::snprintf(text, sizeof text,
                  Tr("A carência (%d períodos) tem que ser menor que o prazo (%d períodos)."),
                  params.grace, n);
    return text;
  }
  if (params.grace > 0 && params.begin)
    return Tr("A carência só se aplica a pagamentos no fim do período (END).");
  for (size_t k = 0; k < params.extras.size(); ++k) {
    const ExtraPayment& e = params.extras[k];
    char text[200];
    // The last period is refused as well as later ones, so for n = 12 an extra payment can fall in
    // periods 1 to 11 at most.
    if (e.period >= n) {
      std::snprintf(text, sizeof text,
                    Tr("A amortização extraordinária do período %d vem depois do fim do "
                       "empréstimo (período %d)."),
                    e.period, n);
      return text;
    }
    if (e.period < 1) {
      std::snprintf(text, sizeof text,
                    Tr("O período de uma amortização extraordinária vai de 1 a %d, não %d."), n - 1,
                    e.period);
      return text;
    }
    if (e.period <= params.grace) {
      std::snprintf(text, sizeof text,
                    Tr("A amortização extraordinária do período %d cai na carência (%d períodos)."),
                    e.period, params.grace);
      return text;
    }
    // Written as a negated comparison so that NaN fails it too; the finite test then stops
    // infinity.
    if (!(e.amount > 0) || !std::isfinite(e.amount)) {
      std::snprintf(text, sizeof text,
                    Tr("A amortização extraordinária do período %d tem que ser maior que zero."),
                    e.period);
      return text;
    }
    // Comparing with the earlier entries alone is enough to find a pair, whatever the order of the
    // list, so the extras need not be sorted.
    for (size_t j = 0; j < k; ++j) {
      if (params.extras[j].period == e.period) {
        std::snprintf(text, sizeof text,
                      Tr("O período %d tem mais de uma amortização extraordinária."), e.period);
        return text;
      }
    }
  }
  const ScheduleCosts& c = params.costs;
  if (!(c.fee >= 0) || !(c.feeRate >= 0) || !(c.perPayment >= 0) || !std::isfinite(c.fee) ||
      !std::isfinite(c.feeRate) || !std::isfinite(c.perPayment))
    return Tr("Os custos do CET são valores positivos.");
  return {};
}

Real SchedulePayment(const ScheduleTable& table, int32_t k) {
  return CheckedAdd(table.rows[k].principal, table.rows[k].interest);
}

std::string FormatScheduleCell(Real value, int width, char group, char decimal) {
  std::string exponent;
  std::string text = Formatted(value, 12, 2, group, decimal, &exponent);
  // The second call fills exponent anew, which matters when the fixed text was merely too wide and
  // left it empty. A result still wider than the column is not cut, since PadText leaves long
  // texts whole.
  if (CharacterCount(text) > static_cast<size_t>(width) || !exponent.empty()) {
    text = Formatted(value, 1, 4, group, decimal, &exponent);
    text += 'e';
    text += exponent;
  }
  return PadText(text, width, true);
}

// k starts at 1, because the balance before it is read from row k - 1.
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
  // For w below 4 the unsigned w / 4 - 1 wraps to a huge number and passes the first test; the
  // second one rejects it. At w = 52 the first gives exactly 12.
  if (w / 4 - 1 >= 12 && w / 4 >= 1) {
    const unsigned b = w / 4 - 1;
    layout.wide = true;
    // For w = 80 the balances get 19 and the parts (80 - 6 - 38) / 2 - 1 = 17, so the five columns
    // take 6 + 38 + 34 = 78 characters.
    layout.widths = {6, static_cast<int>(b), static_cast<int>((w - 6 - 2 * b) / 2 - 1)};
  } else {
    // A list too narrow for even these columns gets zero widths instead of wrapped ones.
    const unsigned b = w >= 3 ? w / 3 - 1 : 0;
    // The subtractions are guarded because unsigned values would wrap. For w = 40, b is 12, rest
    // is 11 and the parts get 10.
    const unsigned rest = w >= 6 + b ? (w - 6 - b) / 2 : 0;
    layout.wide = false;
    layout.widths = {6, static_cast<int>(b), static_cast<int>(rest >= 1 ? rest - 1 : 0)};
  }
  return layout;
}

std::string ScheduleListLine(const ScheduleTable& table, int32_t k, const ScheduleLayout& layout,
                             char group, char decimal) {
  std::string line;
  for (const ScheduleColumn& c : ScheduleColumns(layout, !table.params.extras.empty()))
    line += ScheduleCellText(table, k, c.kind, c.width, group, decimal);
  return line;
}

// The one place where column order is set. A column added here appears in both the lines and the
// headings, but also needs a case in ScheduleCellText.
std::vector<ScheduleColumn> ScheduleColumns(const ScheduleLayout& layout, bool extras) {
  const ScheduleWidths& w = layout.widths;
  std::vector<ScheduleColumn> columns = {{ScheduleColumn::Period, LoadText(kTextSchedulePeriod),
                                          LoadText(kTextScheduleBlankHeading), w.period}};
  if (layout.wide)
    columns.push_back({ScheduleColumn::BalanceBefore, LoadText(kTextScheduleBalanceHeading),
                       LoadText(kTextScheduleEffective), w.balance});
  columns.push_back({ScheduleColumn::Principal, LoadText(kTextSchedulePaymentHeading),
                     LoadText(kTextSchedulePrincipal), w.part});
  columns.push_back({ScheduleColumn::Interest, LoadText(kTextSchedulePaymentHeading),
                     LoadText(kTextScheduleInterest), w.part});
  columns.push_back({ScheduleColumn::BalanceAfter, LoadText(kTextScheduleBalanceHeading),
                     LoadText(kTextScheduleBalance), w.balance});
  if (extras)
    columns.push_back(
        {ScheduleColumn::Extra, Tr(kExtraHeadingTop), Tr(kExtraHeadingBottom), w.part});
  return columns;
}

std::string ScheduleCellText(const ScheduleTable& table, int32_t k, ScheduleColumn::Kind kind,
                             int width, char group, char decimal) {
  const ScheduleRow& row = table.rows[k];
  switch (kind) {
    case ScheduleColumn::Period:
      return PeriodText(k, width);
    case ScheduleColumn::BalanceBefore:
      return FormatScheduleCell(table.BalanceBefore(k), width, group, decimal);
    case ScheduleColumn::Principal:
      return FormatScheduleCell(row.principal, width, group, decimal);
    case ScheduleColumn::Interest:
      return FormatScheduleCell(row.interest, width, group, decimal);
    case ScheduleColumn::BalanceAfter:
      return FormatScheduleCell(row.balance, width, group, decimal);
    case ScheduleColumn::Extra:
      return FormatScheduleCell(row.extra, width, group, decimal);
  }
  return {};
}

std::array<std::string, 2> ScheduleHeading(const ScheduleLayout& layout, bool extras) {
  std::array<std::string, 2> heading;
  for (const ScheduleColumn& c : ScheduleColumns(layout, extras)) {
    heading[0] += PadText(c.top, c.width, true);
    heading[1] += PadText(c.bottom, c.width, true);
  }
  return heading;
}

ScheduleTotals SumSchedule(const ScheduleTable& table) {
  // Em centavos the totals are sums of whole cents, exact as the cents shown.
  const bool cents = table.params.cents;
  // An amount such as 0.29 has no exact binary form, so it is rounded to 29 whole cents before
  // adding; the division by 100 happens once, after the loop.
  auto part = [cents](Real v) { return cents ? std::round(v * 100) : v; };
  ScheduleTotals totals;
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    totals.principal = CheckedAdd(totals.principal, part(table.rows[k].principal));
    totals.interest = CheckedAdd(totals.interest, part(table.rows[k].interest));
    totals.extra = CheckedAdd(totals.extra, part(table.rows[k].extra));
  }
  if (cents) {
    totals.principal /= 100;
    totals.interest /= 100;
    totals.extra /= 100;
  }
  return totals;
}

std::string FormatScheduleCount(int32_t n, char group) {
  return GroupedCount(n, group);
}

std::string FormatScheduleAmount(Real value, char group, char decimal) {
  std::string exponent;
  std::string text = Formatted(value, 12, 2, group, decimal, &exponent);
  if (!exponent.empty()) text += ' ' + exponent;
  return text;
}

namespace {

// A count of periods in years, and months when they are not whole years.
std::string YearsText(int32_t n) {
  // Periods are taken as months: n = 30 gives "2" and then 30 - 24 = 6 months, while n = 24 gives
  // just "2".
  std::string text = std::to_string(n / 12);
  if (n % 12 != 0) {
    char months[48];
    std::snprintf(months, sizeof months, Tr(" ano(s) %i mes(es)"), n - 12 * (n / 12));
    text += months;
  }
  return text;
}

// The rows below the panel's four: the CET when costs are given, and what the extra payments
// save against the same loan without them.
void AddPanelRows(SchedulePanel& panel, const ScheduleTable& table, char group, char decimal) {
  const ScheduleParams& p = table.params;
  if (p.costs.Any()) {
    const ScheduleCost cost = ScheduleCostRate(table);
    // The rate is a fraction per period, hence the factor 100 in both columns. When no rate is
    // found the row still appears, with a short text and an empty annual column.
    if (cost.found) {
      panel.more.push_back(
          {kCostRateText, RateText(CheckedMultiply(cost.rate, 100), group, decimal),
           RateText(CheckedMultiply(EffectiveRate(cost.rate, 12), 100), group, decimal)});
    } else {
      panel.more.push_back({kCostRateText, Tr(kNoRateShortText), ""});
    }
  }
  if (p.extras.empty()) return;
  // The comparison loan keeps everything but the extra payments, so the difference comes from them
  // alone. If it cannot be built, the two rows of savings are left out.
  ScheduleParams plainParams = p;
  plainParams.extras.clear();
  ScheduleTable plain;
  if (!BuildSchedule(plainParams, plain)) return;
  // A loan of 120 periods that ends after 100 saves 20, shown as "20" and as 1 year and 8 months.
  const int32_t saved = plain.Periods() - table.Periods();
  // Interest can be negative, depending on the direction of the loan, so sizes are compared:
  // totals of -500 and -420 give a saving of 80, just as 500 and 420 do.
  const Real interestSaved =
      std::fabs(SumSchedule(plain).interest) - std::fabs(SumSchedule(table).interest);
  panel.more.push_back({Tr(kPeriodsSavedText), GroupedCount(saved, group), YearsText(saved)});
  panel.more.push_back(
      {Tr(kInterestSavedText), FormatScheduleAmount(interestSaved, group, decimal), ""});
}

// The panel's periods and rates; the payment row is left to the caller.
SchedulePanel PanelOfPeriodsAndRates(const ScheduleParams& p, char group, char decimal) {
  const int32_t n = p.periods;
  SchedulePanel panel;
  panel.paymentLabel = LoadText(kTextSchedulePayment);
  panel.periodsMonthly = GroupedCount(n, group);
  panel.periodsAnnual = YearsText(n);
  panel.nominalMonthly = RateText(CheckedMultiply(p.i, 100), group, decimal);
  // The factor is 12 months times 100 percent, without compounding: i = 0.01 gives 12.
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

static bool PlainLevelPayments(const ScheduleParams& p) {
  // True when the registers alone settle the payment. Costs are not tested because they bear on
  // the CET row, not on the payment.
  return p.kind == AmortizationKind::EqualPayment && !p.cents && p.grace == 0 && p.extras.empty();
}

SchedulePanel MakeSchedulePanel(const ScheduleTable& table, const MachineState& m,
                                const EngineState& s, char group, char decimal) {
  const ScheduleParams& p = table.params;
  SchedulePanel panel;
  if (PlainLevelPayments(p)) {
    panel = MakeSchedulePanel(m, s, group, decimal);
  } else if (p.kind == AmortizationKind::ConstantAmortization) {
    // The payment falls: no one monthly or annual payment, but the first and the last, each
    // under its own label.
    panel = PanelOfPeriodsAndRates(p, group, decimal);
    panel.paymentLabel.clear();
    panel.more.push_back(
        {Tr(kFirstPaymentText), FormatScheduleAmount(table.payment, group, decimal), ""});
    panel.more.push_back(
        {Tr(kLastPaymentText),
         FormatScheduleAmount(SchedulePayment(table, table.Periods()), group, decimal), ""});
  } else {
    // The level payment of the table: in cents, after the carência, the first of several.
    panel = PanelOfPeriodsAndRates(p, group, decimal);
    panel.paymentMonthly = FormatScheduleAmount(table.payment, group, decimal);
    panel.paymentAnnual = FormatScheduleAmount(CheckedMultiply(table.payment, 12), group, decimal);
  }
  // Runs last so that the first and last payment stay ahead of the rows it appends.
  AddPanelRows(panel, table, group, decimal);
  return panel;
}

ScheduleLayout ScheduleLayoutOf(const ScheduleTable& table, unsigned listWidth) {
  // The extra payments' column takes a sixth of the list from the other five.
  const bool extras = !table.params.extras.empty();
  // With extras a list of 60 is laid out as 50, which falls to the narrow form: 6 + 15 + 13 + 13,
  // plus 13 for the extra column, is 60. Without extras the same list is wide.
  return ScheduleLayoutFor(extras ? listWidth - listWidth / 6 : listWidth);
}

ScheduleViewTexts MakeScheduleViewTexts(const ScheduleTable& table, const MachineState& m,
                                        const EngineState& s, unsigned listWidth, bool withLines) {
  const char group = s.separators.thousandsSep;
  const char decimal = s.separators.decimalSep;
  const ScheduleLayout layout = ScheduleLayoutOf(table, listWidth);
  ScheduleViewTexts view;
  if (withLines) {
    view.lines.reserve(static_cast<size_t>(table.Periods()));
    for (int32_t k = 1; k <= table.Periods(); ++k)
      view.lines.push_back(ScheduleListLine(table, k, layout, group, decimal));
  }
  view.heading = ScheduleHeading(layout, !table.params.extras.empty());
  const ScheduleTotals totals = SumSchedule(table);
  view.totalInterest = FormatScheduleAmount(totals.interest, group, decimal);
  view.totalPrincipal = FormatScheduleAmount(totals.principal, group, decimal);
  if (!table.params.extras.empty())
    view.totalExtra = FormatScheduleAmount(totals.extra, group, decimal);
  // This can build a second schedule, the loan without its extra payments, so a math fault can
  // still arise at this point.
  view.panel = MakeSchedulePanel(table, m, s, group, decimal);
  return view;
}

const char* ScheduleFaultText(int code) {
  // The math codes are tested as one unbroken range, so a new one has to be numbered inside it to
  // keep its own text.
  if (code >= kMathDomain && code <= kMathStackOverflow) return ErrorText(code);
  return LoadText(kTextBadAnnuityData);
}

}  // namespace numora
