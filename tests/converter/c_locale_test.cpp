// Numbers keep the C conventions inside the converter, whatever locale the process runs in;
// the user's separators come only from the dialog's settings.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "converter/core/conversion.h"

namespace mezura {
namespace {

// A pt_BR locale built into a temporary folder (the machine may have only C.UTF-8).
bool UseBrazilianLocale() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mezura_locale_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string command =
      "localedef -i pt_BR -f UTF-8 " + (folder / "pt_BR.UTF-8").string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / "pt_BR.UTF-8")) {
    return false;
  }
  setenv("LOCPATH", folder.c_str(), 1);
  return std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr;
}

TEST(CLocale, ConversionsIgnoreTheProcessLocale) {
  ASSERT_TRUE(UseBrazilianLocale()) << "localedef cannot build pt_BR (make deps installs locales)";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");  // the process really runs in pt_BR now

  const Separators us{",", "."};
  Real value = 0;
  EXPECT_TRUE(ParseUserNumber("1,234.5", us, value));
  EXPECT_EQ(value, 1234.5L);
  EXPECT_EQ(FormatSignificant(1234.5L, 6, us), "1,234.50");
  const UnitRecord celsius{'T', "Graus Celsius", 1, 6, {}};
  const UnitRecord fahrenheit{'T', "Graus Fahrenheit", 1, 6, {}};
  EXPECT_EQ(ConvertSelection(&celsius, &fahrenheit, "37.5", us)->resultText, "99.5");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace mezura
