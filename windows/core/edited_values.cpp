/*
 * Compares the machine with a copy taken before the edit and reports each difference to the key
 * recorder, if there is one.
 */
#include "windows/core/edited_values.h"

#include <cstring>

namespace numora {
namespace {

bool Changed(Real before, Real after) {
  // Comparing bits tells 0 from -0 and finds an unchanged NaN equal to itself, which != would not.
  return std::memcmp(&before, &after, 10) != 0;  // the 80 bits that hold the value
}

}  // namespace

std::string RegisterName(int k) {
  // Register 12 becomes "R.2".
  return (k < 10 ? "R" : "R.") + std::to_string(k % 10);
}

void ReportEditedValues(const Engine& e, const MachineState& before) {
  if (!e.keyRecorder) return;
  const MachineState& m = e.machine;
  for (int k = 0; k < kRegisterCount; ++k)
    if (Changed(before.reg[k], m.reg[k]))
      e.keyRecorder->RegisterSet(e, RegisterName(k).c_str(), m.reg[k]);
  if (Changed(before.finFV, m.finFV)) e.keyRecorder->RegisterSet(e, "FV", m.finFV);
  if (Changed(before.finI, m.finI)) e.keyRecorder->RegisterSet(e, "i", m.finI * 100);
  if (Changed(before.finN, m.finN)) e.keyRecorder->RegisterSet(e, "n", m.finN);
}

}  // namespace numora
