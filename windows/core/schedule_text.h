// The schedule as one text: the clipboard's plain text (tab-separated, fixed-width columns,
// CRLF), its "Csv" form, and the printed form (blanks between the columns).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "windows/core/schedule.h"

namespace numora {

enum class ScheduleTextFormat { Text, Csv, Print };

// The summary of the dialog as it was shown: rows of label, monthly and annual text; the
// heading row, the panel's four, the two totals, then the total of the extra payments and the
// panel's further rows (CET, what the extra payments save) when the schedule has them.
using ScheduleSummary = std::vector<std::array<std::string, 3>>;
ScheduleSummary MakeScheduleSummary(const ScheduleViewTexts& view);

// The summary, the two heading lines and, when a table is given, one line per period; the
// printed form starts with the loan's inputs (n, i, PV, FV, system, BEGIN or END and the
// choices made). The
// cells of the text layouts use the given separators; the CSV period rows are always written
// in C notation with 15 significant digits (em centavos as exact decimal cents). A schedule
// with extra payments has a sixth column for them.
std::string BuildScheduleText(ScheduleTextFormat format, const ScheduleSummary& summary,
                              const ScheduleTable* table, char group, char decimal);

}  // namespace numora
