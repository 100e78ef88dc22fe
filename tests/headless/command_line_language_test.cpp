// The calculator's command line in the user's language. ctest runs these under real pt_BR and
// en_US locales (NUMORA_TEST_LOCALE names the one in force): the words follow the locale, the
// numbers keep their C separators, the exit statuses stay, and LC_ALL=C gives the English
// source texts whatever the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/files.h"
#include "tests/support/program_run.h"
#include "tests/support/user_locale.h"

namespace numora::test {
namespace {

#ifdef NUMORA_EXECUTABLE
TEST(CommandLineInLocale, TheCalculatorAnswersInTheLanguageOfTheLocale) {
  if (std::string(NUMORA_EXECUTABLE).empty()) GTEST_SKIP() << "the window program is not built";
  const char* required = std::getenv("NUMORA_TEST_LOCALE");
  ASSERT_NE(required, nullptr) << "ctest runs this under pt_BR.UTF-8 and en_US.UTF-8";
  {
    const UserLocale locale;
    ASSERT_TRUE(locale.AsRequired());
  }
  const bool portuguese = std::strcmp(required, "pt_BR") == 0;
  const PrivateConfig config;
  const std::string program = "env -u DISPLAY " + config.Environment() + " " + NUMORA_EXECUTABLE;
  const struct {
    const char* args;
    int status;
    const char* portuguese;
    const char* english;
  } runs[] = {
      {"--help", 0, "\n  --keys TECLAS      teclas a pressionar, como",
       "\n  --keys TOKENS      keys to press, such as"},
      {"--help", 0, "\nuso: numora", "\nusage: numora"},
      {"--frob", 2, "numora: opção desconhecida: --frob\nuso: numora",
       "numora: unknown option: --frob\nusage: numora"},
      {"--keys '2 ENTER bogus'", 2, "numora: tecla desconhecida: bogus\n",
       "numora: unknown key: bogus\n"},
      {"--rate 1 --per month --to week", 2, "numora: período desconhecido \"week\" (business-day",
       "numora: unknown period \"week\" (business-day"},
      // Numbers are data for scripts: the same in every language.
      {"--rate 1 --per month --to year", 0, "12.6825030131970\n", "12.6825030131970\n"},
  };
  for (const auto& run : runs) {
    const ProgramRun done = RunProgram(program + " " + run.args);
    EXPECT_EQ(done.status, run.status) << run.args;
    const std::string expected = portuguese ? run.portuguese : run.english;
    EXPECT_NE(done.output.find(expected), std::string::npos)
        << run.args << " under " << required << ":\n"
        << done.output;
  }
  // Scripts that ask for the C locale read the English texts.
  const ProgramRun c = RunProgram("env LC_ALL=C " + program + " --keys bogus");
  EXPECT_EQ(c.output, "numora: unknown key: bogus\n");
  // The Idioma kept in NUMORA.INI comes before the locale.
  WriteFile(config.Path() + "/numora/NUMORA.INI", "[Options]\nLanguage=2\n");
  EXPECT_EQ(RunProgram(program + " --keys bogus").output, "numora: unknown key: bogus\n");
  WriteFile(config.Path() + "/numora/NUMORA.INI", "[Options]\nLanguage=1\n");
  EXPECT_EQ(RunProgram("env LC_ALL=C " + program + " --keys bogus").output,
            "numora: tecla desconhecida: bogus\n");
}
#endif

}  // namespace
}  // namespace numora::test
