// Desfazer and Refazer: what one step is, and that a walk back and forth through many steps
// brings back every machine bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/key_codes.h"
#include "engine/undo_history.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

MachineSnapshot Snapshot(const Calculator& c) {
  MachineSnapshot s;
  TakeSnapshot(c.engine, s);
  return s;
}

// Every key of the pad but R/S (a random program may loop for ever) and Off, and the
// backspace command.
std::vector<int> RandomKeys(size_t count, unsigned seed) {
  std::vector<int> pool;
  for (int code = kKeyN; code <= kKeySigmaPlus; ++code)
    if (code != kKeyRunStop && code != kKeyOff && code != 46) pool.push_back(code);
  pool.push_back(kCmdBackspace);
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  std::vector<int> keys;
  for (size_t k = 0; k < count; ++k) keys.push_back(pool[pick(random)]);
  return keys;
}

void PressCode(Calculator& c, int code) {
  if (code == kCmdBackspace) {
    c.engine.state.keyAtHand.keySource = kSourceKeyboard;
    BackspaceKey(c.engine);
  } else {
    c.Press(code);
  }
}

TEST(Undo, WalksBackAndForthThroughRandomKeysBitForBit) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Calculator c;
    c.engine.state.keyAtHand.keySource = kSourceKeyboard;  // as every key of the walk finds it
    // The machine at each depth of the history: the last one seen before the next step.
    std::vector<MachineSnapshot> atDepth{Snapshot(c)};
    for (int code : RandomKeys(500, seed)) {
      PressCode(c, code);
      const int depth = c.engine.undo.UndoDepth();
      ASSERT_LE(depth, static_cast<int>(atDepth.size()));
      atDepth.resize(static_cast<size_t>(depth) + 1);
      atDepth.back() = Snapshot(c);
    }
    const int steps = c.engine.undo.UndoDepth();
    ASSERT_GT(steps, 100);
    for (int depth = steps - 1; depth >= 0; --depth) {
      ASSERT_TRUE(UndoLastStep(c.engine));
      ASSERT_TRUE(SameSnapshot(Snapshot(c), atDepth[static_cast<size_t>(depth)])) << depth;
    }
    EXPECT_FALSE(c.engine.undo.CanUndo());
    EXPECT_FALSE(UndoLastStep(c.engine));
    for (int depth = 1; depth <= steps; ++depth) {
      ASSERT_TRUE(RedoStep(c.engine));
      ASSERT_TRUE(SameSnapshot(Snapshot(c), atDepth[static_cast<size_t>(depth)])) << depth;
    }
    EXPECT_FALSE(c.engine.undo.CanRedo());
  }
}

TEST(Undo, PrefixSequenceIsOneStepAndRedoFollowsIt) {
  Calculator c;
  c.Keys("7 STO 3 12 ENTER 5 STO + 3");
  EXPECT_EQ(c.engine.machine.reg[3], 12);
  ASSERT_TRUE(UndoLastStep(c.engine));  // STO + 3 at once
  EXPECT_EQ(c.engine.machine.reg[3], 7);
  EXPECT_EQ(c.engine.state.entryState, kDigitEntry);
  EXPECT_EQ(c.Text(), " 5.");
  ASSERT_TRUE(UndoLastStep(c.engine));  // the digit 5
  EXPECT_EQ(c.X(), 12);
  ASSERT_TRUE(RedoStep(c.engine));
  ASSERT_TRUE(RedoStep(c.engine));
  EXPECT_EQ(c.engine.machine.reg[3], 12);
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
}

TEST(Undo, ClearRegistersComesBackAndGoesAgain) {
  Calculator c;
  c.Keys("1 STO 1 2 STO 2 3 STO . 9 f CLx");
  EXPECT_EQ(c.engine.machine.reg[1], 0);
  ASSERT_TRUE(UndoLastStep(c.engine));
  EXPECT_EQ(c.engine.machine.reg[1], 1);
  EXPECT_EQ(c.engine.machine.reg[2], 2);
  EXPECT_EQ(c.engine.machine.reg[19], 3);
  ASSERT_TRUE(RedoStep(c.engine));
  EXPECT_EQ(c.engine.machine.reg[19], 0);
}

TEST(Undo, NewChangeAfterUndoDropsTheRedoSteps) {
  Calculator c;
  c.Keys("1 ENTER 2 +");
  ASSERT_TRUE(UndoLastStep(c.engine));
  EXPECT_TRUE(c.engine.undo.CanRedo());
  c.Keys("5");
  EXPECT_FALSE(c.engine.undo.CanRedo());
  EXPECT_FALSE(RedoStep(c.engine));
}

TEST(Undo, KeysThatChangeNothingAreNoSteps) {
  Calculator c;
  c.Keys("5 ENTER CLx");
  const int depth = c.engine.undo.UndoDepth();
  c.Keys("CLx");  // X is zero already
  EXPECT_EQ(c.engine.undo.UndoDepth(), depth);
  ASSERT_TRUE(UndoLastStep(c.engine));
  EXPECT_EQ(c.X(), 5);
}

TEST(Undo, ProgramKeysAndAWholeRunAreSteps) {
  Calculator c;
  c.Keys("f R/S 2 * g R/S 1 + R/S f R/S");
  const MachineState program = c.engine.machine;
  c.Keys("f R/S 9 f R/S");  // a step keyed in program mode, undone on its own
  ASSERT_NE(std::memcmp(program.prog, c.engine.machine.prog, sizeof program.prog), 0);
  ASSERT_TRUE(UndoLastStep(c.engine));  // leaving program mode
  ASSERT_TRUE(UndoLastStep(c.engine));  // the key 9 recorded
  EXPECT_EQ(std::memcmp(program.prog, c.engine.machine.prog, sizeof program.prog), 0);
  ASSERT_TRUE(UndoLastStep(c.engine));  // into program mode
  EXPECT_NE(c.engine.state.entryState, kProgramMode);

  c.Keys("5 ENTER g RDN 0 0 R/S");  // 2 × 5 + 1, with a pause inside
  EXPECT_EQ(c.X(), 11);
  ASSERT_TRUE(UndoLastStep(c.engine));  // the whole run
  EXPECT_EQ(c.X(), 5);
  EXPECT_EQ(c.engine.machine.pc, 0);
}

TEST(Undo, UndoStopsARunningProgramFirst) {
  Calculator c;
  c.Keys("f R/S 1 + f R/S 1");
  c.engine.state.keyAtHand.keySource = kSourceKeyboard;
  DispatchKey(c.engine, kKeyRunStop);  // started, not run
  ASSERT_EQ(c.engine.state.runState, kRunning);
  ASSERT_TRUE(UndoLastStep(c.engine));
  EXPECT_NE(c.engine.state.runState, kRunning);
  EXPECT_EQ(c.X(), 1);
}

TEST(Undo, ChangeOutsideTheKeysIsAStepWithUndoStep) {
  Calculator c;
  c.Keys("4 ENTER");
  {
    UndoStep step(c.engine);
    c.engine.machine.y = c.engine.machine.x;  // a paste: the stack lifts, X is replaced
    c.engine.machine.x = 99;
  }
  {
    UndoStep nothing(c.engine);  // a dialog left with Cancel
  }
  ASSERT_TRUE(UndoLastStep(c.engine));
  EXPECT_EQ(c.X(), 4);
  EXPECT_EQ(c.engine.machine.y, 4);
  ASSERT_TRUE(RedoStep(c.engine));
  EXPECT_EQ(c.X(), 99);
}

TEST(Undo, KeepsTheNewestLevelsWhenFull) {
  Calculator c;
  for (int k = 0; k < kUndoLevels + 50; ++k) c.Keys("1 +");
  EXPECT_EQ(c.engine.undo.UndoDepth(), kUndoLevels);
  int undone = 0;
  while (UndoLastStep(c.engine)) ++undone;
  EXPECT_EQ(undone, kUndoLevels);
  EXPECT_EQ(c.X(), 550);  // 2100 steps, the newest 1000 kept: back to after 550 additions
}

}  // namespace
}  // namespace numora
