// The table of options against what describes it: --help, the usage, the manual page and the
// README. A row added to the table and to none of them, or a page naming an option the
// program no longer has, fails here with the option's name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "headless/command_line.h"
#include "tests/support/documented_options.h"

namespace numora {
namespace {

using test::ManualPageOptions;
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

TEST(CommandLineTable, TheManualPageDescribesEveryOptionAndNoOther) {
  EXPECT_EQ(ManualPageOptions(NUMORA_SOURCE_DIR "/packaging/man/numora.1"), LongOptions(false));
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
