// The converter's data-file reader on arbitrary bytes: long lines, binary bytes, huge numbers.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "converter/core/unit_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  mezura::UnitTable table;
  mezura::LoadReport report;
  mezura::LoadUnitsFrom(in, mezura::UnitFilter{}, table, &report);
  return 0;
}
