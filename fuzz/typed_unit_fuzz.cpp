// A unit name or symbol typed into the converter's dialog, or given to its headless mode,
// looked up among a few units with symbols, superscripts and accents.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "converter/core/unit_lookup.h"
#include "converter/core/unit_table.h"

namespace {

const mezura::UnitTable& Units() {
  static const mezura::UnitTable table = [] {
    std::istringstream in(
        "L\tMetro (m)\t1\t6\n"
        "L\tQuilômetro (km)\t1000\t6\n"
        "L\tMilha (mi)\t1609.344\t6\n"
        "A\tMetro quadrado (m²)\t1\t6\n"
        "M\tTonelada (t, ton)\t1000\t6\n"
        "T\tGraus Celsius (°C)\t1\t6\n"
        "E\tHorsepower-hora (hp(E)·h)\t2684519.5\t6\n");
    mezura::UnitTable units;
    mezura::LoadUnitsFrom(in, mezura::UnitFilter{}, units);
    return units;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  mezura::FindTypedUnit(Units(), typed);
  mezura::FindTypedUnit(Units(), typed, 'L');
  mezura::UnitSymbolsOf(typed);
  return 0;
}
