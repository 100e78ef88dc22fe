// What the editors' OK changed, told to the key recorder (the paper tape) register by
// register, so that the tape explains every value that did not come from the keys.
#pragma once

#include <string>

#include "engine/engine.h"

namespace numora {

// The name the tape gives storage register k (0 .. 19): R0 .. R9, R.0 .. R.9.
std::string RegisterName(int k);

// Tells the recorder of every value whose bits differ from before: the storage registers, and
// FV, i (in percent, as the editor shows it) and n.
void ReportEditedValues(const Engine& e, const MachineState& before);

}  // namespace numora
