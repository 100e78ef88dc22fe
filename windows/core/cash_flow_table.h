// The cash-flow editor's own reading of its table: the repeat counts and the last group as
// typed into their fields, and the expanded flows as text for the clipboard. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/machine_state.h"

namespace numora {

// The integer at the start of a field's text (blanks, then an optional sign and digits);
// 0 when there is none.
int LeadingInteger(std::string_view text);
// A repeat count as the editor uses it: outside 0 .. 99 it counts as 0.
int16_t EditorCount(int value);
// The last group in use, 1 .. 20, from a typed value or from n.
int LimitLastGroup(int value);
int LastGroupOfN(Real n);

// "Period\tCash Flow\r\n" and one "k\tamount\r\n" line per flow of the expanded list, the
// amounts with TEXT_DIGITS significant digits; nothing when the last group lies outside
// 0 .. 20 or the list's memory can't be had.
std::optional<std::string> CashFlowsAsText(std::span<const Real, kGroupCount> amounts,
                                           std::span<const int16_t, kGroupCount> counts,
                                           int lastGroup);

}  // namespace numora
