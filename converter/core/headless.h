// The converter without a display: list the units, convert a value, check a data file.
// A scripting feature and the surface of the end-to-end tests.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace mezura {

// True when the arguments ask for the headless mode (any option: "--name" or "-letter").
bool WantsHeadless(int argc, char** argv);

// Runs `mezura --list | --convert | --check [--data FILE]`, `--help` or `--version` with the given
// arguments (without the program name); dataPath is the data file used when no --data is given.
// Writes the answer to out and messages to err; returns the exit status (0, or 2 for a usage error,
// an unreadable file, an unknown or ambiguous unit or an unreadable value; --check gives 1 when the
// file has problems).
int RunHeadless(const std::vector<std::string>& args, const std::string& dataPath,
                std::ostream& out, std::ostream& err);

}  // namespace mezura
