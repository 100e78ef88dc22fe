// The XLSX writer of spreadsheet.h, on libxlsxwriter.
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/atomic_file.h"
#include "windows/core/spreadsheet.h"

namespace numora {
namespace {

// Room around the widest text of a column, in characters.
constexpr double kColumnPadding = 2;

struct Formats {
  lxw_format* text = nullptr;
  lxw_format* bold = nullptr;
  lxw_format* count = nullptr;
  lxw_format* money = nullptr;
  lxw_format* percent = nullptr;
};

lxw_format* NumberFormat(lxw_workbook* book, const char* pattern) {
  lxw_format* format = workbook_add_format(book);
  format_set_num_format(format, pattern);
  return format;
}

Formats AddFormats(lxw_workbook* book) {
  Formats f;
  f.bold = workbook_add_format(book);
  format_set_bold(f.bold);
  f.count = NumberFormat(book, kCountFormat);
  f.money = NumberFormat(book, kMoneyFormat);
  f.percent = NumberFormat(book, kPercentFormat);
  return f;
}

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const SheetCell& cell,
                    const Formats& f) {
  switch (cell.kind) {
    case CellKind::Empty:
      return LXW_NO_ERROR;
    case CellKind::Text:
      return worksheet_write_string(sheet, r, c, cell.text.c_str(), cell.bold ? f.bold : f.text);
    case CellKind::Count:
      return worksheet_write_number(sheet, r, c, static_cast<double>(cell.number), f.count);
    case CellKind::Money:
      return worksheet_write_number(sheet, r, c, static_cast<double>(cell.number), f.money);
    case CellKind::Percent:
      return worksheet_write_number(sheet, r, c, static_cast<double>(cell.number), f.percent);
  }
  return LXW_NO_ERROR;
}

lxw_error FillWorksheet(lxw_worksheet* ws, const Sheet& sheet, const Formats& formats) {
  std::vector<int> widths;
  for (size_t r = 0; r < sheet.rows.size(); ++r) {
    const auto& row = sheet.rows[r];
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
      const lxw_error e =
          WriteCell(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), row[c], formats);
      if (e != LXW_NO_ERROR) return e;
    }
  }
  for (size_t c = 0; c < widths.size(); ++c) {
    const lxw_col_t col = static_cast<lxw_col_t>(c);
    worksheet_set_column(ws, col, col, widths[c] + kColumnPadding, nullptr);
  }
  if (sheet.headerRow >= 0)
    worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet.headerRow + 1), 0);
  return LXW_NO_ERROR;
}

// The workbook written to path by name: libxlsxwriter opens the file itself.
bool WriteWorkbook(const Sheet& sheet, const std::string& path, std::string& reason) {
  lxw_workbook* book = workbook_new(path.c_str());
  if (!book) {
    reason = std::strerror(errno ? errno : ENOMEM);
    return false;
  }
  lxw_worksheet* ws =
      workbook_add_worksheet(book, sheet.name.empty() ? nullptr : sheet.name.c_str());
  lxw_error error =
      ws ? FillWorksheet(ws, sheet, AddFormats(book)) : LXW_ERROR_MEMORY_MALLOC_FAILED;
  const lxw_error closed = workbook_close(book);  // frees the workbook in every case
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR) {
    // Failures to write the file itself come with the system's reason.
    const bool fileError = error == LXW_ERROR_CREATING_XLSX_FILE ||
                           error == LXW_ERROR_CREATING_TMPFILE ||
                           error == LXW_ERROR_ZIP_FILE_OPERATION;
    reason = fileError && errno ? std::strerror(errno) : lxw_strerror(error);
    return false;
  }
  return true;
}

}  // namespace

bool WriteXlsx(const Sheet& sheet, const std::string& path, std::string& reason) {
  return ReplaceFileAtomically(
      path,
      [&sheet](int, const std::string& temp, std::string& why) {
        return WriteWorkbook(sheet, temp, why);
      },
      reason);
}

}  // namespace numora
