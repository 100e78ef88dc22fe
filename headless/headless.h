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
// status is 128 + the signal. `--keys -` reads its tokens from in, or, when inputDescriptor is
// given, from that descriptor, a wait that the --timeout clock and the signals end too.
int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, int inputDescriptor = -1);

}  // namespace numora
