/*
 * Turns a loan schedule into one string for the clipboard, a CSV paste or the printer. The summary
 * is made first from the dialog's texts and then passed to the builder together with an optional
 * table. The builder appends to one growing string in reading order: the inputs, the summary, the
 * two heading lines, then the period rows. The CSV branches write their own commas, quotes and
 * bare line feeds, while the other two layouts share padded cells, a separator character and CRLF.
 * Heading and rows must agree on whether the extra payments column exists, so both derive it from
 * the table's params.
 */
#include "windows/core/schedule_text.h"

#include "base/c_locale.h"
#include "base/format.h"
#include "engine/texts.h"

namespace numora {
namespace {

// A field of the CSV layout: quoted, an inner quote doubled.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// Reads the first cell unconditionally, so N must be at least 1; the separator goes between cells
// and never after the last.
template <size_t N>
std::string Joined(const std::array<std::string, N>& cells, char separator) {
  std::string line = cells[0];
  for (size_t k = 1; k < cells.size(); ++k) line += separator + cells[k];
  return line;
}

// The separator matters only to the padded layouts; the CSV branch ignores it and writes commas.
void AppendSummary(std::string& out, const ScheduleSummary& summary, bool csv, char separator) {
  for (const auto& row : summary) {
    if (csv) {
      out += Quoted(row[0]) + ',' + Quoted(row[1]) + ',' + Quoted(row[2]) + '\n';
    } else {
      out += PadText(row[0], 26, false) + separator + PadText(row[1], 15, true) + separator +
             PadText(row[2], 15, true) + "\r\n";
    }
  }
}

// The export's heading reads Período / Saldo Efetivo / Pagamento Principal / Pagamento Juros /
// Saldo Saldo from the top: the dialog's two lines in the other order.
// A schedule with extra payments adds their column on the right.
void AppendHeading(std::string& out, bool csv, char separator, bool extras) {
  // The two heading vectors and widths are parallel, matched by index, and their order must follow
  // the cells of the period rows. A new column needs an entry in all three.
  std::vector<std::string> first = {
      LoadText(kTextSchedulePeriod), LoadText(kTextScheduleBalanceHeading),
      LoadText(kTextSchedulePaymentHeading), LoadText(kTextSchedulePaymentHeading),
      LoadText(kTextScheduleBalanceHeading)};
  std::vector<std::string> second = {
      LoadText(kTextScheduleBlankHeading), LoadText(kTextScheduleEffective),
      LoadText(kTextSchedulePrincipal), LoadText(kTextScheduleInterest),
      LoadText(kTextScheduleBalance)};
  const ScheduleWidths& w = kTextExportWidths;
  std::vector<int> widths = {w.period, w.balance, w.part, w.part, w.balance};
  if (extras) {
    first.push_back(Tr(kExtraHeadingTop));
    second.push_back(Tr(kExtraHeadingBottom));
    widths.push_back(w.part);
  }
  if (csv) {
    auto line = [](const std::vector<std::string>& t) {
      std::string l = Quoted(t[0]);
      for (size_t k = 1; k < t.size(); ++k) l += ',' + Quoted(t[k]);
      return l;
    };
    // The summary's last row has already ended its line, so the leading pair of line feeds leaves
    // two blank lines, and the closing pair leaves one before the first period. The padded layouts
    // have no blank line after the heading.
    out += "\n\n" + line(first) + '\n' + line(second) + "\n\n";
    return;
  }
  auto line = [&](const std::vector<std::string>& t) {
    std::string l = PadText(t[0], widths[0], true);
    for (size_t k = 1; k < t.size(); ++k) l += separator + PadText(t[k], widths[k], true);
    return l;
  };
  out += "\r\n\r\n" + line(first) + "\r\n" + line(second) + "\r\n";
}

// An amount of the CSV rows: 15 significant digits, so that a paste holds every cent shown;
// em centavos the exact cents.
std::string CsvAmount(Real v, bool cents) {
  char text[64];
  if (v == 0) v = 0;  // no "-0"
  // 1234.5 becomes 1234.50 with cents and stays 1234.5 without, because G drops trailing zeros.
  // From 1e15 upwards G changes to exponent notation.
  FormatC(text, sizeof text, cents ? "%.2Lf" : "%.15LG", v);
  return text;
}

void AppendCsvRow(std::string& out, const ScheduleTable& table, int32_t k) {
  const ScheduleRow& row = table.rows[k];
  const bool cents = table.params.cents;
  out.append("\"").append(std::to_string(k)).append("\"");
  // The order matches the heading: after the period come the balance before the payment, its
  // principal and interest, and the balance left.
  for (Real v : {table.BalanceBefore(k), row.principal, row.interest, row.balance})
    out += ",\"" + CsvAmount(v, cents) + "\"";
  if (!table.params.extras.empty()) out += ",\"" + CsvAmount(row.extra, cents) + "\"";
  out += '\n';
}

std::string PercentText(Real fraction, char group, char decimal) {
  char buffer[kFormatTextSize];
  // The rate is held as a fraction, so 0.01 is formatted as 1; the padding blanks in front are
  // then cut off.
  std::string text = FormatNumber(buffer, fraction * 100, 12, 4, group, decimal);
  const size_t start = text.find_first_not_of(' ');
  return (start == std::string::npos ? text : text.substr(start)) + " %";
}

// Cuts leading blanks only; a text of nothing but blanks comes back unchanged.
std::string Trimmed(const std::string& text) {
  const size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? text : text.substr(start);
}

// The loan's inputs, one "label value" line each, the choices only when they are made.
void AppendInputs(std::string& out, const ScheduleParams& p, char group, char decimal) {
  auto amount = [&](Real v) { return Trimmed(FormatScheduleAmount(v, group, decimal)); };
  std::vector<std::array<std::string, 2>> rows = {
      {Tr("Sistema"), AmortizationKindName(p.kind)},
      {"n", FormatScheduleCount(p.periods, group)},
      {"i", PercentText(p.i, group, decimal)},
      {"PV", amount(p.pv)},
      {"FV", amount(p.fv)},
      {Tr("Pagamentos"),
       p.begin ? Tr("no início do período (BEGIN)") : Tr("no fim do período (END)")}};
  if (p.cents) rows.push_back({Tr(kCentsText), Tr("sim")});
  if (p.grace > 0)
    rows.push_back({Tr(kGraceText), FormatScheduleCount(p.grace, group) + Tr(" períodos, ") +
                                        GraceKindName(p.graceKind)});
  if (!p.extras.empty()) {
    // Extras in periods 3 and 12 give "3: amount; 12: amount"; the separator is added only once
    // the list holds something.
    std::string list;
    for (const ExtraPayment& e : p.extras)
      list += (list.empty() ? "" : "; ") + std::to_string(e.period) + ": " + amount(e.amount);
    rows.push_back({Tr(kExtraPaymentsText), list});
    rows.push_back({Tr(kExtrasReduceText), ExtraModeName(p.extraMode)});
  }
  if (p.costs.fee != 0) rows.push_back({Tr(kFeeText), amount(p.costs.fee)});
  if (p.costs.feeRate != 0)
    rows.push_back({Tr(kFeeRateText), PercentText(p.costs.feeRate, group, decimal)});
  if (p.costs.perPayment != 0) rows.push_back({Tr(kPerPaymentText), amount(p.costs.perPayment)});
  // Only the label is padded, so a long list of extra payments simply runs on to the right.
  for (const auto& row : rows) out += PadText(row[0], 26, false) + ' ' + row[1] + "\r\n";
  out += "\r\n";
}

}  // namespace

ScheduleSummary MakeScheduleSummary(const ScheduleViewTexts& view) {
  const SchedulePanel& p = view.panel;
  ScheduleSummary summary = {
      {"", LoadText(kTextScheduleMonthly), LoadText(kTextScheduleAnnual)},
      {LoadText(kTextScheduleTerm), p.periodsMonthly, p.periodsAnnual},
      {LoadText(kTextScheduleNominalRate), p.nominalMonthly, p.nominalAnnual},
      {LoadText(kTextScheduleEffectiveRate), p.effectiveMonthly, p.effectiveAnnual},
      {p.paymentLabel, p.paymentMonthly, p.paymentAnnual},
      {LoadText(kTextScheduleTotalPrincipal), view.totalPrincipal, ""},
      {LoadText(kTextScheduleTotalInterest), view.totalInterest, ""}};
  // Index 4 is the payment row, counted after the heading, term, nominal and effective rows. A row
  // inserted above it has to move this index too.
  if (p.paymentLabel.empty()) summary.erase(summary.begin() + 4);  // a payment that falls
  if (!view.totalExtra.empty()) summary.push_back({Tr(kTotalExtraText), view.totalExtra, ""});
  for (const SchedulePanelRow& row : p.more) summary.push_back(row);
  return summary;
}

std::string BuildScheduleText(ScheduleTextFormat format, const ScheduleSummary& summary,
                              const ScheduleTable* table, char group, char decimal) {
  const bool csv = format == ScheduleTextFormat::Csv;
  // Csv receives the tab as well, but its branches never use it.
  const char separator = format == ScheduleTextFormat::Print ? ' ' : '\t';
  std::string out;
  // Only a capacity estimate, 70 bytes a line with 20 lines to spare: 360 periods reserve 26600
  // bytes. A longer text still grows as needed.
  if (table) out.reserve(static_cast<size_t>(table->Periods() + 20) * 70);
  // The inputs are read from the table's params, so a printout without a table begins with the
  // summary.
  if (format == ScheduleTextFormat::Print && table)
    AppendInputs(out, table->params, group, decimal);
  AppendSummary(out, summary, csv, separator);
  // The null test comes first, so a missing table means no extra column and is never dereferenced.
  AppendHeading(out, csv, separator, table && !table->params.extras.empty());
  if (!table) return out;
  // Periods count from 1 and index the rows directly, so rows must reach index Periods(); row 0 is
  // not printed.
  for (int32_t k = 1; k <= table->Periods(); ++k) {
    if (csv) {
      AppendCsvRow(out, *table, k);
    } else {
      // Uses the same widths as the heading, which keeps the columns aligned under it.
      out += Joined(FormatScheduleRow(*table, k, kTextExportWidths, group, decimal), separator);
      if (!table->params.extras.empty())
        out += separator +
               FormatScheduleCell(table->rows[k].extra, kTextExportWidths.part, group, decimal);
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace numora
