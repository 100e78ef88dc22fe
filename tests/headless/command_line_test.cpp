// The table of options against what describes it: --help, the usage, the manual page and the
// README. A row added to the table and to none of them, or a page naming an option the
// program no longer has, fails here with the option's name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "base/language.h"
#include "headless/command_line.h"
#include "tests/support/documented_options.h"

namespace numora {
namespace {

using test::ManualPageOptions;
using test::ManualPageTerms;
using test::ReadmeOptions;

// The long options, which the pages describe; "-h" is a spelling of --help, and the options
// with one dash belong to Qt.
std::set<std::string> LongOptions(bool headlessOnly) {
  std::set<std::string> names;
  for (const OptionRow& row : CommandLineOptions()) {
    if (!std::string_view(row.name).starts_with("--")) continue;
    if (headlessOnly && row.kind != OptionKind::Headless) continue;
    names.insert(row.name);
  }
  return names;
}

// The command lines in one language for the time of a test; the source texts afterwards.
class CommandLineIn {
 public:
  explicit CommandLineIn(Language language) {
    EXPECT_EQ(UseLanguage(language, NUMORA_CATALOGUE_DIR), "");
    UseCommandLineLanguage(language);
  }
  ~CommandLineIn() {
    UseLanguage(Language::kPortuguese, "/nonexistent");
    UseCommandLineLanguage(Language::kEnglish);
  }
};

// Each manual page with the help of its language.
struct ManualPage {
  Language language;
  const char* path;
};
constexpr ManualPage kManualPages[] = {
    {Language::kPortuguese, NUMORA_SOURCE_DIR "/packaging/man/numora.1"},
    {Language::kEnglish, NUMORA_SOURCE_DIR "/packaging/man/en/numora.1"},
};

// The options that --help lists, each with the placeholder of its value ("" when none).
std::map<std::string, std::string> HelpTerms(const std::string& help) {
  std::map<std::string, std::string> terms;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  --")) continue;
    const std::string entry = line.substr(2, line.find("  ", 2) - 2);
    const size_t blank = entry.find(' ');
    terms[entry.substr(0, blank)] = blank == std::string::npos ? "" : entry.substr(blank + 1);
  }
  return terms;
}

TEST(CommandLineTable, TheManualPageDescribesEveryOptionAndNoOther) {
  for (const ManualPage& page : kManualPages)
    EXPECT_EQ(ManualPageOptions(page.path), LongOptions(false)) << page.path;
}

// Each manual page names the values of the options as the help of its language does.
TEST(CommandLineTable, EachManualPageAgreesWithTheHelpOfItsLanguage) {
  for (const ManualPage& page : kManualPages) {
    const CommandLineIn language(page.language);
    const std::map<std::string, std::string> help = HelpTerms(HelpText());
    ASSERT_EQ(help.size(), LongOptions(true).size()) << page.path;
    const std::map<std::string, std::string> manual = ManualPageTerms(page.path);
    for (const auto& [name, value] : help) {
      const auto described = manual.find(name);
      ASSERT_NE(described, manual.end()) << page.path << " lacks " << name;
      EXPECT_EQ(described->second, value) << page.path << ": " << name;
    }
  }
}

TEST(CommandLineTable, TheReadmeSynopsisNamesEveryHeadlessOptionAndNoOther) {
  std::set<std::string> expected = LongOptions(true);
  expected.insert({"--help", "--version"});
  EXPECT_EQ(ReadmeOptions(NUMORA_SOURCE_DIR "/README.md", "## Headless mode"), expected);
}

TEST(CommandLineTable, HelpDescribesEveryHeadlessOptionAndTheUsageNamesAll) {
  const std::string help = HelpText();
  const std::string usage = UsageText();
  for (const std::string& name : LongOptions(false)) {
    EXPECT_NE(usage.find(name), std::string::npos) << name << " is not in the usage";
  }
  for (const std::string& name : LongOptions(true)) {
    EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name << " has no help line";
  }
}

// A headless row without its handler or its help would crash the reading or hide the option.
TEST(CommandLineTable, EveryHeadlessRowHasItsHandlerAndHelpAndChoosesTheHeadlessMode) {
  for (const OptionRow& row : CommandLineOptions()) {
    if (row.kind != OptionKind::Headless) continue;
    EXPECT_EQ(ReadCommandLine({row.name}).mode, StartMode::Headless) << row.name;
    ASSERT_NE(row.apply, nullptr) << row.name;
    ASSERT_NE(row.help, nullptr) << row.name;
  }
}

}  // namespace
}  // namespace numora
