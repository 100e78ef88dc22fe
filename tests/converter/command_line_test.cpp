// The converter's table of options against its usage, its manual page and the README.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "base/language.h"
#include "converter/core/command_line.h"
#include "tests/support/documented_options.h"

namespace mezura {
namespace {

std::set<std::string> LongOptions(bool withInfo) {
  std::set<std::string> names;
  for (const OptionRow& row : CommandLineOptions()) {
    if (!std::string_view(row.name).starts_with("--")) continue;  // "-h" spells --help
    if (!withInfo && row.kind == OptionKind::Info) continue;
    names.insert(row.name);
  }
  return names;
}

struct ManualPage {
  numora::Language language;
  const char* path;
};
constexpr ManualPage kManualPages[] = {
    {numora::Language::kPortuguese, NUMORA_SOURCE_DIR "/packaging/man/mezura.1"},
    {numora::Language::kEnglish, NUMORA_SOURCE_DIR "/packaging/man/en/mezura.1"},
};

// "name PLACEHOLDER" read into the map of terms.
void AddTerm(const std::string& entry, std::map<std::string, std::string>& terms) {
  const size_t blank = entry.find(' ');
  terms[entry.substr(0, blank)] = blank == std::string::npos ? "" : entry.substr(blank + 1);
}

// The options of the usage's lines of jobs ("mezura --list [LETTER] [--data FILE]"), each with
// the placeholder of its values.
std::map<std::string, std::string> UsageTerms(const std::string& usage) {
  std::map<std::string, std::string> terms;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    const size_t job = line.find("mezura --");
    if (job == std::string::npos || line.find(" | ") != std::string::npos) continue;
    std::string rest = line.substr(job + 7);
    const size_t modifiers = rest.find(" [--");
    AddTerm(rest.substr(0, modifiers), terms);
    for (size_t at = modifiers; at != std::string::npos; at = rest.find(" [--", at + 1))
      AddTerm(rest.substr(at + 2, rest.find(']', at) - at - 2), terms);
  }
  return terms;
}

TEST(CommandLineTable, TheManualPageDescribesEveryOptionAndNoOther) {
  for (const ManualPage& page : kManualPages)
    EXPECT_EQ(numora::test::ManualPageOptions(page.path), LongOptions(true)) << page.path;
}

// Each manual page names the values of the options as the usage of its language does.
TEST(CommandLineTable, EachManualPageAgreesWithTheUsageOfItsLanguage) {
  for (const ManualPage& page : kManualPages) {
    EXPECT_EQ(numora::UseLanguage(page.language, NUMORA_CATALOGUE_DIR), "");
    numora::UseCommandLineLanguage(page.language);
    const std::map<std::string, std::string> usage = UsageTerms(UsageText());
    numora::UseLanguage(numora::Language::kPortuguese, "/nonexistent");
    numora::UseCommandLineLanguage(numora::Language::kEnglish);
    EXPECT_EQ(usage.size(), LongOptions(false).size()) << page.path;
    const std::map<std::string, std::string> manual = numora::test::ManualPageTerms(page.path);
    for (const auto& [name, value] : usage) {
      const auto described = manual.find(name);
      ASSERT_NE(described, manual.end()) << page.path << " lacks " << name;
      EXPECT_EQ(described->second, value) << page.path << ": " << name;
    }
  }
}

TEST(CommandLineTable, TheReadmeNamesEveryJobAndNoOtherOption) {
  EXPECT_EQ(numora::test::ReadmeOptions(NUMORA_SOURCE_DIR "/README.md", "## The unit converter"),
            LongOptions(false));
}

TEST(CommandLineTable, TheUsageNamesEveryOption) {
  const std::string usage = UsageText();
  for (const std::string& name : LongOptions(true))
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace mezura
