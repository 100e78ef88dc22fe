// No text is cut off in the viewers and the editors, even with nine decimals and the widest
// values: every label and every resting field holds its whole text inside the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/shell/window_fixture.h"
#include "windows/cash_flow_editor.h"
#include "windows/data_windows.h"
#include "windows/register_editor.h"

namespace numora {
namespace {

void ExpectWholeTexts(const QDialog& dialog) {
  const std::string name = dialog.objectName().toStdString();
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    // A blank label has no text to cut off, so its size does not matter.
    if (label->text().trimmed().isEmpty()) continue;
    const std::string text = label->text().toStdString();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
        << name << ": " << text;
    EXPECT_TRUE(dialog.rect().contains(label->geometry())) << name << ": " << text;
  }
  for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    if (edit->hasFocus()) continue;                     // the one being edited may scroll
    const int room = edit->contentsRect().width() - 4;  // Qt's margin round the text
    EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(edit->text()))
        << name << ": " << edit->text().toStdString();
    EXPECT_TRUE(dialog.rect().contains(edit->geometry())) << name;
  }
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
    // The cash-flow editor is built here without a help function and hides its Help button, whose
    // place is then of no interest.
    if (button->isVisible()) {
      EXPECT_TRUE(dialog.rect().contains(button->geometry())) << name;
    }
  }
}

// Fills the engine with wide values before any viewer or editor opens, so the dialogs have them
// from the start.
class TextFit : public test::WindowTest {
 protected:
  void SetUp() override {
    test::WindowTest::SetUp();
    engine.state.fixDigits = 9;
    engine.machine.x = engine.machine.y = engine.machine.z = engine.machine.t =
        engine.machine.lastX = -888888888.888888888L;
    engine.machine.finPV = engine.machine.finPMT = engine.machine.finFV = -888888888.888888888L;
    // The rate is kept as a fraction and shown as a percentage: times 100 it becomes
    // -888,888,888.888888888, as wide as the other values.
    engine.machine.finI = -8888888.88888888888L;
    for (Real& r : engine.machine.reg) r = -888888888.888888888L;
    // One register gets a three-digit negative exponent, to try the scientific form as well. Such
    // a value is too small for a double and needs the long double literal.
    engine.machine.reg[3] = -8.88888888E-888L;
    // Twenty is the highest last group, so every row of the cash-flow editor is open.
    engine.machine.finN = 20;
  }
};

TEST_F(TextFit, ViewersHoldTheirWidestLines) {
  for (int command : {kCmdStackViewer, kCmdFinRegViewer, kCmdStatViewer}) {
    window.OnCommand(command, CommandOrigin::Menu);
  }
  QApplication::processEvents();
  for (const char* name : {"STACKDLG", "FINREGDLG", "STATDLG"}) {
    const QDialog* viewer = window.findChild<QDialog*>(name);
    ASSERT_NE(viewer, nullptr) << name;
    ExpectWholeTexts(*viewer);
  }
}

TEST_F(TextFit, EditorsHoldTheirWidestFields) {
  RegisterEditor registers(engine, &window);
  registers.show();
  ExpectWholeTexts(registers);
  CashFlowEditor flows(engine, &window);
  flows.show();
  // Fills the result labels, which the check passes over while they are blank. Called directly and
  // not through the button, so a MathError would reach the test and not a message box.
  flows.Calculate();
  ExpectWholeTexts(flows);
}

}  // namespace
}  // namespace numora
