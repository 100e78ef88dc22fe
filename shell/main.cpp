// The calculator program: the headless mode when asked for, the window otherwise.
#include <QApplication>
#include <clocale>
#include <iostream>

#include "headless/headless.h"
#include "platform/application_identity.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  if (numora::WantsHeadless(argc, argv)) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return numora::RunHeadless(args, std::cin, std::cout, std::cerr);
  }
  QApplication app(argc, argv);
  numora::platform::ApplyApplicationIdentity(app, "Numora");
  // The engine writes and reads numbers in the C conventions; Qt set the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  return numora::RunCalculator(app);
}
