/*
 * Builds the export in one string, front to back: summary, two heading lines, then one line per
 * period. MakeScheduleSummary first gathers the texts already formatted for the dialog, and
 * BuildScheduleText takes that result along with the table. It settles the format once as a csv
 * flag and a separator, which the Append helpers follow as they add to the same string. Csv lines
 * end in a bare line feed, the other two formats in CRLF.
 */
#include "windows/core/schedule_text.h"

#include "base/c_locale.h"
#include "engine/texts.h"

namespace numora {
namespace {

// A field of the CSV layout: quoted, an inner quote doubled.
std::string Quoted(const std::string& text) {
  // The text a"b becomes "a""b", and an empty text becomes "", so a blank summary cell still fills
  // its column.
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string Joined(const std::array<std::string, 5>& cells, char separator) {
  std::string line = cells[0];
  for (size_t k = 1; k < cells.size(); ++k) line += separator + cells[k];
  return line;
}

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
void AppendHeading(std::string& out, bool csv, char separator) {
  const std::array<std::string, 5> first = {LoadText(25000), LoadText(25006), LoadText(25003),
                                            LoadText(25003), LoadText(25006)};
  const std::array<std::string, 5> second = {LoadText(25015), LoadText(25004), LoadText(25001),
                                             LoadText(25002), LoadText(25005)};
  if (csv) {
    auto line = [](const std::array<std::string, 5>& t) {
      std::string l = Quoted(t[0]);
      for (size_t k = 1; k < t.size(); ++k) l += ',' + Quoted(t[k]);
      return l;
    };
    // The last summary line already ended itself, so these two line feeds leave two blank lines
    // above the heading; the pair at the end leaves one blank line before the first period.
    out += "\n\n" + line(first) + '\n' + line(second) + "\n\n";
    return;
  }
  // The period rows are laid out with the same kTextExportWidths, so headings and figures share
  // their columns only while both use it.
  const ScheduleWidths& w = kTextExportWidths;
  const int widths[5] = {w.period, w.balance, w.part, w.part, w.balance};
  auto line = [&](const std::array<std::string, 5>& t) {
    std::array<std::string, 5> cells;
    for (size_t k = 0; k < t.size(); ++k) cells[k] = PadText(t[k], widths[k], true);
    return Joined(cells, separator);
  };
  out += "\r\n\r\n" + line(first) + "\r\n" + line(second) + "\r\n";
}

void AppendCsvRow(std::string& out, const ScheduleTable& table, int32_t k) {
  const ScheduleRow& row = table.rows[k];
  char line[160];
  // Plain %LG keeps six significant digits: 1234.56 stays 1234.56, but 1234567.89 becomes
  // 1.23457E+06. The user's group and decimal characters play no part here.
  FormatC(line, sizeof line, "\"%i\",\"%LG\",\"%LG\",\"%LG\",\"%LG\",\n", k, table.BalanceBefore(k),
          row.principal, row.interest, row.balance);
  out += line;
}

}  // namespace

ScheduleSummary MakeScheduleSummary(const ScheduleViewTexts& view) {
  const SchedulePanel& p = view.panel;
  // The empty corner and the empty last cells of the two totals keep each row at three columns,
  // which AppendSummary indexes without a check.
  return {{{"", LoadText(25007), LoadText(25008)},
           {LoadText(25009), p.periodsMonthly, p.periodsAnnual},
           {LoadText(25010), p.nominalMonthly, p.nominalAnnual},
           {LoadText(25011), p.effectiveMonthly, p.effectiveAnnual},
           {p.paymentLabel, p.paymentMonthly, p.paymentAnnual},
           {LoadText(25013), view.totalPrincipal, ""},
           {LoadText(25014), view.totalInterest, ""}}};
}

std::string BuildScheduleText(ScheduleTextFormat format, const ScheduleSummary& summary,
                              const ScheduleTable* table, char group, char decimal) {
  const bool csv = format == ScheduleTextFormat::Csv;
  // Csv gets the tab here as well, but its branches write their own commas and ignore it.
  const char separator = format == ScheduleTextFormat::Print ? ' ' : '\t';
  std::string out;
  // Only a capacity estimate: 360 periods reserve 380 * 70 = 26600 bytes, and a longer text still
  // grows. The cast makes the product a size_t.
  if (table) out.reserve(static_cast<size_t>(table->Periods() + 20) * 70);
  AppendSummary(out, summary, csv, separator);
  AppendHeading(out, csv, separator);
  if (!table) return out;
  // Periods count from 1 and k indexes table.rows directly, so the table must hold Periods() + 1
  // rows; row 0 is not printed.
  for (int32_t k = 1; k <= table->Periods(); ++k) {
    if (csv) {
      AppendCsvRow(out, *table, k);
    } else {
      out += Joined(FormatScheduleRow(*table, k, kTextExportWidths, group, decimal), separator);
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace numora
