// The calculator's command line. One table of options (kOptions in command_line.cpp) drives
// the choice of mode (ReadCommandLine), the headless mode's reading of its options
// (ReadHeadlessOptions) and the option list of --help.
//
// To add an option:
//   1. give HeadlessRequest a field for what the option asks (headless options only);
//   2. add its row to kOptions: its name, the placeholder of its value (nullptr when it takes
//      none), its kind, its lines of --help, the option it only modifies (or nullptr) and,
//      for a headless option, the handler that stores its value in the request;
//   3. act on the field in RunHeadless (headless.cpp);
//   4. name it in kUsage, in the README's headless synopsis and in both manual pages
//      (packaging/man/numora.1 and packaging/man/en/numora.1): the CommandLineTable tests name
//      every one of them that misses it;
//   5. give its texts (help lines, placeholder, messages) their Portuguese in po/pt_BR.po and
//      their English in po/en.po: Catalogues.HoldEveryTextOfTheSourcesInEveryLanguage names a
//      missing one.
#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "headless/rate_commands.h"
#include "headless/schedule_output.h"

namespace numora {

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

// Everything the headless options ask of one run.
struct HeadlessRequest {
  std::string tokens;
  bool tokensFromInput = false;  // --keys -: the tokens are standard input's
  std::string printList = "display";
  bool havePrint = false;
  std::string tapeFile;  // the run's tape lines are appended to it
  std::string loadFile;
  std::string saveFile;
  std::string programFile;
  bool listProgram = false;
  ScheduleRequest schedule;
  bool haveSchedule = false;
  bool noPause = false;
  std::optional<std::chrono::steady_clock::time_point> deadline;
  RateRequest rate;
  bool haveRate = false;
  BusinessDaysRequest businessDays;
  bool haveBusinessDays = false;
};

// A mistake on the headless command line: the message, and whether the usage follows it.
struct OptionError {
  std::string message;
  bool withUsage = true;
};

// What an option's handler reads: its value, any argument after it, standard input.
class OptionValues {
 public:
  OptionValues(const std::vector<std::string>& args, size_t& next, std::istream& in)
      : args_(args), next_(next), in_(in) {}
  // The value of an option that takes one (checked to be there before the handler runs).
  const std::string& Value() const { return args_[next_ - 1]; }
  // The next argument as a second value, when there is one.
  bool TakeExtra(std::string& value);
  std::istream& Input() { return in_; }

 private:
  const std::vector<std::string>& args_;
  size_t& next_;
  std::istream& in_;
};

enum class OptionKind {
  Help,          // prints the help
  Version,       // prints the version
  EndOfOptions,  // "--": the arguments after it are files
  Window,        // the window's own
  Qt,            // the window passes it on to Qt (a restored session starts with -session)
  Headless,      // selects the headless mode
};

using OptionHandler = bool (*)(OptionValues& values, HeadlessRequest& request, OptionError& error);

struct OptionRow {
  const char* name;
  const char* value;  // the placeholder of its value in --help; nullptr when it takes none
  OptionKind kind;
  const char* help;   // its lines of --help, '\n' between them; nullptr when not listed
  const char* needs;  // the option that it only modifies, or nullptr
  OptionHandler apply;
};

// Every option of the calculator, in the order of --help.
std::span<const OptionRow> CommandLineOptions();
const OptionRow* FindOption(std::string_view name);

// Reads the options of a headless run (args without the program name); on a mistake returns
// false with the error.
bool ReadHeadlessOptions(const std::vector<std::string>& args, std::istream& in,
                         HeadlessRequest& request, OptionError& error);

}  // namespace numora
