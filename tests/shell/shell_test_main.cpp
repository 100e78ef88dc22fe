// The window tests run on the offscreen platform inside one application object. A modal
// dialog that opens unexpectedly fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <clocale>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifndef NUMORA_X11_TESTS  // those run on the X server of the environment
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QTimer modalWatch;
  QObject::connect(&modalWatch, &QTimer::timeout, &app, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a modal dialog opened: " << modal->windowTitle().toStdString();
      modal->close();
    }
  });
  modalWatch.start(200);
  return RUN_ALL_TESTS();
}
