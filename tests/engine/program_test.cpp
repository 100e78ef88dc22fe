// Keystroke programs: recording and listing, editing, the full memory, running with its
// tests and jumps, stops by a key and by an error, single steps.
#include "engine/program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/key_codes.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

// Counts the allocations of this test program, so that a test can show that a running
// program allocates nothing per step.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// Plain malloc and free underneath: the pairing is ours, whatever the compiler sees once the
// operators are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
// The library's temporary buffers (std::stable_sort) take the nothrow form: it must come from
// the same malloc that the operators above free into.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace numora {
namespace {

using test::Calculator;

// Records the tokens as a program from step 01 and leaves program mode.
void Record(Calculator& c, const std::string& tokens) {
  c.Keys("f R/S");
  c.Keys(tokens);
  c.Keys("f R/S");
}

struct RecordCase {
  const char* name;
  const char* keys;
  uint32_t step;
  const char* line;
};

void PrintTo(const RecordCase& row, std::ostream* os) {
  *os << row.name;
}

class RecordingTest : public ::testing::TestWithParam<RecordCase> {};

// Each step kind is stored with its keys and listed in its own format.
TEST_P(RecordingTest, StoresAndShowsTheStep) {
  const RecordCase& row = GetParam();
  Calculator c;
  c.Keys("f R/S");
  c.Keys(row.keys);
  EXPECT_EQ(c.engine.machine.prog[1], row.step);
  EXPECT_EQ(c.engine.machine.prog[2], 0u);
  EXPECT_EQ(c.engine.machine.pc, 1);
  EXPECT_EQ(c.Text(), row.line);
  EXPECT_FALSE(c.display.ExponentVisible());
  EXPECT_EQ(c.engine.state.annunciators & (kAnnF | kAnnG), 0);
}

INSTANTIATE_TEST_SUITE_P(
    StepKinds, RecordingTest,
    ::testing::Values(
        RecordCase{"Plus", "+", 40, " 01 -            40"},
        RecordCase{"PlusAfterFDropsThePrefix", "f +", 40, " 01 -            40"},
        RecordCase{"DigitShownAsItsDigit", "5", 28, " 01 -            5"},
        RecordCase{"ChsAfterFDropsThePrefix", "f CHS", 16, " 01 -            16"},
        RecordCase{"RollDown", "RDN", 33, " 01 -            33"},
        RecordCase{"FixTwo", "f 2", 42 * 256 + 38, " 01 -     42   2"},
        RecordCase{"Begin", "g 7", 43 * 256 + 17, " 01 -     43   7"},
        RecordCase{"Pause", "g R/S", 43 * 256 + 31, " 01 -     43   31"},
        RecordCase{"TestXLessOrEqualY", "g x<>y", 43 * 256 + 34, " 01 -     43   34"},
        RecordCase{"ClearFinIsRecorded", "f x<>y", 42 * 256 + 34, " 01 -     42   34"},
        RecordCase{"ClearSigmaIsRecorded", "f SST", 42 * 256 + 32, " 01 -     42   32"},
        RecordCase{"LastX", "g ENTER", 43 * 256 + 36, " 01 -     43   36"},
        RecordCase{"StoreDigit", "STO 5", 44 * 256 + 28, " 01 -     44   5"},
        RecordCase{"RecallPv", "RCL PV", 45 * 256 + 13, " 01 -     45   13"},
        RecordCase{"StoreN", "STO n", 44 * 256 + 11, " 01 -     44   11"},
        RecordCase{"StorePlus", "STO + 5", 44 * 65536 + 40 * 256 + 28, " 01 - 44, 40    5"},
        RecordCase{"RecallPlus", "RCL + 0", 45 * 65536 + 40 * 256 + 47, " 01 - 45, 40    0"},
        RecordCase{"StoreSecondBank", "STO . 5", 44 * 65536 + 48 * 256 + 28, " 01 - 44, 48    5"},
        RecordCase{"RecallGN", "RCL g n", 45 * 65536 + 43 * 256 + 11, " 01 - 45, 43   11"},
        RecordCase{"Goto", "g RDN 0 7", 43 * 65536 + 33 * 256 + 7, " 01 - 43, 33   07"},
        RecordCase{"GotoSeventeenNotADigitKey", "g RDN 1 7", 43 * 65536 + 33 * 256 + 17,
                   " 01 - 43, 33   17"}),
    numora::test::CaseName());

TEST(ProgramModeTest, EntersAndLeavesWithTheAnnunciator) {
  Calculator c;
  c.Keys("12 f R/S");
  EXPECT_EQ(c.engine.state.entryState, kProgramMode);
  EXPECT_TRUE(c.display.Annunciators() & kAnnPrgm);
  EXPECT_EQ(c.Text(), " 00 -");
  c.Keys("1 +");
  c.Keys("f R/S");
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_FALSE(c.display.Annunciators() & kAnnPrgm);
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.Text(), " 12.00");
  EXPECT_EQ(c.X(), 12);  // the keys were recorded, not executed
}

TEST(ProgramModeTest, OffLeavesProgramModeAndAsksToClose) {
  Calculator c;
  c.Keys("f R/S 5 Off");
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_FALSE(c.display.Annunciators() & kAnnPrgm);
  EXPECT_EQ(c.shell.closeRequests, 1);
  EXPECT_EQ(c.engine.machine.prog[1], 28u);
}

TEST(ProgramModeTest, ClearRegIsNeitherStoredNorExecuted) {
  Calculator c;
  c.Keys("7 STO 1 f R/S 5");
  c.Keys("f CLx");
  EXPECT_EQ(c.engine.machine.pc, 1);
  EXPECT_EQ(c.engine.machine.prog[2], 0u);
  EXPECT_EQ(c.Text(), " 01 -            5");
  EXPECT_EQ(c.engine.machine.reg[1], 7);
}

// STO ÷ . 3 is four keys, more than a step holds: nothing of it is recorded.
TEST(ProgramModeTest, ARegisterSequenceTooLongForAStepIsRefused) {
  for (const char* keys : {"STO / . 3", "STO . + 3"}) {
    Calculator c;
    c.Keys("f R/S");
    c.Keys(keys);
    EXPECT_EQ(c.shell.beeps, std::vector<BeepKind>{BeepKind::Default}) << keys;
    EXPECT_EQ(c.engine.machine.prog[1], 39u) << keys;  // the 3 alone
    EXPECT_EQ(c.engine.machine.prog[2], 0u) << keys;
  }
}

TEST(ProgramModeTest, ClearPrgmEmptiesTheProgram) {
  Calculator c;
  Record(c, "1 2 3");
  c.Keys("f RDN");  // outside program mode: nothing
  EXPECT_EQ(c.engine.machine.prog[3], 39u);
  c.Keys("f R/S SST f RDN");
  EXPECT_EQ(c.Text(), " 00 -");
  EXPECT_EQ(c.engine.machine.pc, 0);
  for (uint32_t step : c.engine.machine.prog) EXPECT_EQ(step, 0u);
}

// A sequence left unfinished when program mode ended does not swallow the next key.
TEST(ProgramModeTest, EnteringStartsWithNoPendingSequence) {
  Calculator c;
  c.Keys("f R/S STO f R/S");
  c.Keys("f R/S 5");
  EXPECT_EQ(c.engine.machine.prog[1], 28u);
}

TEST(ListingTest, StepsForwardAndBackAcrossTheProgram) {
  Calculator c;
  Record(c, "1 STO + 5 g RDN 0 1");
  c.Keys("f R/S");
  const char* forward[] = {" 01 -            1", " 02 - 44, 40    5", " 03 - 43, 33   01", " 00 -"};
  for (const char* line : forward) {
    c.Keys("SST");
    EXPECT_EQ(c.Text(), line);
  }
  EXPECT_EQ(c.engine.machine.pc, 0);
  c.Keys("g SST");  // from 0 to the last step
  EXPECT_EQ(c.Text(), " 03 - 43, 33   01");
  c.Keys("g SST g SST g SST");
  EXPECT_EQ(c.Text(), " 00 -");
  EXPECT_EQ(c.engine.machine.pc, 0);
}

TEST(EditingTest, RecordingReplacesTheNextStepAndKeepsTheRest) {
  Calculator c;
  Record(c, "1 2 3 4 5 6 7");
  c.Keys("g RDN 0 5 f R/S");
  EXPECT_EQ(c.Text(), " 05 -            5");
  c.Keys("+");
  EXPECT_EQ(c.engine.machine.pc, 6);
  EXPECT_EQ(c.engine.machine.prog[5], 28u);
  EXPECT_EQ(c.engine.machine.prog[6], 40u);
  EXPECT_EQ(c.engine.machine.prog[7], 17u);
  EXPECT_EQ(c.engine.machine.prog[8], 0u);
}

TEST(EditingTest, GotoPointMovesWithinTheProgram) {
  Calculator c;
  Record(c, "1 2 3 4 5 6 7 8 9 0 1 2");
  c.Keys("f R/S g RDN . 5 0");
  EXPECT_EQ(c.engine.machine.pc, 12);
  EXPECT_EQ(c.Text(), " 12 -            2");
  c.Keys("g RDN . 0 3");
  EXPECT_EQ(c.engine.machine.pc, 3);
  EXPECT_EQ(c.Text(), " 03 -            3");
  EXPECT_EQ(c.engine.machine.prog[13], 0u);  // nothing was stored
}

TEST(FullMemoryTest, TheHundredthStepIsRefused) {
  Calculator c;
  c.Keys("f R/S");
  for (int k = 1; k <= 99; ++k) c.Keys("1");
  EXPECT_EQ(c.engine.machine.pc, 99);
  c.Keys("+");
  EXPECT_EQ(c.Text(), "ERROR: Muitos Grupos");
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  EXPECT_FALSE(c.display.Annunciators() & kAnnPrgm);
  EXPECT_EQ(c.engine.machine.pc, 0);
  for (int k = 1; k <= 99; ++k) ASSERT_EQ(c.engine.machine.prog[k], 37u) << k;
  c.Keys("5");  // clears the error only
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.X(), 0);
}

// The program  RCL 1, RCL 2, test, GTO 07, R/S, R/S, R/S: a true test takes the GTO and
// stops after step 07, a false one skips it and stops after step 05.
struct TestCase {
  const char* name;
  const char* test;
  Real r1;
  Real r2;
  bool taken;
};

void PrintTo(const TestCase& row, std::ostream* os) {
  *os << row.name;
}

class ProgramTestStepTest : public ::testing::TestWithParam<TestCase> {};

TEST_P(ProgramTestStepTest, SkipsTheNextStepWhenFalse) {
  const TestCase& row = GetParam();
  Calculator c;
  Record(c, std::string("RCL 1 RCL 2 ") + row.test + " g RDN 0 7 R/S R/S R/S");
  c.engine.machine.reg[1] = row.r1;
  c.engine.machine.reg[2] = row.r2;
  c.Keys("R/S");
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.engine.machine.pc, row.taken ? 8 : 6);
}

INSTANTIATE_TEST_SUITE_P(Tests, ProgramTestStepTest,
                         ::testing::Values(TestCase{"XLessThanY", "g x<>y", 2, 1, true},
                                           TestCase{"XEqualsY", "g x<>y", 2, 2, true},
                                           TestCase{"XGreaterThanY", "g x<>y", 2, 3, false},
                                           TestCase{"NegativesInOrder", "g x<>y", -1, -2, true},
                                           TestCase{"Zero", "g CLx", 0, 0, true},
                                           TestCase{"BelowTheThreshold", "g CLx", 0, 1E-100L, true},
                                           TestCase{"AboveTheThreshold", "g CLx", 0, 1E-98L, false},
                                           TestCase{"NegativeAboveTheThreshold", "g CLx", 0,
                                                    -1E-98L, false},
                                           TestCase{"One", "g CLx", 0, 1, false}),
                         numora::test::CaseName());

TEST(RunTest, AProgramRecordedOnTheCommandLineDoublesX) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status =
      RunHeadless({"--keys", "f R/S 2 * f R/S 21 R/S", "--print", "x"}, in, out, err);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out.str(), "42\n");
  EXPECT_EQ(err.str(), "");
}

TEST(RunTest, AnEmptyProgramStopsAtOnce) {
  Calculator c;
  c.Keys("3 R/S");
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.Text(), " 3.00");
}

TEST(RunTest, RunStopStepStopsAndRunStopContinuesAfterIt) {
  Calculator c;
  Record(c, "1 R/S 2 +");
  c.Keys("R/S");
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.engine.machine.pc, 3);
  EXPECT_EQ(c.X(), 1);
  EXPECT_EQ(c.Text(), " 1.00");
  c.Keys("R/S");  // lifts 1, then 2 + gives 3
  EXPECT_EQ(c.X(), 3);
  EXPECT_EQ(c.engine.machine.pc, 0);
}

// A counted loop: R0 counts down from 4, R1 counts the passes, GTO 00 ends it.
TEST(RunTest, LoopsWithGotoUntilGotoZero) {
  Calculator c;
  Record(c, "RCL 0 1 - STO 0 1 STO + 1 RCL 0 g CLx g RDN 0 0 g RDN 0 1");
  c.engine.machine.reg[0] = 4;
  c.Keys("R/S");
  EXPECT_EQ(c.engine.machine.reg[0], 0);
  EXPECT_EQ(c.engine.machine.reg[1], 4);
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.engine.state.runState, kStopped);
}

TEST(RunTest, ReplayedKeysActAsPressedOnes) {
  Calculator c;
  Record(c, "f 4 g 7 1 . 5 CHS");
  c.Keys("R/S");
  EXPECT_EQ(c.engine.state.modes.fixDigits, 4);
  EXPECT_EQ(c.engine.state.modes.beginMode, 1);
  EXPECT_EQ(c.X(), -1.5L);
  EXPECT_EQ(c.Text(), "-1.5000");
}

// However a run ends, the number its last steps keyed is finished: a CHS pressed afterwards
// changes the sign of that number, not the exponent of a number that is over.
TEST(RunTest, EveryEndFinishesTheNumberBeingKeyed) {
  for (const char* ending : {"", " R/S", " g RDN 0 0"}) {
    Calculator c;
    Record(c, std::string("1 EEX 5") + ending);
    c.Keys("R/S CHS");
    EXPECT_EQ(c.X(), -100000) << '"' << ending << '"';
    EXPECT_EQ(c.Text(), "-100,000.00") << '"' << ending << '"';
  }
}

// What the last key put on the display stays there when the run ends: a date is not
// replaced by X.
TEST(RunTest, TheDateAProgramShowsStaysShownWhenItEnds) {
  for (const char* ending : {"", " R/S", " g RDN 0 0"}) {
    Calculator c;
    Record(c, std::string("12.251998 ENTER 7 g CHS") + ending);
    c.Keys("R/S");
    EXPECT_EQ(c.engine.state.runState, kStopped) << '"' << ending << '"';
    EXPECT_EQ(c.Text(), "1/1/1999 Sexta-Feira") << '"' << ending << '"';
  }
}

// The function keys run inside a program exactly as from the keyboard.
TEST(FunctionKeysInARunTest, SolvesForThePayment) {
  Calculator c;
  Record(c, "360 n 0.5 i 100000 PV 0 FV PMT");
  c.Keys("R/S");
  // -PV i / (1 - (1 + i)^-n), worked out with 40 decimal digits
  EXPECT_NEAR(c.X(), -599.5505251527523945914612L, 1E-12L);
  EXPECT_EQ(c.engine.machine.finPMT, c.X());
  EXPECT_EQ(c.Text(), "-599.55");
  EXPECT_EQ(c.engine.machine.pc, 0);
}

TEST(FunctionKeysInARunTest, SumsStatisticsAndTakesTheMeans) {
  Calculator c;
  Record(c, "2 ENTER 1 S+ 4 ENTER 3 S+ g 0");
  c.Keys("R/S");
  const MachineState& m = c.engine.machine;
  // the points (x, y) = (1, 2) and (3, 4)
  const Real sums[] = {2, 4, 10, 6, 20, 14};  // n, Σx, Σx², Σy, Σy², Σxy
  for (int k = 0; k < 6; ++k) EXPECT_EQ(m.reg[k + 1], sums[k]) << "R" << k + 1;
  EXPECT_EQ(m.x, 2);  // x̄
  EXPECT_EQ(m.y, 3);  // ȳ
  EXPECT_EQ(c.Text(), " 2.00");
}

TEST(FunctionKeysInARunTest, CountsTheDaysBetweenTwoDates) {
  Calculator c;
  Record(c, "12.251998 ENTER 1.011999 g EEX");
  c.Keys("R/S");
  EXPECT_EQ(c.X(), 7);               // actual days from December 25th, 1998 to January 1st, 1999
  EXPECT_EQ(c.engine.machine.y, 6);  // 360 - 11 * 30 - 24 on the 30/360 basis
  EXPECT_EQ(c.Text(), " 7.00");
}

struct HandlerErrorCase {
  const char* name;
  const char* keys;
  const char* text;
};

void PrintTo(const HandlerErrorCase& row, std::ostream* os) {
  *os << row.name;
}

class HandlerErrorInRunTest : public ::testing::TestWithParam<HandlerErrorCase> {};

// A function key that reports its own error stops the run at that step, with pc 0: the
// steps after it do not run, and the next key only clears the error.
TEST_P(HandlerErrorInRunTest, StopsTheRunAtTheFailingStep) {
  const HandlerErrorCase& row = GetParam();
  Calculator c;
  Record(c, std::string(row.keys) + " 5 STO 3 g RDN 0 1");
  c.Keys("R/S");
  EXPECT_EQ(c.Text(), row.text);
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.engine.machine.reg[3], 0);
  c.Keys("9");
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.engine.machine.reg[3], 0);
  EXPECT_NE(c.X(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerErrorInRunTest,
    ::testing::Values(HandlerErrorCase{"BadDate", "45 ENTER 7 g CHS", "ERROR: Data errada"},
                      HandlerErrorCase{"RateThatCannotBeSolved", "10 n 100 PV 5 PMT 200 FV i",
                                       "ERROR: Impossível Calcular i"},
                      HandlerErrorCase{"FactorialOfAFraction", "2 . 5 g 3", "ERROR: N"}),
    numora::test::CaseName());

// Steps that recording never makes but a state file can hold move pc through the keys they
// replay: SST, BST, and GTO keyed as g R↓ and two digits. Such a step hands control back like
// a GTO does, so that a loop of them cannot keep the user's keys from ever being handled.
struct MovingStepCase {
  const char* name;
  std::vector<uint32_t> steps;
  int movingStep;
  int pcAfter;
};

void PrintTo(const MovingStepCase& row, std::ostream* os) {
  *os << row.name;
}

class MovingStepTest : public ::testing::TestWithParam<MovingStepCase> {};

TEST_P(MovingStepTest, YieldsLikeAGoto) {
  const MovingStepCase& row = GetParam();
  Calculator c;
  for (size_t k = 0; k < row.steps.size(); ++k) c.engine.machine.prog[k + 1] = row.steps[k];
  c.engine.state.runState = kRunning;
  for (int k = 1; k < row.movingStep; ++k) ASSERT_EQ(ExecuteStep(c.engine), StepOutcome::Continue);
  EXPECT_EQ(ExecuteStep(c.engine), StepOutcome::Yield);
  EXPECT_EQ(c.engine.machine.pc, row.pcAfter);
  EXPECT_EQ(c.engine.state.runState, kRunning);
}

INSTANTIATE_TEST_SUITE_P(
    StepsFromAFile, MovingStepTest,
    ::testing::Values(
        MovingStepCase{"BackStep", {MakeStep(0, kPrefixG, kKeySst)}, 1, 1},
        MovingStepCase{"StepThatStepsBackOntoItself", {MakeStep(kPrefixG, kKeySst, kKeySst)}, 1, 1},
        MovingStepCase{
            "GotoKeyedAsKeys", {MakeStep(0, kPrefixG, kKeyRollDown), kKey0, kKey1}, 3, 1}),
    numora::test::CaseName());

// SST replayed by a step executes no step of its own: the run goes on at pc, and a user's
// SST of a step holding SST runs that step once. Nesting steps would exhaust the stack.
TEST(SingleStepTest, AStepNeverExecutesAnotherStep) {
  Calculator c;
  c.engine.machine.prog[1] = MakeStep(0, 0, kKeySst);
  c.engine.machine.prog[2] = MakeStep(0, 0, kKeyAdd);
  c.engine.machine.x = 2;
  c.engine.machine.y = 3;
  c.engine.state.runState = kRunning;
  EXPECT_EQ(ExecuteStep(c.engine), StepOutcome::Continue);
  EXPECT_EQ(c.engine.machine.pc, 2);
  EXPECT_EQ(c.X(), 2);

  Calculator user;
  user.engine.machine.prog[1] = MakeStep(kPrefixG, kKeySst, kKeySst);
  user.Keys("SST");
  EXPECT_EQ(user.engine.machine.pc, 1);
  EXPECT_NE(user.engine.state.runState, kRunning);
}

// The steps a state file may hold are exactly those that program mode records: every
// sequence of up to three keys, and g GTO nn, recorded from step 01.
TEST(RecordableStepTest, AcceptsExactlyTheStepsThatRecordingMakes) {
  std::set<uint32_t> recorded;
  auto record = [&](const std::vector<int>& codes) {
    Calculator c;
    c.Keys("f R/S");
    for (int code : codes) c.Press(code);
    for (int k = 1; k <= 4; ++k)
      if (c.engine.machine.prog[k]) recorded.insert(c.engine.machine.prog[k]);
  };
  std::vector<int> keys;
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code)
    if (IsKeyCode(code)) keys.push_back(code);
  for (int a : keys) {
    record({a});
    for (int b : keys) {
      record({a, b});
      for (int d : keys) record({a, b, d});
    }
  }
  for (int nn = 0; nn <= 99; ++nn)
    record({kKeyG, kKeyRollDown, DigitKey(nn / 10), DigitKey(nn % 10)});

  for (uint32_t step = 1; step < (1u << 22); ++step)
    ASSERT_EQ(IsRecordableStep(step), recorded.count(step) == 1) << "step " << step;
  EXPECT_TRUE(IsRecordableStep(0));
  EXPECT_FALSE(IsRecordableStep(MakeStep(0, 0, 40) | 1u << 24));
}

// A shell whose pauses record what the display showed, and can press a user key meanwhile.
class PausingShell : public test::RecordingShell {
 public:
  PausingShell(Engine& engine, test::RecordingDisplay& display)
      : RecordingShell(engine), engine_(engine), display_(display) {}
  std::vector<std::string> shownDuringPause;
  int userKeyAtPause = 0;  // the pause (1-based) during which the user presses key 5
  void Pause(unsigned ms, bool handleEvents) override {
    RecordingShell::Pause(ms, handleEvents);
    shownDuringPause.push_back(display_.Text());
    EXPECT_EQ(display_.repaints, static_cast<int>(pauses.size()));
    if (static_cast<int>(pauses.size()) == userKeyAtPause) {
      engine_.state.keyAtHand.keySource = kSourceKeyboard;
      DispatchKey(engine_, kKey5);
    }
  }

 private:
  Engine& engine_;
  test::RecordingDisplay& display_;
};

struct PausingCalculator : Calculator {
  PausingShell pausing{engine, display};
  PausingCalculator() { engine.AttachShell(&pausing); }
};

TEST(PauseTest, ShowsXPausesASecondAndEndsTheNumber) {
  PausingCalculator c;
  Record(c, "7 g R/S 8 +");
  c.Keys("R/S");
  EXPECT_EQ(c.pausing.pauses, std::vector<unsigned>{1000});
  EXPECT_EQ(c.pausing.shownDuringPause, std::vector<std::string>{" 7.00"});
  EXPECT_EQ(c.X(), 15);  // 8 is a new number, not a digit of 7
  EXPECT_EQ(c.engine.machine.pc, 0);
}

TEST(PauseTest, UserKeyDuringARunStopsItAndDoesNothingElse) {
  PausingCalculator c;
  Record(c, "1 STO + 1 g R/S g RDN 0 1");
  c.pausing.userKeyAtPause = 3;
  c.Keys("R/S");
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.engine.machine.reg[1], 3);
  EXPECT_EQ(c.pausing.pauses.size(), 3u);
  EXPECT_EQ(c.X(), 1);  // the 5 was not keyed
  EXPECT_EQ(c.engine.machine.pc, 4);
  c.Keys("5");
  EXPECT_EQ(c.X(), 5);
}

TEST(PauseTest, KeyboardPauseShowsXFirst) {
  PausingCalculator c;
  c.Keys("4 2 g R/S 1");
  EXPECT_EQ(c.pausing.shownDuringPause, std::vector<std::string>{" 42.00"});
  EXPECT_EQ(c.X(), 1);
  EXPECT_EQ(c.engine.machine.y, 42);
}

TEST(ErrorInRunTest, StopsTheRunResetsPcAndSkipsTheRest) {
  Calculator c;
  Record(c, "1 ENTER 0 / 5 STO 3");
  c.Keys("R/S");
  EXPECT_EQ(c.Text(), "ERROR: Divisão por Zero");
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.X(), 0);
  EXPECT_EQ(c.engine.machine.reg[3], 0);
  c.Keys("9");  // only clears the error
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.X(), 0);
}

TEST(ErrorInRunTest, KeysAreDroppedWhileAnErrorShows) {
  Calculator c;
  c.engine.state.runState = kRunning;
  c.engine.state.entryState = kErrorShown;
  c.engine.machine.x = 2;
  ReplayKey(c.engine, kKey7);
  EXPECT_EQ(c.X(), 2);
  EXPECT_TRUE(c.shell.queued.empty());
}

TEST(SingleStepTest, QueuesTheStepsKeysAfterTheKey) {
  Calculator c;
  Record(c, "2 +");
  c.Keys("3");
  c.engine.state.keyAtHand.keySource = kSourceKeyboard;
  DispatchKey(c.engine, kKeySst);
  EXPECT_EQ(c.shell.queued, std::vector<int>{kKey2});
  EXPECT_EQ(c.engine.machine.pc, 2);
  EXPECT_EQ(c.Text(), " 3.00");  // the line is not shown
  c.shell.DrainQueue();
  c.Keys("SST");
  EXPECT_EQ(c.X(), 5);  // 3, then 2 as a new number, then +
  EXPECT_EQ(c.engine.state.runState, kRunInitial);
  c.Keys("SST");  // the end
  EXPECT_EQ(c.engine.machine.pc, 0);
}

TEST(SingleStepTest, BackStepMovesSilently) {
  Calculator c;
  Record(c, "1 2 3");
  c.Keys("g SST");
  EXPECT_EQ(c.engine.machine.pc, 3);
  c.Keys("g SST");
  EXPECT_EQ(c.engine.machine.pc, 2);
  EXPECT_EQ(c.Text(), " 0.00");
}

// A loop of ordinary steps runs in the engine alone: no step allocates.
TEST(SpeedTest, ARunningLoopAllocatesNothing) {
  Calculator c;
  Record(c, "1 - g CLx g RDN 0 6 g RDN 0 1");
  c.engine.machine.x = 2000;
  const long before = allocations.load();
  c.Press(kKeyRunStop);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(c.X(), 0);
  EXPECT_EQ(c.engine.state.runState, kStopped);
}

}  // namespace
}  // namespace numora
