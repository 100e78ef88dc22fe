// The calculator program: help, version and usage without a display; the headless mode when
// any of its options is given; the window otherwise.
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <iostream>

#include "headless/headless.h"
#include "platform/application_identity.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const numora::CommandLine commandLine = numora::ReadCommandLine(args);
  switch (commandLine.mode) {
    case numora::StartMode::Help:
      std::cout << numora::HelpText();
      return 0;
    case numora::StartMode::Version:
      std::cout << numora::VersionText();
      return 0;
    case numora::StartMode::UsageError:
      std::cerr << "numora: " << commandLine.error << "\n" << numora::UsageText();
      return 2;
    case numora::StartMode::Headless:
      return numora::RunHeadless(args, std::cin, std::cout, std::cerr, STDIN_FILENO);
    case numora::StartMode::Window:
      break;
  }
  QApplication app(argc, argv);
  numora::platform::ApplyApplicationIdentity(app, "Numora");
  // The engine writes and reads numbers in the C conventions; Qt set the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  return numora::RunCalculator(app);
}
