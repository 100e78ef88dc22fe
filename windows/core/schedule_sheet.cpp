/*
 * Lays a built schedule out as a sheet and writes that sheet to a file. MakeScheduleSheet joins
 * the inputs and the summary panel row by row, then adds a blank row, the headings and a row for
 * each period. The panel is more than a copy of the table: it may solve the payment again, search
 * for the all-in cost rate and build a second schedule without the extra payments to measure what
 * they save. SaveScheduleSheet takes the finished sheet, so its numbers are settled before a file
 * is touched.
 */
#include "windows/core/schedule_sheet.h"

#include <cmath>
#include <cstdio>

#include "base/atomic_file.h"
#include "base/checked_math.h"
#include "base/language.h"
#include "engine/texts.h"
#include "functions/amortization.h"
#include "functions/tvm.h"
#include "windows/core/schedule_cost.h"

namespace numora {
namespace {

// The panel starts in this column, beside the inputs.
constexpr size_t kPanelColumn = 3;

SheetCell Label(int text) {
  return TextCell(LoadText(text));
}

// Each row has two cells, a label and its value, which leaves the third column blank before the
// panel at kPanelColumn. Options the loan does not use add no row, so the height varies.
std::vector<std::vector<SheetCell>> InputRows(const ScheduleParams& p) {
  std::vector<std::vector<SheetCell>> rows = {
      {TextCell(Tr("Sistema")), TextCell(AmortizationKindName(p.kind))},
      {TextCell("n"), CountCell(p.periods)},
      {TextCell("i"), PercentCell(p.i)},
      {TextCell("PV"), MoneyCell(p.pv)},
      {TextCell("FV"), MoneyCell(p.fv)},
      {TextCell(Tr("Pagamentos")),
       TextCell(p.begin ? Tr("no início do período") : Tr("no fim do período"))}};
  if (p.cents) rows.push_back({TextCell(Tr(kCentsText)), TextCell(Tr("sim"))});
  if (p.grace > 0) {
    rows.push_back({TextCell(Tr(kGraceText)), CountCell(p.grace)});
    rows.push_back({TextCell(""), TextCell(GraceKindName(p.graceKind))});
  }
  // Only the effect of the extra payments is named here; their amounts stand in the last column of
  // the period rows.
  if (!p.extras.empty())
    rows.push_back({TextCell(Tr(kExtrasReduceText)), TextCell(ExtraModeName(p.extraMode))});
  if (p.costs.Any()) {
    rows.push_back({TextCell(Tr(kFeeText)), MoneyCell(p.costs.fee)});
    rows.push_back({TextCell(Tr(kFeeRateText)), PercentCell(p.costs.feeRate)});
    rows.push_back({TextCell(Tr(kPerPaymentText)), MoneyCell(p.costs.perPayment)});
  }
  return rows;
}

// Counts each period as a month. 24 gives the number 2, while 30 gives a text with 2 years and 6
// months, so the cell is numeric only for whole years.
SheetCell YearsCell(int32_t n) {
  if (n % 12 == 0) return CountCell(n / 12);
  char text[64];
  std::snprintf(text, sizeof text, Tr("%d ano(s) %d mes(es)"), n / 12, n % 12);
  return TextCell(text);
}

// The panel as the dialog shows it, in numbers: periods, rates, payments and the totals.
std::vector<std::vector<SheetCell>> PanelRows(const ScheduleTable& table, Real registerN) {
  const ScheduleParams& p = table.params;
  SheetCell first, second;
  std::string paymentLabel = LoadText(kTextSchedulePayment);
  const bool cents = p.cents;
  // Constant amortization has no single payment, so the two columns hold the first and the last
  // payment instead of the monthly and annual amounts, and the label changes with them.
  if (p.kind == AmortizationKind::ConstantAmortization) {
    paymentLabel = Tr(kFirstAndLastPaymentText);
    first = MoneyCell(table.payment, cents);
    second = MoneyCell(SchedulePayment(table, table.Periods()), cents);
  } else if (cents || p.grace > 0 || !p.extras.empty()) {
    // One level payment solved over the full term would not fit these loans. With 36 periods of
    // which 6 are a carência, the table solves its payment over the remaining 30, so the table's
    // own figure is shown.
    first = MoneyCell(table.payment, cents);
    second = MoneyCell(CheckedMultiply(table.payment, 12), cents);
  } else {
    // The rows cover a whole number of periods but registerN may have a fraction, so this payment
    // can differ slightly from table.payment.
    const Real payment = SolvePMT(registerN, p.i, p.pv, p.fv, p.begin, 0);
    first = MoneyCell(payment);
    second = MoneyCell(CheckedMultiply(payment, 12));
  }
  const ScheduleTotals totals = SumSchedule(table);
  std::vector<std::vector<SheetCell>> rows = {
      {TextCell(""), TextCell(LoadText(kTextScheduleMonthly), true),
       TextCell(LoadText(kTextScheduleAnnual), true)},
      {Label(25009), CountCell(p.periods), YearsCell(p.periods)},
      {Label(25010), PercentCell(p.i), PercentCell(CheckedMultiply(p.i, 12))},
      {Label(25011), PercentCell(p.i), PercentCell(EffectiveRate(p.i, 12))},
      {TextCell(paymentLabel), first, second},
      {Label(25013), MoneyCell(totals.principal, cents)},
      {Label(25014), MoneyCell(totals.interest, cents)}};
  if (!p.extras.empty())
    rows.push_back({TextCell(Tr(kTotalExtraText)), MoneyCell(totals.extra, cents)});
  if (p.costs.Any()) {
    const ScheduleCost cost = ScheduleCostRate(table);
    if (cost.found)
      rows.push_back({TextCell(kCostRateText), PercentCell(cost.rate),
                      PercentCell(EffectiveRate(cost.rate, 12))});
    else
      rows.push_back({TextCell(kCostRateText), TextCell(Tr(kNoRateShortText))});
  }
  // The savings compare this table with the same loan built without extra payments, all other
  // choices kept. If that loan cannot be built, both rows are left out and the rest of the panel
  // stands.
  if (!p.extras.empty()) {
    ScheduleParams plainParams = p;
    plainParams.extras.clear();
    ScheduleTable plain;
    if (BuildSchedule(plainParams, plain)) {
      // A plain loan of 36 periods that now ends after 30 saves 6. When the extra payments lower
      // the payment instead of the term, this is 0 unless one of them pays off the loan.
      const int32_t saved = plain.Periods() - table.Periods();
      rows.push_back({TextCell(Tr(kPeriodsSavedText)), CountCell(saved), YearsCell(saved)});
      // Interest carries the sign opposite to the balance it is charged on, so magnitudes are
      // compared: a saving comes out positive whichever sign PV has.
      rows.push_back(
          {TextCell(Tr(kInterestSavedText)), MoneyCell(std::fabs(SumSchedule(plain).interest) -
                                                           std::fabs(SumSchedule(table).interest),
                                                       cents)});
    }
  }
  return rows;
}

// The order of these headings must match the cells MakeScheduleSheet writes for each period, the
// optional extra payment column last in both.
std::vector<SheetCell> HeadingRow(bool extras) {
  const std::string balance = LoadText(kTextScheduleBalanceHeading);
  const std::string payment = LoadText(kTextSchedulePaymentHeading);
  std::vector<SheetCell> row = {TextCell(LoadText(kTextSchedulePeriod), true),
                                TextCell(balance + " " + LoadText(kTextScheduleEffective), true),
                                TextCell(payment + " " + LoadText(kTextSchedulePrincipal), true),
                                TextCell(payment + " " + LoadText(kTextScheduleInterest), true),
                                TextCell(payment, true),
                                TextCell(LoadText(kTextScheduleBalance), true)};
  if (extras) row.push_back(TextCell(Tr(kExtraPaymentsText), true));
  return row;
}

}  // namespace

Sheet MakeScheduleSheet(const ScheduleTable& table, Real registerN) {
  Sheet sheet;
  sheet.name = Tr("Esquema de Amortização");
  std::vector<std::vector<SheetCell>> inputs = InputRows(table.params);
  std::vector<std::vector<SheetCell>> panel = PanelRows(table, registerN);
  const size_t top = std::max(inputs.size(), panel.size());
  for (size_t r = 0; r < top; ++r) {
    std::vector<SheetCell> row = r < inputs.size() ? inputs[r] : std::vector<SheetCell>{};
    if (r < panel.size()) {
      // Pads the input cells, or an empty row once the inputs have run out, to three columns so
      // that the panel lines up at the same column throughout.
      row.resize(kPanelColumn);
      row.insert(row.end(), panel[r].begin(), panel[r].end());
    }
    sheet.rows.push_back(std::move(row));
  }
  sheet.rows.emplace_back();
  // Taken before the heading row is added, so the size is that row's index counted from 0. With 6
  // input rows and 7 panel rows, the blank row is index 7 and the headings are index 8.
  sheet.headerRow = static_cast<int>(sheet.rows.size());
  const bool extras = !table.params.extras.empty();
  const bool cents = table.params.cents;
  sheet.rows.push_back(HeadingRow(extras));
  sheet.rows.reserve(sheet.rows.size() + static_cast<size_t>(table.Periods()));
  // Row 0 of the table holds only the opening balance, so the periods start at 1; that balance
  // appears as the one before period 1.
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    const ScheduleRow& row = table.rows[k];
    sheet.rows.push_back({CountCell(k), MoneyCell(table.BalanceBefore(k), cents),
                          MoneyCell(row.principal, cents), MoneyCell(row.interest, cents),
                          MoneyCell(SchedulePayment(table, k), cents),
                          MoneyCell(row.balance, cents)});
    // Written for periods without an extra payment too, so that every row is as wide as the
    // headings.
    if (extras) sheet.rows.back().push_back(MoneyCell(row.extra, cents));
  }
  return sheet;
}

std::string ScheduleCsv(const Sheet& sheet, ScheduleFileFormat format) {
  // Any format but CsvPortuguese gets the RFC 4180 dialect, Xlsx included, which is why
  // SaveScheduleSheet branches off Xlsx before calling this.
  return WriteCsv(sheet,
                  format == ScheduleFileFormat::CsvPortuguese ? kCsvPortuguese : kCsvRfc4180);
}

bool SaveScheduleSheet(const Sheet& sheet, ScheduleFileFormat format, const std::string& path,
                       std::string& reason) {
  if (format == ScheduleFileFormat::Xlsx) return WriteXlsx(sheet, path, reason);
  return WriteFileAtomically(path, ScheduleCsv(sheet, format), reason);
}

}  // namespace numora
