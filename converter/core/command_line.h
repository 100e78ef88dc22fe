// The converter's command line. One table of options (kOptions in command_line.cpp) drives the
// reading of the arguments and the usage that --help prints, as the calculator's does.
//
// To add an option: give Request a field for what it asks, add its row to kOptions (name,
// the placeholder of its values in the usage, kind, the handler that reads them), act on it in
// RunHeadless (headless.cpp), and describe it in both manual pages (packaging/man/mezura.1,
// packaging/man/en/mezura.1) and the README: the CommandLineTable tests name a page that misses
// it. Its placeholder and messages need their entries in po/pt_BR.po and po/en.po.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mezura {

enum class Mode { kNone, kList, kConvert, kCheck, kHelp, kVersion };

// What the command line asks for.
struct Request {
  Mode mode = Mode::kNone;
  std::string dataPath;
  std::string letter;
  std::string value, from, to;
};

// The arguments after an option, read by its handler.
class OptionValues {
 public:
  OptionValues(const std::vector<std::string>& args, size_t& next) : args_(args), next_(next) {}
  size_t Left() const { return args_.size() - next_; }
  const std::string& Peek() const { return args_[next_]; }
  const std::string& Take() { return args_[next_++]; }

 private:
  const std::vector<std::string>& args_;
  size_t& next_;
};

enum class OptionKind {
  Job,       // what the run does: one of them, with its own usage line
  Modifier,  // goes with any job
  Info,      // --help and --version
};

using OptionHandler = bool (*)(OptionValues& values, Request& request, std::string& error);

struct OptionRow {
  const char* name;
  const char* value;  // the placeholder of its values in the usage; nullptr when it takes none
  OptionKind kind;
  OptionHandler apply;
};

// Every option of the converter, in the order of the usage.
std::span<const OptionRow> CommandLineOptions();

// "--name", or "-" with a letter; "-5" is a (bad) window id, as the dialog's start reads it.
bool IsOption(std::string_view arg);

// The usage that --help prints and that follows a mistake.
std::string UsageText();

// Reads the arguments (without the program name); dataPath is the data file used when no
// --data is given. On a mistake returns false with the reason in error.
bool ReadArguments(const std::vector<std::string>& args, const std::string& dataPath,
                   Request& request, std::string& error);

}  // namespace mezura
