// The window tests run on the offscreen platform inside one application object. A modal
// dialog that opens unexpectedly fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "tests/support/modal_dialogs.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  numora::test::WatchForStrayModalDialogs();
  return RUN_ALL_TESTS();
}
