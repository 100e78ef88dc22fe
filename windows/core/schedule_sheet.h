// The schedule as a spreadsheet: the loan's inputs and the panel with the totals side by side
// on top, then a heading row kept in view and one row per period, all numbers as numbers.
// Saved as XLSX or as CSV in either dialect.
#pragma once

#include <string>

#include "windows/core/schedule.h"
#include "windows/core/spreadsheet.h"

namespace numora {

enum class ScheduleFileFormat { Xlsx, CsvRfc4180, CsvPortuguese };

// The sheet of a built table. registerN is the n register unrounded: the panel's level
// payment is solved from it, as the dialog's is. A math fault raises MathError.
Sheet MakeScheduleSheet(const ScheduleTable& table, Real registerN);

// The sheet as the bytes of a CSV file of that format (not Xlsx).
std::string ScheduleCsv(const Sheet& sheet, ScheduleFileFormat format);

// Writes the sheet to path in the format, atomically; on failure the older file stays as it
// was and reason says why.
bool SaveScheduleSheet(const Sheet& sheet, ScheduleFileFormat format, const std::string& path,
                       std::string& reason);

}  // namespace numora
