// A calculator window on the offscreen platform whose face is a given client size.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/engine.h"
#include "shell/calculator_face.h"
#include "shell/key_button.h"
#include "shell/main_window.h"

namespace numora::test {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    SetClientSize(QSize(400, 300));
  }

  // Resizes the window so that its face (the client area below the menu) has this size.
  void SetClientSize(const QSize& client) {
    QApplication::processEvents();
    window.resize(window.size() + client - face().size());
    QApplication::processEvents();
    ASSERT_EQ(face().size(), client);
  }

  CalculatorFace& face() { return window.Face(); }
  KeyButton& key(int code) {
    KeyButton* button = face().Pad().FindKey(code);
    EXPECT_NE(button, nullptr) << code;
    return *button;
  }
  std::string DisplayText() { return face().Display().Text(); }

  Engine engine;
  MainWindow window{engine};
};

}  // namespace numora::test
