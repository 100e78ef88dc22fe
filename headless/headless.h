// The headless mode: keys given as text run through the same engine with a text display,
// without a display server. A scripting feature and the surface of the end-to-end tests.
// Its options are read from the table of command_line.h, which says how to add one.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "headless/command_line.h"
#include "headless/key_tokens.h"

namespace numora {

// Runs `numora --keys ...` with the given arguments (without the program name). Writes the
// printed items to out and messages to err; returns the exit status. SIGINT and SIGTERM stop
// a running program as a key would; the items are then printed and the file saved, and the
// status is 128 + the signal.
int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace numora
