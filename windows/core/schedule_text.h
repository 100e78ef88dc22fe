// The schedule as one text: the clipboard's plain text (tab-separated, fixed-width columns,
// CRLF), its "Csv" form, and the printed form (blanks between the columns).
#pragma once

#include <array>
#include <string>

#include "windows/core/schedule.h"

namespace numora {

enum class ScheduleTextFormat { Text, Csv, Print };

// The summary of the dialog as it was shown: 7 rows of label, monthly and annual text.
using ScheduleSummary = std::array<std::array<std::string, 3>, 7>;
ScheduleSummary MakeScheduleSummary(const ScheduleViewTexts& view);

// The summary, the two heading lines and, when a table is given, one line per period. The
// cells of the text layouts use the given separators; the CSV period rows are always written
// in C notation with six significant digits.
std::string BuildScheduleText(ScheduleTextFormat format, const ScheduleSummary& summary,
                              const ScheduleTable* table, char group, char decimal);

}  // namespace numora
