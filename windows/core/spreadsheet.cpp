/*
 * Makes typed cells, writes a sheet of them as CSV and measures how wide a cell shows. The CSV
 * writer pads each row to the widest one and passes every cell through one field function, which
 * quotes text where needed and leaves numbers to the number formatter. Width measuring is a
 * separate path that counts grouping marks, which the CSV never contains.
 */
#include "windows/core/spreadsheet.h"

#include <algorithm>
#include <cmath>

#include "base/c_locale.h"

namespace numora {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx): "não" has 4 bytes but
// counts 3.
size_t Characters(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

bool NeedsQuotes(const std::string& text, char separator) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ') return true;
  return text.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

std::string CsvField(const SheetCell& cell, const CsvDialect& dialect) {
  if (cell.kind == CellKind::Empty) return {};
  // Numbers are never quoted, so a dialect's decimal character must differ from its separator, or
  // one number would split into two fields.
  if (cell.kind != CellKind::Text) return CsvNumber(cell.number, dialect.decimal, cell.cents);
  if (!NeedsQuotes(cell.text, dialect.separator)) return cell.text;
  std::string out = "\"";
  for (char c : cell.text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// The digits a number shows with grouping and a fixed count of decimals.
int GroupedWidth(Real value, int decimals) {
  char text[64];
  FormatC(text, sizeof text, "%.*Lf", decimals, std::fabs(value));
  const std::string digits = text;
  const size_t point = digits.find('.');
  const int integers = static_cast<int>(point == std::string::npos ? digits.size() : point);
  // One mark per three digits beyond the first: 1234567.89 has 10 characters and 7 integer digits,
  // so 10 + 6 / 3 = 12. A minus sign adds one more.
  const int width = static_cast<int>(digits.size()) + (integers - 1) / 3;
  return width + (value < 0 ? 1 : 0);
}

}  // namespace

SheetCell TextCell(std::string text, bool bold) {
  return {CellKind::Text, std::move(text), 0, bold};
}
SheetCell CountCell(Real number) {
  return {CellKind::Count, {}, number, false};
}
SheetCell MoneyCell(Real number, bool cents) {
  return {CellKind::Money, {}, number, false, cents};
}
SheetCell PercentCell(Real fraction) {
  return {CellKind::Percent, {}, fraction, false};
}

std::string CsvNumber(Real value, char decimal, bool cents) {
  // Infinity and NaN have no CSV notation here and leave the field empty.
  if (!std::isfinite(value)) return {};
  if (value == 0) value = 0;  // no "-0"
  char text[64];
  FormatC(text, sizeof text, cents ? "%.2Lf" : "%.15LG", value);
  std::string out = text;
  if (decimal != '.') std::replace(out.begin(), out.end(), '.', decimal);
  return out;
}

std::string WriteCsv(const Sheet& sheet, const CsvDialect& dialect) {
  size_t columns = 0;
  for (const auto& row : sheet.rows) columns = std::max(columns, row.size());
  std::string out = dialect.byteOrderMark ? "\xEF\xBB\xBF" : "";
  const SheetCell empty;
  for (const auto& row : sheet.rows) {
    for (size_t c = 0; c < columns; ++c) {
      if (c > 0) out += dialect.separator;
      // A short row is filled with empty cells, so each line has the same number of separators.
      out += CsvField(c < row.size() ? row[c] : empty, dialect);
    }
    out += "\r\n";
  }
  return out;
}

int DisplayWidth(const SheetCell& cell) {
  switch (cell.kind) {
    case CellKind::Empty:
      return 0;
    case CellKind::Text:
      return static_cast<int>(Characters(cell.text));
    case CellKind::Count: {
      char text[64];
      return FormatC(text, sizeof text, "%.0Lf", cell.number);
    }
    case CellKind::Money:
      return GroupedWidth(cell.number, 2);
    case CellKind::Percent:
      // The added 1 is the percent sign: 0.01 shows as 1.0000%, 7 characters.
      return GroupedWidth(cell.number * 100, 4) + 1;
  }
  return 0;
}

}  // namespace numora
