// Desfazer and Refazer from the keyboard and the Editar menu on a real X server: a CLEAR REG
// and a Paste go back and forth, the items are greyed when there is nothing to do, and the
// tape has a line for each undo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/calculator_face.h"
#include "shell/main_window.h"
#include "windows/data_windows.h"
#include "windows/tape_window.h"

namespace numora {
namespace {

// Drives a shown main window and compares the engine's registers before and after each undo and
// redo. Calculator keys go straight to the window as commands, the undo shortcuts are sent as key
// events, and menu items are looked up by command number and triggered. On a platform other than
// xcb, SetUp skips the test before the window is shown.
class X11Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) window.OnCommand(code, CommandOrigin::Accelerator);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window, key, modifiers);
    QApplication::processEvents();
  }
  // The item as its menu shows it when opened.
  QAction* Item(int command) {
    for (QAction* popup : window.menuBar()->actions())
      for (QAction* item : popup->menu()->actions())
        if (item->data().toInt() == command) {
          // Sent by hand, so that whatever the menu updates on opening is up to date without a
          // popup on the screen.
          emit popup->menu()->aboutToShow();
          return item;
        }
    ADD_FAILURE() << "no item " << command;
    return nullptr;
  }

  Engine engine;
  MainWindow window{engine};
};

TEST_F(X11Undo, ClearRegistersComesBackWithCtrlZAndGoesAgainWithCtrlShiftZ) {
  EXPECT_FALSE(Item(kCmdUndo)->isEnabled());
  EXPECT_FALSE(Item(kCmdRedo)->isEnabled());
  // Stores 1 in register 1, 2 in register 2 and 3 under ".9", which is register 19, then 4 in n
  // and 5 in PV.
  Keys({kKey1, kKeySto, kKey1, kKey2, kKeySto, kKey2, kKey3, kKeySto, kKeyPoint, kKey9, kKey4,
        kKeyN, kKey5, kKeyPV});
  Keys({kKeyF, kKeyClx});  // CLEAR REG
  for (Real r : engine.machine.reg) ASSERT_EQ(r, 0);
  ASSERT_EQ(engine.machine.finN, 0);

  // A single undo has to bring back the storage registers and the financial ones together.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(engine.machine.reg[1], 1);
  EXPECT_EQ(engine.machine.reg[2], 2);
  EXPECT_EQ(engine.machine.reg[19], 3);
  EXPECT_EQ(engine.machine.finN, 4);
  EXPECT_EQ(engine.machine.finPV, 5);
  EXPECT_TRUE(Item(kCmdRedo)->isEnabled());

  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  for (Real r : engine.machine.reg) EXPECT_EQ(r, 0);
  EXPECT_EQ(engine.machine.finPV, 0);
  EXPECT_FALSE(Item(kCmdRedo)->isEnabled());

  Press(Qt::Key_Z, Qt::ControlModifier);
  // After the undo above register 1 holds 1 again, so the 0 below shows that this key redid the
  // clearing.
  Press(Qt::Key_Y, Qt::ControlModifier);  // Refazer's other key
  EXPECT_EQ(engine.machine.reg[1], 0);
}

TEST_F(X11Undo, PasteUndoneBringsBackXAndTheStack) {
  // Leaves 9 in X, 8 in Y and 7 in Z. The paste lifts the stack, which moves the 7 on to T.
  Keys({kKey7, kKeyEnter, kKey8, kKeyEnter, kKey9});
  QApplication::clipboard()->setText("1234.5");
  Item(kCmdPaste)->trigger();
  ASSERT_EQ(engine.machine.x, 1234.5L);
  Item(kCmdUndo)->trigger();
  EXPECT_EQ(engine.machine.x, 9);
  EXPECT_EQ(engine.machine.y, 8);
  EXPECT_EQ(engine.machine.z, 7);
  // The display returns to the 9 as it was typed, not to a formatted 9.00.
  EXPECT_EQ(window.Face().Display().Text(), std::string(" 9."));
  Item(kCmdRedo)->trigger();
  EXPECT_EQ(engine.machine.x, 1234.5L);
  EXPECT_EQ(engine.machine.t, 7);
}

TEST_F(X11Undo, TheTapeShowsAnUndoOnALineOfItsOwn) {
  window.OnCommand(kCmdTape, CommandOrigin::Menu);
  auto* tape = window.findChild<TapeWindow*>("TAPE");
  ASSERT_NE(tape, nullptr);
  Keys({kKey2, kKeyEnter, kKey3, kKeyMultiply});
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_Y, Qt::ControlModifier);
  // The tape refreshes its text later than the keys, so the lines are read once no refresh is
  // pending.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !tape->RefreshPending(); }, 2000));
  // 2 times 3 gives 6.00; the undo line is followed by the X it brings back, 3.00, and the redo
  // line by 6.00.
  EXPECT_EQ(tape->findChild<QPlainTextEdit*>("tapeLines")->toPlainText(),
            "2 ENTER\n3 ×\n= 6.00\nDesfazer\n= 3.00\nRefazer\n= 6.00");
}

}  // namespace
}  // namespace numora
