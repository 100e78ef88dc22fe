// A sheet of cells as spreadsheet files hold it, and its writers: CSV in two dialects (the
// RFC 4180 one and the one spreadsheets set to Brazilian Portuguese read without asking) and
// XLSX. Numbers stay numbers in every file; only their notation follows the dialect.
#pragma once

#include <string>
#include <vector>

#include "engine/machine_state.h"

namespace numora {

// How a cell is written: its kind decides the XLSX number format.
enum class CellKind { Empty, Text, Count, Money, Percent };

struct SheetCell {
  CellKind kind = CellKind::Empty;
  std::string text;  // Text cells
  Real number = 0;   // Count, Money and Percent cells (a percent as a fraction: 0.01 is 1 %)
  bool bold = false;
  bool cents = false;  // a Money cell of whole cents: CSV writes it with exactly 2 decimals
};

SheetCell TextCell(std::string text, bool bold = false);
SheetCell CountCell(Real number);
SheetCell MoneyCell(Real number, bool cents = false);
SheetCell PercentCell(Real fraction);

struct Sheet {
  std::string name;                          // the worksheet's name (at most 31 characters)
  std::vector<std::vector<SheetCell>> rows;  // rows may be shorter than the widest
  int headerRow = -1;                        // the row kept in view while scrolling, or -1
};

// The number formats of the XLSX file.
inline constexpr const char* kMoneyFormat = "#,##0.00";
inline constexpr const char* kPercentFormat = "0.0000%";
inline constexpr const char* kCountFormat = "0";

struct CsvDialect {
  char separator;
  char decimal;
  bool byteOrderMark;
};
// Comma-separated, "." decimals, UTF-8 without a byte-order mark.
inline constexpr CsvDialect kCsvRfc4180{',', '.', false};
// ";"-separated, "," decimals, and the byte-order mark by which spreadsheets know it is UTF-8.
inline constexpr CsvDialect kCsvPortuguese{';', ',', true};

// The sheet as CSV: every row as wide as the widest, CRLF line ends, a field quoted when it
// holds the separator, a quote, a line end or blanks at its ends; numbers with 15 significant
// digits in the dialect's decimal character, never grouped.
std::string WriteCsv(const Sheet& sheet, const CsvDialect& dialect);

// The text of a number as the CSV writer writes it; whole cents with exactly 2 decimals.
std::string CsvNumber(Real value, char decimal, bool cents = false);

// The width in characters a column needs for a cell, as a spreadsheet shows it.
int DisplayWidth(const SheetCell& cell);

// Writes the sheet as an XLSX workbook to path, atomically: on failure the older file stays as
// it was and reason says why. The first file loads the XLSX library (libxlsxwriter.so.4); when
// it cannot be loaded, the reason names it and no file is touched.
bool WriteXlsx(const Sheet& sheet, const std::string& path, std::string& reason);

// Names the XLSX library the next WriteXlsx loads, so that a test can name one that is missing.
void UseXlsxLibrary(const std::string& name);

}  // namespace numora
