// The converter's table of options against its usage, its manual page and the README.
#include <gtest/gtest.h>

#include <set>
#include <string>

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

TEST(CommandLineTable, TheManualPageDescribesEveryOptionAndNoOther) {
  EXPECT_EQ(numora::test::ManualPageOptions(NUMORA_SOURCE_DIR "/packaging/man/mezura.1"),
            LongOptions(true));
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
