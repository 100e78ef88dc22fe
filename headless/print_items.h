// The items that --print writes, one line each.
#pragma once

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"
#include "windows/core/tape.h"

namespace numora {

// The value of one --print item, or false for an unknown name.
bool PrintItem(const std::string& name, const Engine& e, const DisplayModel& display,
               const Tape& tape, std::string& value);

// The items of a comma-separated --print list.
std::vector<std::string> SplitList(const std::string& list);

}  // namespace numora
