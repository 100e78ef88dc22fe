/*
 * Turns the argument list into a Request and builds the usage text from the same table, kOptions.
 * ReadArguments finds the row of each argument and calls its handler, which takes its values
 * through OptionValues and records them in the Request. The first mistake ends the reading, and
 * the Request may by then be partly filled.
 */
#include "converter/core/command_line.h"

#include "base/language.h"
#include "converter/core/utf8_text.h"

namespace mezura {
namespace {

bool SetMode(Request& request, Mode mode, std::string& error) {
  // The mode is set once per run: a second job fails, even the same one repeated, and so does
  // --help after --list.
  if (request.mode != Mode::kNone) {
    error = numora::TrCommandLine("give one of --list, --convert and --check");
    return false;
  }
  request.mode = mode;
  return true;
}

bool ReadData(OptionValues& values, Request& request, std::string& error) {
  if (values.Left() == 0) {
    error = numora::TrCommandLine("--data needs a file name");
    return false;
  }
  request.dataPath = values.Take();
  return true;
}

bool ReadList(OptionValues& values, Request& request, std::string& error) {
  if (!SetMode(request, Mode::kList, error)) return false;
  // The letter is optional, so the next argument is taken only if it is no option; Left is tested
  // first because Peek does not check the range.
  if (values.Left() > 0 && !IsOption(values.Peek())) request.letter = values.Take();
  return true;
}

bool ReadConvert(OptionValues& values, Request& request, std::string& error) {
  const bool alone = SetMode(request, Mode::kConvert, error);
  if (values.Left() < 3) {  // the missing values are the first thing to say
    error = numora::TrCommandLine("--convert needs VALUE FROM TO");
    return false;
  }
  if (!alone) return false;
  // The three values are taken without an IsOption test, so a negative VALUE such as -5 is read as
  // a number.
  request.value = values.Take();
  request.from = values.Take();
  request.to = values.Take();
  return true;
}

bool ReadCheck(OptionValues&, Request& request, std::string& error) {
  return SetMode(request, Mode::kCheck, error);
}

bool ReadHelp(OptionValues&, Request& request, std::string& error) {
  return SetMode(request, Mode::kHelp, error);
}

bool ReadVersion(OptionValues&, Request& request, std::string& error) {
  return SetMode(request, Mode::kVersion, error);
}

constexpr OptionRow kOptions[] = {
    {"--list", numora::TrLater("[LETTER]"), OptionKind::Job, ReadList},
    {"--convert", numora::TrLater("VALUE FROM TO"), OptionKind::Job, ReadConvert},
    {"--check", nullptr, OptionKind::Job, ReadCheck},
    {"--data", numora::TrLater("FILE"), OptionKind::Modifier, ReadData},
    {"--help", nullptr, OptionKind::Info, ReadHelp},
    {"-h", nullptr, OptionKind::Info, ReadHelp},
    {"--version", nullptr, OptionKind::Info, ReadVersion},
};

const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (name == row.name) return &row;
  return nullptr;
}

// " [--data FILE]": the modifiers that go with every job.
std::string ModifierUsage() {
  std::string usage;
  for (const OptionRow& row : kOptions) {
    if (row.kind != OptionKind::Modifier) continue;
    usage += std::string(" [") + row.name;
    if (row.value) usage = usage + " " + numora::TrCommandLine(row.value);
    usage += "]";
  }
  return usage;
}

}  // namespace

std::span<const OptionRow> CommandLineOptions() {
  return kOptions;
}

bool IsOption(std::string_view arg) {
  if (arg.starts_with("--")) return true;
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

std::string UsageText() {
  // "usage:" and the lines under it, the program's name in one column.
  const std::string first = numora::TrCommandLine("usage:") + std::string(" mezura ");
  // The 7 is the length of "mezura ": "usage: mezura " has 14 characters, so the next lines start
  // with 7 blanks. Counting characters, not bytes, keeps the column straight when the translated
  // word has accents.
  const std::string next = std::string(CharacterCount(first) - 7, ' ') + "mezura ";
  std::string usage;
  for (const OptionRow& row : kOptions) {
    if (row.kind != OptionKind::Job) continue;
    usage += usage.empty() ? first : next;
    usage += row.name;
    if (row.value) usage = usage + " " + numora::TrCommandLine(row.value);
    usage += ModifierUsage() + "\n";
  }
  return usage + next + "--help | --version\n";
}

bool ReadArguments(const std::vector<std::string>& args, const std::string& dataPath,
                   Request& request, std::string& error) {
  // The default goes in first, so --data replaces it, and the last --data given wins.
  request.dataPath = dataPath;
  for (size_t next = 0; next < args.size();) {
    const std::string& arg = args[next++];
    const OptionRow* row = FindOption(arg);
    if (!row) {
      error = numora::Filled(numora::TrCommandLine("unknown argument \"%1\""), {arg});
      return false;
    }
    // OptionValues holds next by reference: what a handler takes moves this loop forward too, past
    // the values.
    OptionValues values(args, next);
    if (!row->apply(values, request, error)) return false;
  }
  // --data sets no mode, so given alone it ends as "nothing to do", like an empty command line.
  if (request.mode != Mode::kNone) return true;
  error = numora::TrCommandLine("nothing to do");
  return false;
}

}  // namespace mezura
