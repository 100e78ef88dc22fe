// The headless mode: keys given as text run through the same engine with a text display,
// without a display server. A scripting feature and the surface of the end-to-end tests.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// One key of a token stream, by its key code.
struct HeadlessKey {
  int code;
};

// Turns the tokens into key codes. On an unknown token returns false and names it in error.
bool ParseKeyTokens(std::string_view tokens, std::vector<HeadlessKey>& keys, std::string& error);

// Runs `numora --keys ...` with the given arguments (without the program name). Writes the
// printed items to out and messages to err; returns the exit status.
int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

// True when the arguments ask for the headless mode.
bool WantsHeadless(int argc, char** argv);

}  // namespace numora
