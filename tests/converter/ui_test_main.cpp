// The dialog tests run inside one application object, offscreen unless a display is given. A
// modal dialog that no test awaits fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "tests/support/modal_dialogs.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  numora::test::WatchForStrayModalDialogs();
  return RUN_ALL_TESTS();
}
