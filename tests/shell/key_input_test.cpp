// Keys reach the dispatcher through one command path: from the keyboard map, from a click on
// a key, and from a running program, each with its key source.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

#include "engine/key_codes.h"
#include "engine/machine_state.h"
#include "shell/accelerators.h"
#include "tests/support/case_name.h"
#include "window_fixture.h"

namespace numora {
namespace {

// Sends typed keys, mouse clicks and replayed program keys to the window and checks which key
// codes come out, from which source, and what the engine and display become. The keyboard map is
// tested alone first, as a lookup from a key event to a command number. The remaining tests use a
// real window and its engine, and many record dispatched keys with a spy whose list is emptied at
// each reading, so every check covers only the keys since the one before. Several set the run
// state by hand to act as if a program were running.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  // The text the event carries. Ctrl+M and Return both carry "\r" but map to 4099 and 36, so the
  // text alone cannot decide the command.
  const char* text;
  int command;  // 0: the keyboard map has no entry
};

class KeyboardMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardMap, MatchesThePcKey) {
  const KeyCase& c = GetParam();
  // The event is only built and passed to the lookup, never sent, so neither a window nor the
  // focus plays a part.
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
  EXPECT_EQ(MatchAccelerator(event), c.command);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
// Tells the number pad from the main keys. Plus on the pad gives 40, but 49 when Ctrl is held as
// well.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMap,
    ::testing::Values(
        KeyCase{"Slash", Qt::Key_Slash, kNone, "/", kKeyDivide},
        KeyCase{"PadSlash", Qt::Key_Slash, kPad, "/", kKeyDivide},
        KeyCase{"N", Qt::Key_N, kNone, "n", kKeyN},
        KeyCase{"ShiftN", Qt::Key_N, kShift, "N", kKeyN},
        KeyCase{"CtrlN", Qt::Key_N, kCtrl, "\x0e", 0},
        KeyCase{"AltN", Qt::Key_N, Qt::AltModifier, "n", 0},
        KeyCase{"I", Qt::Key_I, kNone, "i", kKeyI}, KeyCase{"P", Qt::Key_P, kShift, "P", kKeyPV},
        KeyCase{"M", Qt::Key_M, kNone, "m", kKeyPMT}, KeyCase{"V", Qt::Key_V, kNone, "v", kKeyFV},
        KeyCase{"H", Qt::Key_H, kNone, "h", kKeyChs},
        KeyCase{"Seven", Qt::Key_7, kNone, "7", kKey7},
        KeyCase{"PadEight", Qt::Key_8, kPad, "8", kKey8},
        KeyCase{"Star", Qt::Key_Asterisk, kShift, "*", kKeyMultiply},
        KeyCase{"PadStar", Qt::Key_Asterisk, kPad, "*", kKeyMultiply},
        KeyCase{"Y", Qt::Key_Y, kNone, "y", kKeyPower},
        KeyCase{"X", Qt::Key_X, kShift, "X", kKeyReciprocal},
        KeyCase{"T", Qt::Key_T, kNone, "t", kKeyPercentTotal},
        KeyCase{"D", Qt::Key_D, kNone, "d", kKeyDeltaPercent},
        KeyCase{"Percent", Qt::Key_Percent, kShift, "%", kKeyPercent},
        KeyCase{"E", Qt::Key_E, kNone, "e", kKeyEex},
        KeyCase{"PadFour", Qt::Key_4, kPad, "4", kKey4},
        KeyCase{"Minus", Qt::Key_Minus, kNone, "-", kKeySubtract},
        KeyCase{"CtrlR", Qt::Key_R, kCtrl, "\x12", kKeyRunStop},
        KeyCase{"CtrlShiftR", Qt::Key_R, kCtrl | kShift, "\x12", kKeyRunStop},
        KeyCase{"CtrlS", Qt::Key_S, kCtrl, "\x13", kKeySst},
        KeyCase{"Down", Qt::Key_Down, kNone, "", kKeyRollDown},
        KeyCase{"ShiftW", Qt::Key_W, kShift, "W", kKeyRollDown},
        KeyCase{"W", Qt::Key_W, kNone, "w", 0},
        KeyCase{"Less", Qt::Key_Less, kShift, "<", kKeyExchange},
        KeyCase{"C", Qt::Key_C, kNone, "c", kKeyClx},
        KeyCase{"Delete", Qt::Key_Delete, kNone, "", kKeyClx},
        KeyCase{"Return", Qt::Key_Return, kNone, "\r", kKeyEnter},
        KeyCase{"PadEnter", Qt::Key_Enter, kPad, "\r", kKeyEnter},
        KeyCase{"One", Qt::Key_1, kNone, "1", kKey1},
        KeyCase{"PadThree", Qt::Key_3, kPad, "3", kKey3},
        KeyCase{"Plus", Qt::Key_Plus, kShift, "+", kKeyAdd},
        KeyCase{"PadPlus", Qt::Key_Plus, kPad, "+", kKeyAdd},
        KeyCase{"F", Qt::Key_F, kNone, "f", kKeyF}, KeyCase{"G", Qt::Key_G, kShift, "G", kKeyG},
        KeyCase{"S", Qt::Key_S, kNone, "s", kKeySto}, KeyCase{"R", Qt::Key_R, kNone, "r", kKeyRcl},
        KeyCase{"Zero", Qt::Key_0, kNone, "0", kKey0},
        KeyCase{"PadZero", Qt::Key_0, kPad, "0", kKey0},
        KeyCase{"Point", Qt::Key_Period, kNone, ".", kKeyPoint},
        KeyCase{"U", Qt::Key_U, kNone, "u", kKeySigmaPlus},
        KeyCase{"CtrlPadPlus", Qt::Key_Plus, kCtrl | kPad, "+", kKeySigmaPlus},
        KeyCase{"CtrlInsert", Qt::Key_Insert, kCtrl, "", kCmdCopy},
        KeyCase{"CtrlC", Qt::Key_C, kCtrl, "\x03", kCmdCopy},
        KeyCase{"ShiftInsert", Qt::Key_Insert, kShift, "", kCmdPaste},
        KeyCase{"CtrlV", Qt::Key_V, kCtrl, "\x16", kCmdPaste},
        KeyCase{"Backspace", Qt::Key_Backspace, kNone, "\b", kCmdBackspace},
        KeyCase{"Left", Qt::Key_Left, kNone, "", kCmdBackspace},
        KeyCase{"CtrlM", Qt::Key_M, kCtrl, "\r", kCmdMinimize},
        KeyCase{"Tab", Qt::Key_Tab, kNone, "\t", kCmdMinimize},
        // Every key combination that types the control characters 3, 22, 13 and 9.
        KeyCase{"CtrlShiftC", Qt::Key_C, kCtrl | kShift, "\x03", kCmdCopy},
        KeyCase{"CtrlShiftV", Qt::Key_V, kCtrl | kShift, "\x16", kCmdPaste},
        KeyCase{"CtrlShiftM", Qt::Key_M, kCtrl | kShift, "\r", kCmdMinimize},
        KeyCase{"ShiftTab", Qt::Key_Backtab, kShift, "\t", kCmdMinimize},
        KeyCase{"CtrlI", Qt::Key_I, kCtrl, "\t", kCmdMinimize},
        KeyCase{"CtrlShiftI", Qt::Key_I, kCtrl | kShift, "\t", kCmdMinimize},
        KeyCase{"CtrlReturn", Qt::Key_Return, kCtrl, "\n", 0},
        KeyCase{"Q", Qt::Key_Q, kNone, "q", 0}, KeyCase{"F5", Qt::Key_F5, kNone, "", 0},
        KeyCase{"CommaWhereThePointIsDecimal", Qt::Key_Comma, kNone, ",", 0}),
    numora::test::CaseName());

// Where the locale's decimal separator is ",", the "," key of the main keyboard and the
// numeric pad's decimal key (which types "," on a Brazilian keyboard) press the point key.
TEST(KeyboardMapComma, PressesThePointWhereTheCommaIsDecimal) {
  const QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, kNone, ",");
  const QKeyEvent padComma(QEvent::KeyPress, Qt::Key_Comma, kPad, ",");
  const QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, kNone, ".");
  const QKeyEvent ctrlComma(QEvent::KeyPress, Qt::Key_Comma, kCtrl, ",");
  EXPECT_EQ(MatchAccelerator(comma, ','), 48);
  EXPECT_EQ(MatchAccelerator(padComma, ','), 48);
  EXPECT_EQ(MatchAccelerator(point, ','), 48);
  EXPECT_EQ(MatchAccelerator(ctrlComma, ','), 0);
  EXPECT_EQ(MatchAccelerator(comma, '.'), 0);
}

// Records every key the window hands to the dispatcher.
class Dispatched {
 public:
  // Recording starts here, so it must be constructed before the keys that a test wants to see.
  explicit Dispatched(MainWindow& window) : spy_(&window, &MainWindow::keyDispatched) {}
  // (code, source) of each key since the last call.
  std::vector<std::pair<int, int>> Take() {
    std::vector<std::pair<int, int>> keys;
    for (const QList<QVariant>& call : spy_) keys.emplace_back(call[0].toInt(), call[1].toInt());
    // Without this the next call would return the old keys again.
    spy_.clear();
    return keys;
  }

 private:
  QSignalSpy spy_;
};

using Pair = std::pair<int, int>;
using CommandPath = test::WindowTest;

TEST_F(CommandPath, KeyboardMouseAndProgramReachTheDispatcherWithTheirSource) {
  Dispatched keys(window);
  QTest::keyClick(&window, Qt::Key_N);
  QTest::keyClick(&window, Qt::Key_N, Qt::ShiftModifier);
  QTest::mouseClick(&key(kKeyN), Qt::LeftButton);
  window.ReplayKey(kKeyN, true);
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKeyN, kSourceKeyboard},
                                            {kKeyN, kSourceKeyboard},
                                            {kKeyN, kSourceMouse},
                                            {kKeyN, kSourceReplay}}));
  EXPECT_EQ(engine.state.keyAtHand.keySource, kSourceReplay);
}

TEST_F(CommandPath, AltWithTheUnderlinedLetterPressesNoKey) {
  Dispatched keys(window);
  for (const Qt::Key letter : {Qt::Key_N, Qt::Key_P, Qt::Key_E, Qt::Key_S})
    QTest::keyClick(&window, letter, Qt::AltModifier);
  // A button's own shortcut would press it at once and click it after a short animation.
  for (KeyButton* button : face().Pad().Keys()) {
    EXPECT_TRUE(button->shortcut().isEmpty()) << button->Code();
    EXPECT_FALSE(button->isDown()) << button->Code();
  }
  EXPECT_TRUE(keys.Take().empty());
}

TEST_F(CommandPath, OpeningAMenuStopsARunningProgram) {
  engine.state.runState = kRunning;
  QMenu* file = window.menuBar()->actions().at(0)->menu();
  // popup returns while the menu is open, where exec would block until it closed, so the run state
  // can be checked at that moment.
  file->popup(window.mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(engine.state.runState, kStopped);
  file->hide();
}

TEST_F(CommandPath, TypedDigitsAndEnterWorkTheEngine) {
  QTest::keyClicks(&window, "12");
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(DisplayText(), " 12.00");
  QTest::keyClicks(&window, "345");
  QTest::keyClick(&window, Qt::Key_Backspace);  // the backspace command
  EXPECT_EQ(DisplayText(), " 34.");
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ShiftModifier, '+');
  // The backspace cut 345 to 34, and plus adds it to the 12 entered before: 12 + 34 = 46.
  EXPECT_EQ(DisplayText(), " 46.00");
}

TEST_F(CommandPath, OneClickIsOneCommand) {
  Dispatched keys(window);
  QTest::mousePress(&key(kKey7), Qt::LeftButton);
  EXPECT_TRUE(key(kKey7).isDown());
  EXPECT_TRUE(keys.Take().empty());  // nothing happens before the release
  QTest::mouseRelease(&key(kKey7), Qt::LeftButton);
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKey7, kSourceMouse}}));
  EXPECT_FALSE(key(kKey7).isDown());
  EXPECT_EQ(key(kKey7).cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CommandPath, KeyboardAndProgramKeysAreShownPressedThenReleased) {
  QSignalSpy looks(&key(kKeyF), &KeyButton::lookChanged);
  QTest::keyClick(&window, Qt::Key_F);
  window.ReplayKey(kKeyF, true);
  ASSERT_EQ(looks.count(), 4);
  EXPECT_TRUE(looks[0][0].toBool());
  EXPECT_FALSE(looks[1][0].toBool());
  EXPECT_TRUE(looks[2][0].toBool());
  EXPECT_FALSE(looks[3][0].toBool());
  EXPECT_EQ(engine.state.pending.prefix, kPrefixNone);  // f twice
}

// The pressed face of a typed key is a timer's: the key has acted when the event returns,
// it is still shown pressed then, and the raised face comes back by itself.
TEST_F(CommandPath, ATypedKeyActsAtOnceAndItsPressedFaceEndsByATimer) {
  QTest::keyClick(&window, Qt::Key_7);
  EXPECT_EQ(DisplayText(), " 7.");
  EXPECT_TRUE(key(kKey7).isDown());
  QTest::keyClick(&window, Qt::Key_8);  // the next key does not wait for the first face
  EXPECT_EQ(DisplayText(), " 78.");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !key(kKey7).isDown() && !key(kKey8).isDown(); }));
  // A mouse press takes a key over from its pressed face: the click is not lost.
  QTest::keyClick(&window, Qt::Key_9);
  QTest::mousePress(&key(kKey9), Qt::LeftButton);
  QTest::qWait(120);
  EXPECT_TRUE(key(kKey9).isDown());
  QTest::mouseRelease(&key(kKey9), Qt::LeftButton);
  EXPECT_EQ(DisplayText(), " 7,899.");
}

// A pause that handles no user input still lets the window's thread work: it does not
// sleep, and timers (the autosave, the socket's) run meanwhile.
TEST_F(CommandPath, APauseWithoutEventsStillRunsTheTimers) {
  int fired = 0;
  QTimer::singleShot(10, &window, [&fired] { ++fired; });
  window.Pause(100, false);
  EXPECT_EQ(fired, 1);
}

TEST_F(CommandPath, CodesWithoutAKeyAndUnknownCommandsBeep) {
  QSignalSpy beeps(&window, &MainWindow::beeped);
  Dispatched keys(window);
  window.OnCommand(46, CommandOrigin::Accelerator);       // the lower half of ENTER
  window.OnCommand(5555, CommandOrigin::Accelerator);     // no such command
  window.OnCommand(kKeyOff, CommandOrigin::Accelerator);  // Off has no PC key but is a key
  EXPECT_EQ(beeps.count(), 2);
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKeyOff, kSourceKeyboard}}));
}

// "Minimized" is what the window system shows: a minimize that no window manager carried out
// (the offscreen platform carries out none) leaves a window that takes keys.
TEST_F(CommandPath, AMinimizeNotCarriedOutLeavesTheWindowTakingKeys) {
  Dispatched keys(window);
  window.setWindowState(Qt::WindowMinimized);
  // Qt's own flag already says minimized here, so a window that relied on isMinimized alone would
  // drop the key below.
  ASSERT_TRUE(window.isMinimized());
  window.OnCommand(kKey5, CommandOrigin::Accelerator);
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKey5, kSourceKeyboard}}));
}

TEST_F(CommandPath, CommandsAreIgnoredWhileHiddenUnlessAProgramRuns) {
  Dispatched keys(window);
  window.hide();
  window.OnCommand(kKey5, CommandOrigin::Accelerator);
  window.OnCommand(kCmdBackspace, CommandOrigin::Accelerator);
  EXPECT_TRUE(keys.Take().empty());
  // The window is still hidden; with the run state set, the replayed key gets through.
  engine.state.runState = kRunning;
  window.ReplayKey(kKey5, true);
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKey5, kSourceReplay}}));
}

TEST_F(CommandPath, TypedCharactersThatAreNoKeysStopClearOrBeep) {
  QSignalSpy beeps(&window, &MainWindow::beeped);
  QTest::keyClick(&window, Qt::Key_Q);
  EXPECT_EQ(beeps.count(), 1);

  // While a program runs, the same unmapped key stops it.
  engine.state.runState = kRunning;
  QTest::keyClick(&window, Qt::Key_Q);
  EXPECT_EQ(engine.state.runState, kStopped);

  // 1, Enter, 0 and divide make a division by zero, which puts the engine in its error state. The
  // next unmapped key then clears the error and makes no sound.
  QTest::keyClick(&window, Qt::Key_1);
  QTest::keyClick(&window, Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_0);
  QTest::keyClick(&window, Qt::Key_Slash, Qt::NoModifier, '/');
  ASSERT_EQ(engine.state.entryState, kErrorShown);
  // Counted after the error came up, so a beep made by the error itself would not disturb the
  // comparison.
  const int beepsBefore = beeps.count();
  QTest::keyClick(&window, Qt::Key_Q);
  EXPECT_EQ(engine.state.entryState, kIdle);
  EXPECT_EQ(beeps.count(), beepsBefore);
}

TEST_F(CommandPath, ProgramKeysPostedOutsideARunComeAfterTheCurrentKey) {
  Dispatched keys(window);
  window.ReplayKey(kKey2, false);
  // The posted key must not cut into work in progress, so nothing is dispatched until events are
  // handled.
  EXPECT_TRUE(keys.Take().empty());
  QApplication::processEvents();
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKey2, kSourceReplay}}));
}

TEST_F(CommandPath, AProgramRunsWhenTheWindowIsIdle) {
  engine.state.runState = kRunning;
  window.ReplayKey(kKey3, true);  // a program key: the run goes on, at the next idle moment
  EXPECT_EQ(engine.state.runState, kRunning);
  // The run goes forward from the event loop, which qWaitFor keeps turning; without it the state
  // would stay at kRunning.
  EXPECT_TRUE(QTest::qWaitFor([this] { return engine.state.runState != kRunning; }, 2000));
}

TEST_F(CommandPath, APauseThatHandlesEventsRunsWaitingKeys) {
  Dispatched keys(window);
  window.ReplayKey(kKey4, false);
  window.Pause(30, true);
  EXPECT_EQ(keys.Take(), (std::vector<Pair>{{kKey4, kSourceReplay}}));
}

TEST_F(CommandPath, TheOffKeyClosesTheWindow) {
  QTest::mouseClick(&key(kKeyOff), Qt::LeftButton);
  // Waits because the window need not be gone by the time the click returns.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window.isVisible(); }, 2000));
}

TEST_F(CommandPath, TheMinimizeCommandMinimizes) {
  // Tab stands for command 4099 in the keyboard map, so this goes the whole way from key to window
  // state.
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([this] { return window.isMinimized(); }, 2000));
  // Has to undo the minimized state itself, since the check follows without handling events in
  // between.
  window.BringToFront();
  EXPECT_FALSE(window.isMinimized());
}

}  // namespace
}  // namespace numora
