// The cash-flow editor's reading of its count and last-group fields, and the clipboard text
// it builds from what they give.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "windows/core/cash_flow_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::array<numora::Real, numora::kGroupCount> amounts{};
  std::array<int16_t, numora::kGroupCount> counts{};
  const int value = numora::LeadingInteger(text);
  counts.fill(numora::EditorCount(value));
  numora::CashFlowsAsText(amounts, counts, numora::LimitLastGroup(value));
  return 0;
}
