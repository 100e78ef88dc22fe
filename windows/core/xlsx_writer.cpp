// The XLSX writer of spreadsheet.h, on libxlsxwriter. The library (with its zip and deflate
// libraries) is loaded when the first file is written, not when the program starts: most runs
// never write one.
#include <dlfcn.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "base/atomic_file.h"
#include "base/language.h"
#include "windows/core/spreadsheet.h"

namespace numora {
namespace {

// Room around the widest text of a column, in characters.
constexpr double kColumnPadding = 2;

// The library's functions the writer calls.
struct Xlsx {
  decltype(&::workbook_new) workbook_new;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::workbook_close) workbook_close;
  decltype(&::format_set_num_format) format_set_num_format;
  decltype(&::format_set_bold) format_set_bold;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_set_column) worksheet_set_column;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
  decltype(&::lxw_strerror) lxw_strerror;
};

struct XlsxLibrary {
  std::mutex mutex;
  std::string name = "libxlsxwriter.so.4";
  std::string loadedName;  // the library xlsx holds the functions of; empty: none yet
  Xlsx xlsx{};
};

XlsxLibrary& Library() {
  static XlsxLibrary library;
  return library;
}

template <typename Function>
bool Resolve(void* handle, const char* symbol, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, symbol));
  if (!function && missing.empty()) missing = symbol;
  return function != nullptr;
}

// The functions of the library named last, loading it if need be; null with the reason when it
// is missing or lacks one of them. A failure is not remembered: a library installed meanwhile
// serves the next file. A loaded library stays for the process.
const Xlsx* LoadXlsx(std::string& reason) {
  XlsxLibrary& library = Library();
  std::lock_guard lock(library.mutex);
  if (!library.loadedName.empty() && library.loadedName == library.name) return &library.xlsx;
  void* handle = dlopen(library.name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    reason = Filled(Tr("%1 não encontrada"), {library.name});
    return nullptr;
  }
  Xlsx x{};
  std::string missing;
  Resolve(handle, "workbook_new", x.workbook_new, missing);
  Resolve(handle, "workbook_add_worksheet", x.workbook_add_worksheet, missing);
  Resolve(handle, "workbook_add_format", x.workbook_add_format, missing);
  Resolve(handle, "workbook_close", x.workbook_close, missing);
  Resolve(handle, "format_set_num_format", x.format_set_num_format, missing);
  Resolve(handle, "format_set_bold", x.format_set_bold, missing);
  Resolve(handle, "worksheet_write_string", x.worksheet_write_string, missing);
  Resolve(handle, "worksheet_write_number", x.worksheet_write_number, missing);
  Resolve(handle, "worksheet_set_column", x.worksheet_set_column, missing);
  Resolve(handle, "worksheet_freeze_panes", x.worksheet_freeze_panes, missing);
  Resolve(handle, "lxw_strerror", x.lxw_strerror, missing);
  if (!missing.empty()) {
    dlclose(handle);
    reason = Filled(Tr("%1 sem a função %2"), {library.name, missing});
    return nullptr;
  }
  library.xlsx = x;
  library.loadedName = library.name;
  return &library.xlsx;
}

struct Formats {
  lxw_format* text = nullptr;
  lxw_format* bold = nullptr;
  lxw_format* count = nullptr;
  lxw_format* money = nullptr;
  lxw_format* percent = nullptr;
};

lxw_format* NumberFormat(const Xlsx& x, lxw_workbook* book, const char* pattern) {
  lxw_format* format = x.workbook_add_format(book);
  x.format_set_num_format(format, pattern);
  return format;
}

Formats AddFormats(const Xlsx& x, lxw_workbook* book) {
  Formats f;
  f.bold = x.workbook_add_format(book);
  x.format_set_bold(f.bold);
  f.count = NumberFormat(x, book, kCountFormat);
  f.money = NumberFormat(x, book, kMoneyFormat);
  f.percent = NumberFormat(x, book, kPercentFormat);
  return f;
}

lxw_error WriteCell(const Xlsx& x, lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c,
                    const SheetCell& cell, const Formats& f) {
  switch (cell.kind) {
    case CellKind::Empty:
      return LXW_NO_ERROR;
    case CellKind::Text:
      return x.worksheet_write_string(sheet, r, c, cell.text.c_str(), cell.bold ? f.bold : f.text);
    case CellKind::Count:
      return x.worksheet_write_number(sheet, r, c, static_cast<double>(cell.number), f.count);
    case CellKind::Money:
      return x.worksheet_write_number(sheet, r, c, static_cast<double>(cell.number), f.money);
    case CellKind::Percent:
      return x.worksheet_write_number(sheet, r, c, static_cast<double>(cell.number), f.percent);
  }
  return LXW_NO_ERROR;
}

lxw_error FillWorksheet(const Xlsx& x, lxw_worksheet* ws, const Sheet& sheet,
                        const Formats& formats) {
  std::vector<int> widths;
  for (size_t r = 0; r < sheet.rows.size(); ++r) {
    const auto& row = sheet.rows[r];
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
      const lxw_error e =
          WriteCell(x, ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), row[c], formats);
      if (e != LXW_NO_ERROR) return e;
    }
  }
  for (size_t c = 0; c < widths.size(); ++c) {
    const lxw_col_t col = static_cast<lxw_col_t>(c);
    x.worksheet_set_column(ws, col, col, widths[c] + kColumnPadding, nullptr);
  }
  if (sheet.headerRow >= 0)
    x.worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet.headerRow + 1), 0);
  return LXW_NO_ERROR;
}

// The workbook written to path by name: libxlsxwriter opens the file itself.
bool WriteWorkbook(const Xlsx& x, const Sheet& sheet, const std::string& path,
                   std::string& reason) {
  lxw_workbook* book = x.workbook_new(path.c_str());
  if (!book) {
    reason = std::strerror(errno ? errno : ENOMEM);
    return false;
  }
  lxw_worksheet* ws =
      x.workbook_add_worksheet(book, sheet.name.empty() ? nullptr : sheet.name.c_str());
  lxw_error error =
      ws ? FillWorksheet(x, ws, sheet, AddFormats(x, book)) : LXW_ERROR_MEMORY_MALLOC_FAILED;
  const lxw_error closed = x.workbook_close(book);  // frees the workbook in every case
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR) {
    // Failures to write the file itself come with the system's reason.
    const bool fileError = error == LXW_ERROR_CREATING_XLSX_FILE ||
                           error == LXW_ERROR_CREATING_TMPFILE ||
                           error == LXW_ERROR_ZIP_FILE_OPERATION;
    reason = fileError && errno ? std::strerror(errno) : x.lxw_strerror(error);
    return false;
  }
  return true;
}

}  // namespace

bool WriteXlsx(const Sheet& sheet, const std::string& path, std::string& reason) {
  const Xlsx* x = LoadXlsx(reason);
  if (!x) return false;
  return ReplaceFileAtomically(
      path,
      [x, &sheet](int, const std::string& temp, std::string& why) {
        return WriteWorkbook(*x, sheet, temp, why);
      },
      reason);
}

void UseXlsxLibrary(const std::string& name) {
  XlsxLibrary& library = Library();
  std::lock_guard lock(library.mutex);
  library.name = name;
}

}  // namespace numora
