// The viewers beside a calculator window on the offscreen platform: opened and closed from
// the Mostrar menu, refreshed after every key, and never keeping the keyboard.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <optional>
#include <vector>

#include "engine/key_codes.h"
#include "platform/dialog_template.h"
#include "resources/editor_dialogs.h"
#include "resources/viewer_dialogs.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/modal_dialogs.h"
#include "windows/data_windows.h"
#include "windows/stack_viewer.h"

namespace numora {
namespace {

class ViewerTest : public test::WindowTest {
 protected:
  QDialog* Viewer(const char* objectName) {
    return window.findChild<QDialog*>(objectName, Qt::FindDirectChildrenOnly);
  }
  std::string Value(QDialog* viewer, int id) {
    QApplication::processEvents();
    return platform::Control<QLabel>(*viewer, id)->text().toStdString();
  }
  // The check mark the Mostrar menu shows for the command.
  bool Checked(int command) {
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
      emit menu->aboutToShow();
      for (QAction* action : menu->actions()) {
        if (action->data().toInt() == command) return action->isChecked();
      }
    }
    ADD_FAILURE() << "no menu item " << command;
    return false;
  }
};

TEST_F(ViewerTest, StackViewerFollowsEveryKey) {
  window.OnCommand(kCmdStackViewer, CommandOrigin::Menu);
  QDialog* viewer = Viewer("STACKDLG");
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), "Pilha");
  EXPECT_TRUE(Checked(kCmdStackViewer));
  engine.machine.x = 123456789012.0L;
  window.OnCommand(kKeyEnter, CommandOrigin::Accelerator);
  // The lifted stack, and the wide value in scientific form.
  EXPECT_EQ(Value(viewer, 101), " 1.23 11 ");
  EXPECT_EQ(Value(viewer, 102), " 1.23 11 ");
  window.OnCommand(kCmdBackspace, CommandOrigin::Accelerator);  // CLx by the correction key
  EXPECT_EQ(Value(viewer, 101), " 0.00 ");
  EXPECT_EQ(platform::Control<QLabel>(*viewer, 201)->text(), "Último X ");
  // A change of the system's separators shows at once.
  engine.machine.lastX = 1234.5L;
  window.SetNumberLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  EXPECT_EQ(Value(viewer, 105), " 1.234,50 ");
  // The calculator keeps the keyboard.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST_F(ViewerTest, MenuAndOwnButtonCloseTheViewers) {
  for (int command : {kCmdStackViewer, kCmdFinRegViewer, kCmdStatViewer}) {
    window.OnCommand(command, CommandOrigin::Menu);
    EXPECT_TRUE(Checked(command)) << command;
  }
  QDialog* finReg = Viewer("FINREGDLG");
  ASSERT_NE(finReg, nullptr);
  EXPECT_EQ(Value(finReg, 106), "END ");
  QTest::mouseClick(platform::Control<QPushButton>(*finReg, resources::kViewerClose),
                    Qt::LeftButton);
  EXPECT_FALSE(Checked(kCmdFinRegViewer));  // at once, before the window is destroyed
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Viewer("FINREGDLG"), nullptr);
  // Chosen again, it opens anew.
  window.OnCommand(kCmdFinRegViewer, CommandOrigin::Menu);
  EXPECT_TRUE(Checked(kCmdFinRegViewer));
  // The menu item of an open viewer closes it.
  window.OnCommand(kCmdStatViewer, CommandOrigin::Menu);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Checked(kCmdStatViewer));
  // Closing the calculator closes the rest.
  QPointer<QDialog> stack = Viewer("STACKDLG");
  window.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(stack.isNull());
  EXPECT_EQ(Viewer("FINREGDLG"), nullptr);
}

TEST_F(ViewerTest, FinancialAndStatisticsViewersShowTheirRegisters) {
  engine.machine.finI = 0.005L;
  engine.machine.finPMT = -599.5505L;
  engine.state.modes.beginMode = 1;
  engine.machine.reg[2] = 15;
  window.OnCommand(kCmdFinRegViewer, CommandOrigin::Menu);
  window.OnCommand(kCmdStatViewer, CommandOrigin::Menu);
  QDialog* finReg = Viewer("FINREGDLG");
  QDialog* stat = Viewer("STATDLG");
  ASSERT_TRUE(finReg && stat);
  EXPECT_EQ(Value(finReg, 102), " 0.50 % ");
  EXPECT_EQ(Value(finReg, 104), "-599.55 ");
  EXPECT_EQ(Value(finReg, 106), "BEGIN ");
  EXPECT_EQ(Value(stat, 102), " 15.00  ");
  EXPECT_EQ(platform::Control<QLabel>(*stat, 203)->text(), " Σx²");
  // Both open below the calculator, the second beside the first.
  EXPECT_EQ(finReg->pos(),
            QPoint(window.frameGeometry().left(), window.frameGeometry().bottom() + 1));
  EXPECT_EQ(stat->pos(),
            QPoint(finReg->frameGeometry().right() + 1, window.frameGeometry().bottom() + 1));
}

// The viewers and the tape open where none covers the calculator or another one.
TEST_F(ViewerTest, OpenWindowsCoverNeitherTheCalculatorNorEachOther) {
  SetClientSize(QSize(300, 220));
  std::vector<QWidget*> windows{&window};
  for (int command : {kCmdStackViewer, kCmdStatViewer, kCmdFinRegViewer, kCmdTape}) {
    window.OnCommand(command, CommandOrigin::Menu);
    QApplication::processEvents();
  }
  for (const char* name : {"STACKDLG", "STATDLG", "FINREGDLG", "TAPE"}) {
    QWidget* opened = window.findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(opened, nullptr) << name;
    windows.push_back(opened);
  }
  for (size_t a = 0; a < windows.size(); ++a) {
    for (size_t b = a + 1; b < windows.size(); ++b) {
      EXPECT_FALSE(windows[a]->frameGeometry().intersects(windows[b]->frameGeometry()))
          << windows[a]->objectName().toStdString() << " / "
          << windows[b]->objectName().toStdString();
    }
  }
}

// Each value stands on its label's line, whatever the fonts of labels and values.
TEST_F(ViewerTest, ValuesStandOnTheirLabelsLines) {
  engine.machine.reg[1] = 1;
  const std::pair<int, const platform::DialogTemplate*> viewers[] = {
      {kCmdStackViewer, &resources::kStackDialog},
      {kCmdFinRegViewer, &resources::kFinRegDialog},
      {kCmdStatViewer, &resources::kStatDialog}};
  for (const auto& [command, dialogTemplate] : viewers) {
    window.OnCommand(command, CommandOrigin::Menu);
    QDialog* viewer = Viewer(dialogTemplate->objectName);
    ASSERT_NE(viewer, nullptr) << dialogTemplate->objectName;
    for (const platform::ControlTemplate& label : dialogTemplate->controls) {
      if (label.kind != platform::ControlKind::kLeftText) continue;
      for (const platform::ControlTemplate& value : dialogTemplate->controls) {
        if (value.kind != platform::ControlKind::kRightText || value.y != label.y) continue;
        const QRect l = platform::ControlById(*viewer, label.id)->geometry();
        const QRect v = platform::ControlById(*viewer, value.id)->geometry();
        EXPECT_EQ(l.center().y(), v.center().y()) << label.objectName << " / " << value.objectName;
        // A screen reader reads the value with its label's words.
        EXPECT_EQ(platform::ControlById(*viewer, value.id)->accessibleDescription(),
                  QString::fromUtf8(label.text).remove('=').trimmed());
      }
    }
  }
}

// The editors are modal: a running program stops first, and keys typed at the calculator
// meanwhile do not reach the engine.
TEST_F(ViewerTest, EditorsAreModalAndStopARunningProgram) {
  for (int command : {kCmdEditRegisters, kCmdEditCashFlows}) {
    engine.state.runState = kRunning;
    engine.machine.x = 7;
    QString opened;
    int16_t runStateInside = 0;
    std::optional<bool> helpOffered;
    const auto inside = [&](QWidget* modal) {
      opened = modal->objectName();
      runStateInside = engine.state.runState;
      // The cash-flow editor offers Help exactly when the help documents are there.
      if (auto* help = platform::Control<QPushButton>(*modal, resources::kHelpButton)) {
        helpOffered = help->isVisible();
      }
      QTest::keyClick(&face(), Qt::Key_5);
      QTest::keyClick(&window, Qt::Key_Plus);
      QTest::keyClick(modal, Qt::Key_Escape);
    };
    test::WithModal([&] { window.OnCommand(command, CommandOrigin::Menu); }, inside);
    EXPECT_EQ(opened, command == kCmdEditRegisters ? "EDITREG" : "EDITCF");
    EXPECT_EQ(runStateInside, kStopped);
    EXPECT_EQ(engine.machine.x, 7);
    if (command == kCmdEditCashFlows) {
      EXPECT_EQ(helpOffered, window.Help().Present());
    }
  }
}

}  // namespace
}  // namespace numora
