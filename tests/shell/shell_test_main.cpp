// The window tests run on the offscreen platform (the X11 ones on the display they are given)
// inside one application object. A modal
// dialog that opens unexpectedly fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "tests/support/modal_dialogs.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef NUMORA_X11_TESTS
  // The X11 tests use the display they are given, and skip themselves without one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#else
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  numora::test::WatchForStrayModalDialogs();
  return RUN_ALL_TESTS();
}
