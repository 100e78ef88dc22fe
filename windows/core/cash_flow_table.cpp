/*
 * Reads typed counts and group numbers leniently, then settles values out of range, a count by
 * taking it as 0 and a last group by moving it to the nearest limit, and writes the expanded flows
 * as tab-separated lines.
 */
#include "windows/core/cash_flow_table.h"

#include <algorithm>
#include <vector>

#include "base/c_locale.h"
#include "base/language.h"
#include "functions/cash_flows.h"

namespace numora {

int LeadingInteger(std::string_view text) {
  size_t k = 0;
  while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
  bool negative = false;
  if (k < text.size() && (text[k] == '-' || text[k] == '+')) negative = text[k++] == '-';
  long value = 0;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
    // Capping at every digit keeps value * 10 from overflowing however long the text is.
    value = std::min(value * 10 + (text[k] - '0'), 1000000L);  // far beyond any count
  }
  return static_cast<int>(negative ? -value : value);
}

int16_t EditorCount(int value) {
  return value >= 0 && value <= kMaxRepeat ? static_cast<int16_t>(value) : 0;
}

int LimitLastGroup(int value) {
  return std::clamp(value, 1, kLastGroup);
}

int LastGroupOfN(Real n) {
  if (!(n >= 1)) return 1;  // also a NaN
  // Tested before the cast, because converting a Real too large for int is undefined. The cast
  // drops a fraction: 3.7 gives group 3.
  if (n >= kLastGroup) return kLastGroup;
  return static_cast<int>(n);
}

std::optional<std::string> CashFlowsAsText(std::span<const Real, kGroupCount> amounts,
                                           std::span<const int16_t, kGroupCount> counts,
                                           int lastGroup) {
  if (lastGroup < 0 || lastGroup > kLastGroup) return std::nullopt;
  std::vector<Real> flows;
  if (ExpandFlowGroups(amounts, counts, lastGroup, flows) != 0) return std::nullopt;
  std::string text = std::string(Tr("Period\tCash Flow")) + "\r\n";
  char line[80];
  for (size_t k = 0; k < flows.size(); ++k) {
    FormatC(line, sizeof line, "%i\t%.*LG\r\n", static_cast<int>(k), TEXT_DIGITS, flows[k]);
    text += line;
  }
  return text;
}

}  // namespace numora
