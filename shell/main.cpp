// The calculator program: help, version and usage without a display; the headless mode when
// any of its options is given; the window otherwise.
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <sstream>

#include "base/standard_output.h"
#include "headless/headless.h"
#include "platform/application_identity.h"
#include "platform/config_paths.h"
#include "platform/language_setup.h"
#include "shell/start_up.h"

namespace {

// The choice of Opções > Idioma, handed on to the converter the calculator starts.
numora::LanguageChoice LanguageChoice() {
  const numora::LanguageChoice choice = numora::platform::ReadLanguageChoice(
      numora::platform::ConfigFilePath(QStringLiteral("NUMORA.INI")));
  ::setenv(numora::platform::kLanguageVariable, numora::LanguageChoiceText(choice).c_str(), 1);
  return choice;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  numora::CommandLine commandLine = numora::ReadCommandLine(args);
  // Every answer on the command line (help, usage, headless run) speaks the chosen language;
  // read again, the mistake of a wrong command line does too.
  if (commandLine.mode != numora::StartMode::Window) {
    numora::platform::StartLanguage(LanguageChoice(), nullptr);
    commandLine = numora::ReadCommandLine(args);
  }
  switch (commandLine.mode) {
    case numora::StartMode::Help:
      return numora::WriteStandardOutput("numora", numora::HelpText(), 0);
    case numora::StartMode::Version:
      return numora::WriteStandardOutput("numora", numora::VersionText(), 0);
    case numora::StartMode::UsageError:
      numora::StandardStreams().Err() << "numora: " << commandLine.error << "\n"
                                      << numora::UsageText();
      return 2;
    case numora::StartMode::Headless: {
      // Written once the run has ended, so that a failed write is known with its reason.
      std::ostringstream out;
      numora::StandardStreams standard;
      const int status =
          numora::RunHeadless(args, standard.In(), out, standard.Err(), STDIN_FILENO);
      return numora::WriteStandardOutput("numora", out.str(), status);
    }
    case numora::StartMode::Window:
      break;
  }
  QApplication app(argc, argv);
  numora::platform::ApplyApplicationIdentity(app, "Numora");
  numora::platform::StartLanguage(LanguageChoice(), &app);
  // The engine writes and reads numbers in the C conventions; Qt set the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  return numora::RunCalculator(app);
}
