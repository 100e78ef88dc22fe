#include "windows/core/schedule_sheet.h"

#include <cstdio>

#include "base/atomic_file.h"
#include "base/checked_math.h"
#include "engine/texts.h"
#include "functions/amortization.h"
#include "functions/tvm.h"

namespace numora {
namespace {

// The panel starts in this column, beside the inputs.
constexpr size_t kPanelColumn = 3;

SheetCell Label(int text) {
  return TextCell(LoadText(text));
}

std::vector<std::vector<SheetCell>> InputRows(const ScheduleParams& p) {
  return {
      {TextCell("Sistema"), TextCell(AmortizationKindName(p.kind))},
      {TextCell("n"), CountCell(p.periods)},
      {TextCell("i"), PercentCell(p.i)},
      {TextCell("PV"), MoneyCell(p.pv)},
      {TextCell("FV"), MoneyCell(p.fv)},
      {TextCell("Pagamentos"), TextCell(p.begin ? "no início do período" : "no fim do período")}};
}

SheetCell YearsCell(int32_t n) {
  if (n % 12 == 0) return CountCell(n / 12);
  char text[64];
  std::snprintf(text, sizeof text, "%d ano(s) %d mes(es)", n / 12, n % 12);
  return TextCell(text);
}

// The panel as the dialog shows it, in numbers: periods, rates, payments and the totals.
std::vector<std::vector<SheetCell>> PanelRows(const ScheduleTable& table, Real registerN) {
  const ScheduleParams& p = table.params;
  SheetCell first, second;
  std::string paymentLabel = LoadText(25012);
  if (p.kind == AmortizationKind::ConstantAmortization) {
    paymentLabel = kFirstAndLastPaymentText;
    first = MoneyCell(SchedulePayment(table, 1));
    second = MoneyCell(SchedulePayment(table, table.Periods()));
  } else {
    const Real payment = SolvePMT(registerN, p.i, p.pv, p.fv, p.begin, 0);
    first = MoneyCell(payment);
    second = MoneyCell(CheckedMultiply(payment, 12));
  }
  const ScheduleTotals totals = SumSchedule(table);
  return {{TextCell(""), TextCell(LoadText(25007), true), TextCell(LoadText(25008), true)},
          {Label(25009), CountCell(p.periods), YearsCell(p.periods)},
          {Label(25010), PercentCell(p.i), PercentCell(CheckedMultiply(p.i, 12))},
          {Label(25011), PercentCell(p.i), PercentCell(EffectiveRate(p.i, 12))},
          {TextCell(paymentLabel), first, second},
          {Label(25013), MoneyCell(totals.principal)},
          {Label(25014), MoneyCell(totals.interest)}};
}

std::vector<SheetCell> HeadingRow() {
  const std::string balance = LoadText(25006);
  const std::string payment = LoadText(25003);
  return {TextCell(LoadText(25000), true),
          TextCell(balance + " " + LoadText(25004), true),
          TextCell(payment + " " + LoadText(25001), true),
          TextCell(payment + " " + LoadText(25002), true),
          TextCell(payment, true),
          TextCell(LoadText(25005), true)};
}

}  // namespace

Sheet MakeScheduleSheet(const ScheduleTable& table, Real registerN) {
  Sheet sheet;
  sheet.name = "Esquema de Amortização";
  std::vector<std::vector<SheetCell>> inputs = InputRows(table.params);
  std::vector<std::vector<SheetCell>> panel = PanelRows(table, registerN);
  const size_t top = std::max(inputs.size(), panel.size());
  for (size_t r = 0; r < top; ++r) {
    std::vector<SheetCell> row = r < inputs.size() ? inputs[r] : std::vector<SheetCell>{};
    if (r < panel.size()) {
      row.resize(kPanelColumn);
      row.insert(row.end(), panel[r].begin(), panel[r].end());
    }
    sheet.rows.push_back(std::move(row));
  }
  sheet.rows.emplace_back();
  sheet.headerRow = static_cast<int>(sheet.rows.size());
  sheet.rows.push_back(HeadingRow());
  sheet.rows.reserve(sheet.rows.size() + static_cast<size_t>(table.Periods()));
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    const ScheduleRow& row = table.rows[k];
    sheet.rows.push_back({CountCell(k), MoneyCell(table.BalanceBefore(k)), MoneyCell(row.principal),
                          MoneyCell(row.interest), MoneyCell(SchedulePayment(table, k)),
                          MoneyCell(row.balance)});
  }
  return sheet;
}

std::string ScheduleCsv(const Sheet& sheet, ScheduleFileFormat format) {
  return WriteCsv(sheet,
                  format == ScheduleFileFormat::CsvPortuguese ? kCsvPortuguese : kCsvRfc4180);
}

bool SaveScheduleSheet(const Sheet& sheet, ScheduleFileFormat format, const std::string& path,
                       std::string& reason) {
  if (format == ScheduleFileFormat::Xlsx) return WriteXlsx(sheet, path, reason);
  return WriteFileAtomically(path, ScheduleCsv(sheet, format), reason);
}

}  // namespace numora
