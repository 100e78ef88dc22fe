#include "engine/texts.h"

#include "base/language.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "resources/codes/codes.h"

namespace numora {
namespace {

struct TextEntry {
  int number;
  const char* text;
};

// Each part of the program keeps its texts in its own file of the string table; a file that
// is missing fails the build.
constexpr TextEntry kTable[] = {
#include "resources/strings/calendar.inc"
#include "resources/strings/engine.inc"
#include "resources/strings/program_listing.inc"
#include "resources/strings/schedule.inc"
#include "resources/strings/shell.inc"
#include "resources/strings/state_file.inc"
#include "resources/strings/tape.inc"
#include "resources/strings/viewers.inc"
};

constexpr size_t kCount = std::size(kTable);

// The table sorted by number once, for a binary search on every fetch.
const std::array<TextEntry, kCount>& SortedTable() {
  static const std::array<TextEntry, kCount> sorted = [] {
    std::array<TextEntry, kCount> entries{};
    std::copy(std::begin(kTable), std::end(kTable), entries.begin());
    // Numbers must be unique across the lists: std::sort keeps no order among equal ones, so
    // either text could be found.
    std::sort(entries.begin(), entries.end(),
              [](const TextEntry& a, const TextEntry& b) { return a.number < b.number; });
    return entries;
  }();
  return sorted;
}

}  // namespace

const char* LoadText(int number) {
  if (number == 0) return "";
  const auto& table = SortedTable();
  auto it = std::lower_bound(table.begin(), table.end(), number,
                             [](const TextEntry& e, int n) { return e.number < n; });
  if (it == table.end() || it->number != number) return "";
  return Tr(it->text);
}

const char* SourceText(int number) {
  if (number == 0) return "";
  const auto& table = SortedTable();
  auto it = std::lower_bound(table.begin(), table.end(), number,
                             [](const TextEntry& e, int n) { return e.number < n; });
  if (it == table.end() || it->number != number) return "";
  return it->text;
}

std::vector<int> TextNumbers() {
  std::vector<int> numbers;
  for (const TextEntry& entry : SortedTable()) numbers.push_back(entry.number);
  return numbers;
}

}  // namespace numora
