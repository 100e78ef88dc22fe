// Key sequences through the dispatcher: number entry, prefixes, the stack, registers, errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/checked_math.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/out_of_memory.h"
#include "engine/texts.h"
#include "tests/support/case_name.h"
#include "tests/test_support.h"

namespace numora {
namespace {

using test::Calculator;

// Presses keys on a complete calculator whose display and shell are test doubles, then looks at
// the display text, the machine's stack and registers, and the beeps, pauses and boxes the shell
// has noted. Simple sequences are rows of KeyCase, run by one parameterized test; behaviour that
// needs several looks at the state has a test of its own. Where a situation is hard to reach by
// keys, such as a running program, the tests set the engine's fields directly before the next key.
// The later tests replace the shell to play the system's number separators and the answer to a
// memory shortage.
std::string Exponent(const Calculator& c) {
  if (!c.display.ExponentVisible()) return "";
  char text[16];
  c.display.ExponentText(text, sizeof text);
  return text;
}

struct KeyCase {
  const char* name;
  const char* keys;
  const char* text;      // the display text
  const char* exponent;  // the exponent field as drawn, "" when hidden
  // Compared exactly, so fractions need the L suffix: a plain 1.23 would be rounded to double
  // first and could differ from the keyed number.
  Real x;
};

// Test names show the case name, not the bytes of the case.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class KeySequenceTest : public ::testing::TestWithParam<KeyCase> {};

// Each row starts from a new calculator, so no mode, register or pending prefix passes from one
// row to the next.
TEST_P(KeySequenceTest, ShowsTextAndLeavesX) {
  const KeyCase& k = GetParam();
  Calculator c;
  c.Keys(k.keys);
  EXPECT_EQ(c.Text(), k.text);
  EXPECT_EQ(Exponent(c), k.exponent);
  EXPECT_EQ(c.X(), k.x);
}

// The first place of the text and of the exponent is the sign, blank when positive. A number being
// keyed shows as typed, and a finished one with two decimals unless f and a digit change that. The
// mantissa takes twelve digits, and EEX without one supplies a 1, so EEX 5 is 100000.
INSTANTIATE_TEST_SUITE_P(
    Entry, KeySequenceTest,
    ::testing::Values(KeyCase{"DigitsShowAsTyped", "0 0 5", " 005.", "", 5},
                      KeyCase{"FractionShowsAsTyped", "1 . 5 0", " 1.50", "", 1.5L},
                      KeyCase{"GroupedWhileTyping", "1234567", " 1,234,567.", "", 1234567},
                      KeyCase{"EexFirstKey", "EEX", " 1.", " 000", 1},
                      KeyCase{"EexDigits", "EEX 5", " 1.", " 005", 1E5L},
                      KeyCase{"EexNegative", "EEX CHS 5", " 1.", "-005", 1E-5L},
                      KeyCase{"EexAfterMantissa", "2 . 5 EEX 3", " 2.5", " 003", 2500},
                      KeyCase{"ChsOfZeroDoesNothing", "0 CHS", " 0.", "", 0},
                      KeyCase{"ChsOfFraction", "0 . 5 CHS", "-0.5", "", -0.5L},
                      KeyCase{"ChsOfFinishedNumber", "3 ENTER CHS", "-3.00", "", -3},
                      KeyCase{"ThirteenthDigitRefused", "1234567890123", " 123,456,789,012.", "",
                              123456789012.0L},
                      KeyCase{"FixFinishesNumber", "1 2 f 4", " 12.0000", "", 12},
                      KeyCase{"SecondPointIgnored", "1 . 2 . 3", " 1.23", "", 1.23L},
                      KeyCase{"ScientificDisplay", "123.45 f .", " 1.23", " 002", 123.45L},
                      KeyCase{"ScientificOfOne", "1 f .", " 1.00", " 000", 1}),
    numora::test::CaseName());

// A number keyed beyond the range of reals stays infinite until X is shown (and clamped):
// arithmetic on it is no overflow, only an undefined result is an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Stack, KeySequenceTest,
    ::testing::Values(
        KeyCase{"Multiply", "3 ENTER 4 *", " 12.00", "", 12},
        KeyCase{"EnterTwiceSquares", "5 ENTER ENTER *", " 25.00", "", 25},
        KeyCase{"ProductIsPositiveZero", "0 CHS ENTER 5 *", " 0.00", "", 0},
        KeyCase{"Subtract", "10 ENTER 4 -", " 6.00", "", 6},
        KeyCase{"Divide", "1 ENTER 4 /", " 0.25", "", 0.25L},
        KeyCase{"NumberAfterOperationLifts", "2 ENTER 3 + 4 +", " 9.00", "", 9},
        KeyCase{"RollDown", "1 ENTER 2 ENTER 3 ENTER 4 RDN", " 3.00", "", 3},
        KeyCase{"Exchange", "1 ENTER 2 x<>y", " 1.00", "", 1},
        KeyCase{"ClxThenNumberReplaces", "7 ENTER 8 CLx 9 +", " 16.00", "", 16},
        KeyCase{"LastX", "3 ENTER 4 * g ENTER", " 4.00", "", 4},
        KeyCase{"DivisionByZero", "1 ENTER 0 /", "ERROR: Divisão por Zero", "", 0},
        KeyCase{"ZeroByZeroIsInvalid", "0 ENTER 0 /", "ERROR: Operação Inválida", "", 0},
        KeyCase{"OverflowClampsOnDisplay", "1 EEX 999 ENTER 10 *", " 9.999999999", " 999",
                9.999999999E+999L},
        KeyCase{"UnderflowClampsOnDisplay", "1 EEX 999 CHS ENTER 10 /", " 9.999999999", "-999",
                9.999999999E-999L},
        KeyCase{"ExponentOverflowOnEntryClamps", "1 EEX 9999 ENTER", " 9.999999999", " 999",
                9.999999999E+999L},
        KeyCase{"HugeProductClamps", "1 EEX 999 ENTER *", " 9.999999999", " 999",
                9.999999999E+999L},
        KeyCase{"InfiniteOperandIsNoOverflow", "1 EEX 9999 ENTER 1 +", " 9.999999999", " 999",
                9.999999999E+999L},
        KeyCase{"InfiniteRegisterIsNoOverflow", "1 EEX 9999 STO 1 2 STO + 1", " 2.00", "", 2},
        KeyCase{"InfiniteLessInfiniteIsInvalid", "1 EEX 9999 ENTER 1 EEX 9999 -",
                "ERROR: Operação Inválida", "", HUGE_VALL}),
    numora::test::CaseName());

TEST(DigitEntry, FixDigitsFinishesTheNumberAndTheNextNumberLifts) {
  Calculator c;
  // The f 2 ends the 12, so 34 starts a new number and lifts 12 into Y. Had the entry stayed open,
  // X would be 1234.
  c.Keys("12 f 2 34");
  EXPECT_EQ(c.X(), 34);
  EXPECT_EQ(c.engine.machine.y, 12);
  EXPECT_EQ(c.engine.state.modes.fixDigits, 2);
}

TEST(DigitEntry, RefusedDigitsBeepAndChangeNothing) {
  Calculator c;
  c.Keys("EEX 123");  // the leading 0 and three digits fill the exponent
  EXPECT_TRUE(c.shell.beeps.empty());
  c.Keys("4");
  // One beep in total: the three digits before were taken in silence, and the fourth was refused
  // without touching the text of the exponent.
  ASSERT_EQ(c.shell.beeps.size(), 1u);
  EXPECT_EQ(c.shell.beeps[0], BeepKind::Default);
  EXPECT_STREQ(c.engine.state.number.expText.c_str(), "0123");
}

TEST(DigitEntry, FinishedNumberLeavesNoExponentOrPointBehind) {
  Calculator c;
  // 5 + 100000 is 100005. While an exponent is being keyed CHS changes its sign, so an exponent
  // left over from 1 EEX 5 would keep CHS from negating the sum.
  c.Keys("5 ENTER 1 EEX 5 + CHS");
  EXPECT_EQ(c.X(), -100005);
  c.Keys("1 . 5 ENTER EEX");
  EXPECT_EQ(c.Text(), " 1.");  // no stale fraction from the previous number
  EXPECT_EQ(Exponent(c), " 000");

  Calculator stopped;  // a user key that stops a program ends the number it was keying
  stopped.Keys("1 EEX 5");
  stopped.engine.state.runState = kRunning;
  // ENTER is used up by stopping the program. CHS then has to negate the finished 100000; with the
  // entry still open it would turn the exponent and give 0.00001.
  stopped.Keys("ENTER CHS");
  EXPECT_EQ(stopped.X(), -1E5L);

  Calculator recalled;  // EEX while RCL waits for its register starts no number
  // RCL is still waiting after EEX, so the 1 names the register and brings back 5, which CHS makes
  // -5. Had EEX ended the recall, the 1 would have become a number.
  recalled.Keys("5 STO 1 RCL EEX 1 CHS");
  EXPECT_EQ(recalled.X(), -5);
}

TEST(Backspace, RemovesDigitsPointAndExponent) {
  Calculator c;
  c.Keys("1 . 5");
  // Removing the only decimal takes the point with it: 1.5 becomes 1, and the 2 keyed next makes
  // 12, not 1.2.
  BackspaceKey(c.engine);
  EXPECT_EQ(c.Text(), " 1.");
  EXPECT_EQ(c.X(), 1);
  EXPECT_EQ(c.engine.state.number.pointKeyed, 0);
  c.Keys("2");
  EXPECT_EQ(c.X(), 12);

  Calculator d;
  d.Keys("2 EEX 1 2");
  // 2E12 loses the last digit of its exponent and becomes 2E1, which is 20.
  BackspaceKey(d.engine);
  EXPECT_EQ(d.X(), 20);
  EXPECT_EQ(Exponent(d), " 001");
  BackspaceKey(d.engine);  // the last exponent digit takes the exponent away
  BackspaceKey(d.engine);  // the single digit is CLx
  EXPECT_EQ(d.X(), 0);
  // As after CLx, the lift is off, so the next number replaces the 0 instead of pushing it up the
  // stack.
  EXPECT_EQ(d.engine.state.liftEnabled, 0);
  EXPECT_EQ(d.engine.state.entryState, kIdle);
  EXPECT_FALSE(d.display.ExponentVisible());
}

TEST(Backspace, ClearsAnErrorAndStopsAProgram) {
  Calculator c;
  c.Keys("1 ENTER 0 /");
  BackspaceKey(c.engine);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  // The failed division left its operands alone, so the display returns to the divisor, the 0 in
  // X.
  EXPECT_EQ(c.Text(), " 0.00");
  // The state is set by hand because just the stopping matters here; no program is stored.
  c.engine.state.runState = kRunning;
  BackspaceKey(c.engine);
  EXPECT_EQ(c.engine.state.runState, kStopped);
}

TEST(Errors, NextKeyOnlyClearsTheErrorAndTheOneAfterActs) {
  Calculator c;
  c.Keys("1 ENTER 0 /");
  // Y still holds 1: a division that fails does not drop the stack.
  EXPECT_EQ(c.engine.machine.y, 1);
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  ASSERT_FALSE(c.shell.beeps.empty());
  // An error sounds the Information beep, unlike the Default one of a refused digit.
  EXPECT_EQ(c.shell.beeps.back(), BeepKind::Information);
  c.Keys("5");
  // The first 5 is spent on clearing the error, and X is still the divisor 0. The second one is
  // entered as a number.
  EXPECT_EQ(c.X(), 0);
  EXPECT_EQ(c.Text(), " 0.00");
  c.Keys("5");
  EXPECT_EQ(c.X(), 5);
}

TEST(Errors, AMathErrorStopsTheProgramAndResetsTheCounter) {
  Calculator c;
  c.engine.machine.pc = 7;
  c.engine.state.runState = kRunning;
  // The key must count as one replayed by the program. A key from the user would just stop the
  // program, and the division would never be tried.
  c.engine.state.keyAtHand.keySource = kSourceReplay;
  c.engine.machine.y = 1;
  c.engine.machine.x = 0;
  DispatchKey(c.engine, kKeyDivide);
  EXPECT_EQ(c.engine.state.runState, kStopped);
  // The counter goes back from 7 to 0, so the program does not stay at the step that failed.
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.Text(), "ERROR: Divisão por Zero");
}

TEST(Errors, TextsOfTheTable) {
  EXPECT_STREQ(ErrorText(kErrCannotSolveI), "Impossível Calcular i");
  EXPECT_STREQ(ErrorText(kMathUnderflow), "Underflow");
  EXPECT_STREQ(ErrorText(kFpeZeroDivide), "Divisão por Zero");
  EXPECT_STREQ(ErrorText(kFpeInvalid), "Operação Inválida");
  EXPECT_STREQ(ErrorText(999), "Erro Desconhecido");
  Calculator c;
  // ShowError puts "ERROR: " before a text it knows. A code without a text, like 9999 below, shows
  // the unknown-error text alone but still leaves the calculator in the error state.
  ShowError(c.engine, kMathUnderflow);
  EXPECT_EQ(c.Text(), "ERROR: Underflow");
  ShowError(c.engine, kErrTooManySteps);
  EXPECT_EQ(c.Text(), "ERROR: Muitos Grupos");
  ShowError(c.engine, 9999);
  EXPECT_EQ(c.Text(), "Erro Desconhecido");
  EXPECT_EQ(c.engine.state.entryState, kErrorShown);
  // The box gets the bare text without the "ERROR: " of the display.
  ErrorBox(c.engine, 132);
  ASSERT_EQ(c.shell.boxes.size(), 1u);
  EXPECT_EQ(c.shell.boxes[0], "Overflow");
}

TEST(Errors, CheckedOperationsRaiseTheirCodes) {
  // volatile makes the operations happen at run time; the compiler could otherwise work out the
  // results in advance. 1E4000 lies inside the range of an 80-bit long double, which ends near
  // 1E4932, and its square lies outside.
  volatile Real huge = 1E4000L;
  // Returns the code of the error thrown, or 0 when nothing was thrown, so an operation that
  // passes in silence fails the comparison.
  auto codeOf = [](auto operation) {
    try {
      operation();
    } catch (const MathError& error) {
      return error.code;
    }
    return 0;
  };
  EXPECT_EQ(codeOf([&] { CheckedMultiply(huge, huge); }), kFpeOverflow);
  EXPECT_EQ(codeOf([&] { CheckedDivide(huge, 0.0L); }), kFpeZeroDivide);
  // huge - huge is 0, and 0 by 0 is invalid rather than a division by zero.
  EXPECT_EQ(codeOf([&] { CheckedDivide(huge - huge, 0.0L); }), kFpeInvalid);
  // The plain products are already infinite. Infinity less infinity has no defined result, so the
  // code is the invalid one and not overflow.
  EXPECT_EQ(codeOf([&] { CheckedSubtract(huge * huge, huge * huge); }), kFpeInvalid);
  EXPECT_EQ(CheckedMultiply(-huge / huge, 0.0L), 0.0L);
  // -1 times 0 is a negative zero in floating point, and the comparison above cannot tell it from
  // 0; the sign bit can.
  EXPECT_FALSE(std::signbit(CheckedMultiply(-1.0L, 0.0L)));
}

TEST(Registers, StoreRecallAndBanks) {
  Calculator c;
  // The point selects the second bank, so . 9 is register 19. Before the recalls X is 0 and Y is
  // 7. The first recall replaces the 0 with 7, and the second lifts the stack, leaving 3, 7, 7.
  c.Keys("7 STO . 9 3 STO 9 CLx RCL . 9 RCL 9");
  EXPECT_EQ(c.engine.machine.reg[19], 7);
  EXPECT_EQ(c.engine.machine.reg[9], 3);
  EXPECT_EQ(c.X(), 3);
  EXPECT_EQ(c.engine.machine.y, 7);
  EXPECT_EQ(c.engine.machine.z, 7);  // CLx disabled the lift for the first recall only
}

TEST(Registers, RegisterArithmetic) {
  Calculator c;
  // Register 5 goes from 10 to 13 and then to 26. Register 13, never stored to, is 0 and stays 0
  // when divided by 8.
  c.Keys("10 STO 5 3 STO + 5 2 STO * 5 8 STO / . 3");
  EXPECT_EQ(c.engine.machine.reg[5], 26);
  EXPECT_EQ(c.engine.machine.reg[13], 0);
  c.Keys("6 STO - 5");
  EXPECT_EQ(c.engine.machine.reg[5], 20);
  // Register arithmetic changes the register alone: 26 - 6 is 20 there, while X keeps the 6.
  EXPECT_EQ(c.X(), 6);
}

TEST(Registers, FailedRegisterArithmeticLeavesTheRegister) {
  Calculator c;
  // The register is the dividend, so this is 4 / 0. The result is checked before it is stored, and
  // the 4 survives.
  c.Keys("4 STO 2 0 STO / 2");
  EXPECT_EQ(c.Text(), "ERROR: Divisão por Zero");
  EXPECT_EQ(c.engine.machine.reg[2], 4);
}

TEST(Registers, CancelledStoDropsItsOperator) {
  Calculator c;
  // CLx calls off the waiting STO together with its plus. If either survived, the 5 would be taken
  // as a register number, and register 5 would become 13 or 4.
  c.Keys("9 STO 5 4 STO + CLx 5");
  EXPECT_EQ(c.engine.machine.reg[5], 9);
  EXPECT_EQ(c.X(), 5);  // the 5 is a number again
}

TEST(Registers, RepeatedStoOrRclBeeps) {
  Calculator c;
  c.Keys("STO STO");
  EXPECT_EQ(c.shell.beeps.size(), 1u);
  // The count runs on from the STO pair, so just one beep is new: the first RCL replaces the
  // waiting STO in silence, and the second is refused.
  c.Keys("RCL RCL");
  EXPECT_EQ(c.shell.beeps.size(), 2u);
}

TEST(Registers, StoEexTogglesCompounding) {
  Calculator c;
  c.Keys("STO EEX");
  EXPECT_EQ(c.engine.state.modes.cFlag, 1);
  EXPECT_TRUE(c.display.Annunciators() & kAnnC);
  c.Keys("STO EEX");
  EXPECT_EQ(c.engine.state.modes.cFlag, 0);
  EXPECT_FALSE(c.display.Annunciators() & kAnnC);
}

TEST(Clearing, ClearRegistersKeepsTheProgram) {
  Calculator c;
  // These are set directly so that there is something to keep and something to clear: the program
  // step must survive, while the counter and nj go to 0.
  c.engine.machine.prog[1] = 40;
  c.engine.machine.pc = 3;
  c.engine.machine.nj[4] = 2;
  // The multiplication leaves 3 as LAST X. After the clearing, g ENTER recalls it, and a 3 in X
  // would show that it had been missed.
  c.Keys("5 STO 1 6 n 2 ENTER 3 * f CLx g ENTER");
  EXPECT_EQ(c.engine.machine.reg[1], 0);
  EXPECT_EQ(c.engine.machine.nj[4], 0);
  EXPECT_EQ(c.engine.machine.pc, 0);
  EXPECT_EQ(c.engine.machine.prog[1], 40u);
  EXPECT_EQ(c.X(), 0);  // LAST X was cleared too
}

TEST(Clearing, ClearSigmaClearsSumsAndStack) {
  Calculator c;
  // Each register starts with a value other than 0, so both the cleared and the kept ones can be
  // told apart: 0 keeps its 1, 1 to 6 become 0, and 7 keeps its 8.
  for (int i = 0; i < 20; ++i) c.engine.machine.reg[i] = i + 1;
  c.Keys("1 ENTER 2 f SST");
  EXPECT_EQ(c.engine.machine.reg[0], 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(c.engine.machine.reg[i], 0);
  EXPECT_EQ(c.engine.machine.reg[7], 8);
  EXPECT_EQ(c.engine.machine.y, 0);
  EXPECT_EQ(c.engine.state.liftEnabled, 0);
}

TEST(Prefixes, ToggleAndReplace) {
  Calculator c;
  c.Keys("f");
  // The mask looks at the two prefix signs alone; a new prefix has to put out the other one.
  EXPECT_EQ(c.display.Annunciators() & (kAnnF | kAnnG), kAnnF);
  c.Keys("g");
  EXPECT_EQ(c.display.Annunciators() & (kAnnF | kAnnG), kAnnG);
  EXPECT_EQ(ReadAnnunciators(c.engine), 0);  // never the prefixes
  c.Keys("g");
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
  // The g replaces the f before it, so the 7 acts as g 7 and turns on begin mode.
  c.Keys("f g 7");
  EXPECT_EQ(c.engine.state.modes.beginMode, 1);
  EXPECT_EQ(ReadAnnunciators(c.engine), kAnnBegin);
  c.Keys("g 4");
  EXPECT_EQ(c.engine.state.modes.dateMode, 0);
  // The opposite keys undo both modes. Annunciators mark begin mode and day-first dates, so none
  // is lit afterwards even though dateMode is 1.
  c.Keys("g 5 g 8");
  EXPECT_EQ(c.engine.state.modes.dateMode, 1);
  EXPECT_EQ(c.engine.state.modes.beginMode, 0);
  EXPECT_EQ(c.display.Annunciators(), 0);
}

TEST(Prefixes, PrefixKeyShowsTheMantissaForASecond) {
  Calculator c;
  c.Keys("12.345 CHS f ENTER");
  ASSERT_EQ(c.shell.pauses.size(), 1u);
  // The shell notes the length in milliseconds. The one repaint counted below belongs to the
  // mantissa, which has to be drawn before the wait to be seen at all.
  EXPECT_EQ(c.shell.pauses[0], 1000u);
  EXPECT_EQ(c.display.repaints, 1);
  EXPECT_EQ(c.Text(), "-12.35");  // X again after the pause
}

TEST(Goto, TwoDigitsMoveTheCounterAndOtherKeysCancel) {
  Calculator c;
  c.Keys("g RDN 0 5");
  EXPECT_EQ(c.engine.machine.pc, 5);
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  // ENTER is no digit, so it ends the waiting GTO and is then carried out itself: 3 reaches Y and
  // the counter stays at 5.
  c.Keys("3 g RDN ENTER");
  EXPECT_EQ(c.engine.machine.y, 3);  // ENTER was performed
  EXPECT_EQ(c.engine.machine.pc, 5);
}

TEST(Dispatcher, UserKeyOnlyStopsARunningProgram) {
  Calculator c;
  c.Keys("4");
  c.engine.state.runState = kRunning;
  // This 7 stops the program and is not entered. The stop also ends the entry of the 4, so the
  // next 7 gives 7 and not 47.
  c.Keys("7");
  EXPECT_EQ(c.engine.state.runState, kStopped);
  EXPECT_EQ(c.X(), 4);
  EXPECT_EQ(c.shell.focusRequests, 1);
  c.Keys("7");
  EXPECT_EQ(c.X(), 7);
}

TEST(Dispatcher, FirstKeyReadsTheModesBackFromTheDisplay) {
  Calculator c;
  // At startup the display is the source of the modes: what it shows before the first key becomes
  // the engine's state with that key.
  c.display.SetAnnunciators(kAnnBegin | kAnnDmy);
  EXPECT_EQ(c.engine.state.entryState, kStartup);
  c.Keys("1");
  EXPECT_EQ(c.engine.state.annunciators, kAnnBegin | kAnnDmy);
}

TEST(Dispatcher, CodesOutsideThePadDoNothing) {
  // A new calculator for each code, with 5 in both X and Y, so a digit or an operation performed
  // by mistake would show. Backspace is among them because it works through BackspaceKey and not
  // through DispatchKey.
  for (int code : {0, 9, 46, 50, kCmdBackspace}) {
    Calculator c;
    c.Keys("5 ENTER");
    DispatchKey(c.engine, code);
    EXPECT_EQ(c.X(), 5) << code;
    EXPECT_EQ(c.engine.machine.y, 5) << code;
  }
}

TEST(Dispatcher, OffKeyAsksToClose) {
  Calculator c;
  c.Keys("Off");
  EXPECT_EQ(c.shell.closeRequests, 1);
}

TEST(Display, AnnunciatorsWaitForTheDisplay) {
  // Without a display the modes change at once, while the signs wait in pendingAnnunciators.
  // AttachDisplay hands them over and empties the field, so they are not applied twice.
  Engine e;
  SetAnnunciators(e, kAnnBegin | kAnnC);
  EXPECT_EQ(e.state.modes.beginMode, 1);
  EXPECT_EQ(e.state.modes.cFlag, 1);
  test::RecordingDisplay display;
  e.AttachDisplay(&display);
  EXPECT_EQ(display.Annunciators(), kAnnBegin | kAnnC);
  EXPECT_EQ(e.pendingAnnunciators, 0);
}

TEST(Display, LongTextsEmptyTheDisplay) {
  test::RecordingDisplay display;
  // 127 characters are the longest text that fits. One more empties the display instead of showing
  // a number cut short, which would read as a different value.
  display.SetText(std::string(127, 'x').c_str());
  EXPECT_EQ(std::string(display.Text()).size(), 127u);
  display.SetText(std::string(128, 'x').c_str());
  EXPECT_STREQ(display.Text(), "");
}

TEST(Display, SeparatorsChangeInPlace) {
  struct IntlShell : Shell {
    char IntlChar(IntlKey key, char current) override {
      return key == IntlKey::Thousand ? '.' : key == IntlKey::Decimal ? ',' : current;
    }
  } shell;
  // The shell is declared before the calculator and so is destroyed after it, and the engine never
  // holds a pointer to a shell that is gone.
  Calculator c;
  c.engine.AttachShell(&shell);
  c.Keys("1234.5 ENTER");
  EXPECT_EQ(c.Text(), " 1,234.50");
  // No key is pressed here: the text already on the display is rewritten, not just the numbers
  // that follow.
  ReadSeparators(c.engine);
  EXPECT_EQ(c.Text(), " 1.234,50");
  EXPECT_EQ(c.engine.state.separators.thousandsSep, '.');
  EXPECT_EQ(c.engine.state.separators.decimalSep, ',');
}

// What the system says, as the shell reads it: a separator it cannot give as one plain
// character (the no-break space of pt_PT and fr_FR, say) comes back as the current one.
// Whatever it says, the display never shows one character for both separators (10,000,00 or
// 10.000.00), nor a digit, a letter, the minus sign or a blank as one.
TEST(Display, TheTwoSeparatorsNeverBecomeOne) {
  // Stands for a separator the system cannot give; IntlChar below then answers with the current
  // one, as a real shell would.
  constexpr char kUnreadable = 0;
  const struct Case {
    char thousands, decimal;  // what the system says
    const char* shown;        // 1234.5 ENTER afterwards, and 10000 ENTER
    // When the two would be equal, the decimal sign wins and the thousands sign gives way. A lone
    // decimal comma meets the current thousands comma, which becomes a point: 1.234,50. A lone
    // thousands point meets the current decimal point, and the comma stays: 1,234.50.
    const char* tenThousand;
  } cases[] = {
      {'.', ',', " 1.234,50", " 10.000,00"},
      {kUnreadable, ',', " 1.234,50", " 10.000,00"},  // pt_PT: the decimal comma alone
      {'.', kUnreadable, " 1,234.50", " 10,000.00"},  // the thousands dot alone
      {',', ',', " 1.234,50", " 10.000,00"},
      {'.', '.', " 1,234.50", " 10,000.00"},
      {'\'', '.', " 1'234.50", " 10'000.00"},  // de_CH
      {'$', '#', " 1$234#50", " 10$000#00"},   // any sign of punctuation
      {'5', ',', " 1.234,50", " 10.000,00"},   // a digit is no separator
      {' ', '-', " 1,234.50", " 10,000.00"},   // nor a blank or the minus sign
  };
  for (const Case& k : cases) {
    struct IntlShell : Shell {
      char thousands, decimal;
      char IntlChar(IntlKey key, char current) override {
        const char said = key == IntlKey::Thousand ? thousands : decimal;
        return key == IntlKey::Currency || said == kUnreadable ? current : said;
      }
    } shell;
    shell.thousands = k.thousands;
    shell.decimal = k.decimal;
    Calculator c;
    c.engine.AttachShell(&shell);
    c.Keys("1234.5 ENTER");
    ReadSeparators(c.engine);
    const std::string label = std::string("system: ") + k.thousands + " " + k.decimal;
    EXPECT_EQ(c.Text(), k.shown) << label;  // the shown text rewritten in place
    // A number formatted after the change takes another path than the rewritten text, and both
    // have to use the same pair.
    c.Keys("10000 ENTER");
    EXPECT_EQ(c.Text(), k.tenThousand) << label;
    EXPECT_NE(c.engine.state.separators.thousandsSep, c.engine.state.separators.decimalSep);
  }
}

// Read again, the separators trade places in the shown text: 1.234,50 becomes 1,234.50.
TEST(Display, SeparatorsReadAgainTradePlaces) {
  struct IntlShell : Shell {
    bool english = false;
    char IntlChar(IntlKey key, char current) override {
      if (key == IntlKey::Currency) return current;
      // For English this gives a comma for thousands and a point for decimals; when english is
      // false the same comparison gives them the other way round.
      return (key == IntlKey::Thousand) == english ? ',' : '.';
    }
  } shell;
  Calculator c;
  c.engine.AttachShell(&shell);
  c.Keys("1234.5 ENTER");
  ReadSeparators(c.engine);
  EXPECT_EQ(c.Text(), " 1.234,50");
  shell.english = true;
  // The two signs have to be exchanged in one pass. Replacing points by commas and then commas by
  // points would turn 1.234,50 into 1.234.50.
  ReadSeparators(c.engine);
  EXPECT_EQ(c.Text(), " 1,234.50");
}

TEST(OutOfMemory, AsksTheUserAndRetriesTheAllocation) {
  struct CountingShell : Shell {
    int asked = 0;
    BoxAnswer AskAbortRetryIgnore(const char* text, const char* caption) override {
      EXPECT_STREQ(text, "Memory Exhausted!");
      EXPECT_STREQ(caption, "NUMORA");
      ++asked;
      // Retry lets the handler return, and operator new answers a returning handler by trying the
      // allocation again.
      return BoxAnswer::Retry;
    }
  } shell;
  InstallOutOfMemoryHandler(&shell);
  // The handler is fetched and called directly, so the test need not use up the memory to reach
  // it.
  std::new_handler handler = std::get_new_handler();
  ASSERT_NE(handler, nullptr);
  handler();  // what operator new does before it tries again
  EXPECT_EQ(shell.asked, 1);
  // The handler serves the whole process, and the shell is a local object. Removing it here keeps
  // a later shortage from reaching a shell that no longer exists.
  InstallOutOfMemoryHandler(nullptr);
  EXPECT_EQ(std::get_new_handler(), nullptr);
}

TEST(Texts, MissingAndZero) {
  // Zero, the number just below the first text and the one just past the last: each gives an empty
  // string, not a null pointer, so callers can use the result without a check.
  for (const int missing : {0, kTextSunday - 1, TextNumbers().back() + 1})
    EXPECT_STREQ(LoadText(missing), "") << missing;
  // KeyLabelText and GLegendText turn a key code into the number of a text, which LoadText then
  // looks up.
  EXPECT_STREQ(LoadText(KeyLabelText(kKeyPoint)), "•");
  EXPECT_STREQ(LoadText(GLegendText(kKeyI)), "12 ÷");
}

}  // namespace
}  // namespace numora
