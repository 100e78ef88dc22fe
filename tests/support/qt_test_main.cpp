// The window tests run inside one application object, made only once the tests are to run:
// listing them (ctest asks for the list) needs no display. The window tests run on the
// offscreen platform. The X11 tests (built with NUMORA_X11_TESTS) need a real X server: without
// a display they report themselves skipped (make test runs them under xvfb-run). A modal
// dialog that no test awaits fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdio>

#include "tests/support/modal_dialogs.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifdef NUMORA_X11_TESTS
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::printf("needs an X server (DISPLAY is not set; make test runs these under xvfb-run)\n");
    return numora::test::kSkippedStatus;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
#else
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  numora::test::WatchForStrayModalDialogs();
  return RUN_ALL_TESTS();
}
