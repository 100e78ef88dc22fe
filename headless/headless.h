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
// printed items to out and messages to err; returns the exit status. SIGINT and SIGTERM stop
// a running program as a key would; the items are then printed and the file saved, and the
// status is 128 + the signal. `--keys -` reads its tokens from in, or, when inputDescriptor is
// given, from that descriptor, a wait that the --timeout clock and the signals end too.
int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, int inputDescriptor = -1);

// What the command line asks for. Any headless option selects the headless mode; a state file
// to open is the window's only argument, and "--" ends the options so that its name may start
// with '-'.
enum class StartMode { Window, Headless, Help, Version, UsageError };
// The window's own option: starts the calculator minimized, without the splash.
inline constexpr char kStartMinimizedOption[] = "--minimized";
struct CommandLine {
  StartMode mode = StartMode::Window;
  std::string error;  // for UsageError
};
// args without the program name.
CommandLine ReadCommandLine(const std::vector<std::string>& args);
// The text of --help and --version, and the usage message of a wrong command line.
std::string HelpText();
std::string VersionText();
std::string UsageText();

}  // namespace numora
