// The converter's command line in the user's language. ctest runs these under real pt_BR and
// en_US locales (NUMORA_TEST_LOCALE names the one in force): the words follow the locale, the
// numbers keep their C separators, the exit statuses stay, and LC_ALL=C gives the English
// source texts of the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/user_locale.h"

namespace mezura {
namespace {

using numora::test::PrivateConfig;
using numora::test::ProgramRun;
using numora::test::RunProgram;

TEST(CommandLineInLocale, TheConverterAnswersInTheLanguageOfTheLocale) {
  if (std::string(MEZURA_EXECUTABLE).empty()) GTEST_SKIP() << "built without the program";
  const char* required = std::getenv("NUMORA_TEST_LOCALE");
  ASSERT_NE(required, nullptr) << "ctest runs this under pt_BR.UTF-8 and en_US.UTF-8";
  {
    const numora::test::UserLocale locale;
    ASSERT_TRUE(locale.AsRequired());
  }
  const bool portuguese = std::strcmp(required, "pt_BR") == 0;
  const PrivateConfig config;
  const std::string program = "env -u DISPLAY " + config.Environment() + " " + MEZURA_EXECUTABLE;
  const std::string byHand = "env -u NUMORA_LANGUAGE " + program;  // not started by the calculator
  const struct {
    const char* args;
    int status;
    const char* portuguese;
    const char* english;
  } runs[] = {
      {"--help", 0,
       "uso: mezura --list [LETRA] [--data ARQUIVO]\n"
       "     mezura --convert VALOR DE PARA [--data ARQUIVO]\n",
       "usage: mezura --list [LETTER] [--data FILE]\n"
       "       mezura --convert VALUE FROM TO [--data FILE]\n"},
      {"--bogus", 2, "mezura: argumento desconhecido \"--bogus\"\nuso: mezura",
       "mezura: unknown argument \"--bogus\"\nusage: mezura"},
      {"--convert 1 m kg", 2, "mezura: \"m\" e \"kg\" não são unidades de uma mesma categoria\n",
       "mezura: \"m\" and \"kg\" are not units of one category\n"},
      // Numbers are data for scripts: the same in every language.
      {"--convert 1 mi km", 0, "1 Milha (mi) equivale a 1.60934 Quilômetro (km).",
       "1 Mile (mi) is 1.60934 Kilometer (km)."},
  };
  for (const auto& run : runs) {
    const ProgramRun done = RunProgram(byHand + " " + run.args);
    EXPECT_EQ(done.status, run.status) << run.args;
    const std::string expected = portuguese ? run.portuguese : run.english;
    EXPECT_NE(done.output.find(expected), std::string::npos)
        << run.args << " under " << required << ":\n"
        << done.output;
  }
  // Scripts that ask for the C locale read the English texts of the command line.
  EXPECT_EQ(RunProgram("env LC_ALL=C " + byHand + " --convert 1 m kg").output,
            "mezura: \"m\" and \"kg\" are not units of one category\n");
  // The calculator's choice, handed on, comes before the locale.
  EXPECT_EQ(RunProgram("env NUMORA_LANGUAGE=1 LC_ALL=C " + program + " --convert 1 m kg").output,
            "mezura: \"m\" e \"kg\" não são unidades de uma mesma categoria\n");
}

}  // namespace
}  // namespace mezura
