// The paper tape's lines, from keys pressed through the dispatcher.
#include "windows/core/tape.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/entry.h"
#include "engine/key_codes.h"
#include "tests/test_support.h"
#include "windows/core/edited_values.h"

namespace numora {
namespace {

// Runs key sequences through a calculator whose engine reports to a tape, then compares the whole
// tape with the expected text. The tape is attached as the engine's key recorder when the
// calculator is made, so it sees the keys from the first one on. Most cases are rows of keys and
// lines for one shared test; those that need a backspace, other separators, a program or a
// listener work on the calculator directly. Clearing the tape after a program is entered keeps its
// keying out of the comparison.
struct TapeCalculator : test::Calculator {
  Tape tape;
  TapeCalculator() { engine.keyRecorder = &tape; }
  std::string Lines() const {
    std::string text = tape.Text();
    // Drops the line feed that ends the last line, so expected texts need none. The test for empty
    // comes first because pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
  }
};

struct TapeCase {
  const char* name;
  const char* keys;
  const char* lines;  // the tape, lines joined by line feeds
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const TapeCase& c, std::ostream* os) {
  *os << c.name;
}

class TapeLines : public ::testing::TestWithParam<TapeCase> {};

TEST_P(TapeLines, PrintsWhatTheKeysDid) {
  TapeCalculator c;
  c.Keys(GetParam().keys);
  EXPECT_EQ(c.Lines(), GetParam().lines);
}

// The engine's own conventions: ',' groups the thousands, '.' is the decimal point.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, TapeLines,
    ::testing::Values(
        TapeCase{"Add", "1234.50 ENTER 3 +", "1,234.50 ENTER\n3 +\n= 1,237.50"},
        TapeCase{"Subtract", "10 ENTER 4 -", "10 ENTER\n4 −\n= 6.00"},
        TapeCase{"Multiply", "1234.50 ENTER 3 *", "1,234.50 ENTER\n3 ×\n= 3,703.50"},
        TapeCase{"Divide", "1 ENTER 4 /", "1 ENTER\n4 ÷\n= 0.25"},
        // The operand already in X: the key alone, then its result, even an unchanged X.
        TapeCase{"SquareOfX", "5 ENTER *", "5 ENTER\n×\n= 25.00"},
        TapeCase{"ResultEqualToX", "1 ENTER 1 *", "1 ENTER\n1 ×\n= 1.00"},
        TapeCase{"TypedAsKeyed", "EEX CHS 3 ENTER 2 CHS . 5 *", "1E-3 ENTER\n-2.5 ×\n= -0.002"},
        TapeCase{"Function", "2 g 1/x", "2 eˣ\n= 7.39"},
        TapeCase{"StackMoveShowsNewX", "1 ENTER 2 x<>y", "1 ENTER\n2 x↔y\n= 1.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key that needs more keys is held until they arrive and then written as one line. Storing
// leaves X as it was and gets no result line, while a recall does. A prefix is not written itself:
// the line carries the legend it selects.
INSTANTIATE_TEST_SUITE_P(KeysThatWait, TapeLines,
                         ::testing::Values(TapeCase{"StoreArithmetic", "12 STO + . 3",
                                                    "12 STO + . 3"},
                                           TapeCase{"Recall", "12 STO 1 CLx RCL 1",
                                                    "12 STO 1\nCLx\n= 0.00\nRCL 1\n= 12.00"},
                                           TapeCase{"PrefixNamesTheLegend", "9 g y^x f CLx",
                                                    "9 √x\n= 3.00\nCLEAR REG\n= 0.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// After an error the next key just clears it: the 5 leaves no trace, and ENTER stands without a
// number. Mode changes print their new state and no result, though they still finish a number
// being keyed.
INSTANTIATE_TEST_SUITE_P(
    ErrorsAndModes, TapeLines,
    ::testing::Values(TapeCase{"DivisionByZeroAndTheKeyThatClearsIt", "1 ENTER 0 / 5 ENTER",
                               "1 ENTER\n0 ÷\nERROR: Divisão por Zero\nENTER"},
                      TapeCase{"HandlerError", "2.5 g 3", "2.5 n!\nERROR: N"},
                      TapeCase{"Modes", "g 7 g 8 f 4 f . g 4 g 5 STO EEX STO EEX",
                               "BEGIN\nEND\nFIX 4\nSCI 4\nD.MY\nM.DY\nC ligado\nC desligado"},
                      TapeCase{"NumberFinishedByAMode", "12 f 4 3 +", "12\nFIX 4\n3 +\n= 15.0000"},
                      TapeCase{"ProgramMode", "f R/S 1 + f R/S", "PRGM ligado\nPRGM desligado"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Financial, TapeLines,
    ::testing::Values(TapeCase{"LoanPayment", "360 n 0.5 i 100000 PV 0 FV PMT",
                               "360 n\n0.5 i\n100,000 PV\n0 FV\nPMT\n= -599.55"},
                      TapeCase{"RecallOfARegister", "360 n RCL n", "360 n\nRCL n\n= 360.00"},
                      TapeCase{"YearlyRate", "12 g i", "12 12÷\n= 1.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Backspace edits the number keyed; outside number entry it is CLx.
// Paste and the editors write lines of their own, so that the tape explains X: the number
// being keyed that a paste finished, the pasted value, and each register an editor changed.
TEST(Tape, PastedAndEditedValuesHaveTheirLines) {
  TapeCalculator c;
  c.engine.state.separators.thousandsSep = '.';
  c.engine.state.separators.decimalSep = ',';
  c.Keys("12");
  PasteValue(c.engine, 1234.5L);
  c.Keys("3 +");
  const MachineState before = c.engine.machine;
  c.engine.machine.reg[3] = 12;
  c.engine.machine.reg[13] = 0.5L;
  c.engine.machine.finI = 0.1L;
  ReportEditedValues(c.engine, before);
  EXPECT_EQ(c.Lines(), "12\n1.234,50 Colar\n3 +\n= 1.237,50\nR3 = 12,00\nR.3 = 0,50\ni = 10,00");
}

// Backspace edits the number keyed; outside number entry it is CLx.
TEST(Tape, BackspaceEditsOrClears) {
  TapeCalculator c;
  c.Keys("5 7");
  BackspaceKey(c.engine);
  c.Keys("ENTER 8");
  BackspaceKey(c.engine);
  BackspaceKey(c.engine);
  // 57 loses its 7 before ENTER writes it, and the 8 is erased before any key could put it on the
  // tape.
  EXPECT_EQ(c.Lines(), "5 ENTER\nCLx");
}

TEST(Tape, SeparatorsFollowTheDisplay) {
  TapeCalculator c;
  c.engine.state.separators.thousandsSep = '.';
  c.engine.state.separators.decimalSep = ',';
  c.Keys("1234.50 ENTER 3 * EEX 12 *");
  EXPECT_EQ(c.Lines(), "1.234,50 ENTER\n3 ×\n= 3.703,50\n1E12 ×\n= 3,70E15");
}

// A program writes when it stops: what started it and its result or error, never its steps.
TEST(Tape, ProgramRunWritesItsOutcome) {
  TapeCalculator c;
  c.Keys("f R/S 1 + f R/S");
  c.tape.Clear();
  // The program adds 1 to the 5 keyed before R/S. The number shares the line of the key that
  // started the run.
  c.Keys("5 R/S");
  EXPECT_EQ(c.Lines(), "5 R/S\n= 6.00");

  c.Keys("f R/S f RDN 0 / f R/S");
  c.tape.Clear();
  c.Keys("R/S");
  EXPECT_EQ(c.Lines(), "R/S\nERROR: Divisão por Zero");
}

TEST(Tape, AMillionStepsWriteTwoLines) {
  TapeCalculator c;
  // 01 1  02 −  03 x=0  04 GTO 00  05 GTO 01: five steps a turn.
  c.Keys("f R/S 1 - g CLx g RDN 0 0 g RDN 0 1 f R/S");
  c.tape.Clear();
  int written = 0;
  // Set after the program is keyed in, so the count covers the run alone. The start and the result
  // arrive in one notification, hence two lines but a count of 1.
  c.tape.SetWrittenListener([&] { ++written; });
  c.Keys("200000 R/S");
  EXPECT_EQ(c.Lines(), "200,000 R/S\n= 0.00");
  EXPECT_EQ(written, 1);
}

TEST(Tape, KeepsTheLastLines) {
  TapeCalculator c;
  c.Keys("1 ENTER");
  for (size_t k = 0; k < kTapeLineLimit + 4; ++k) c.Press(kKeyEnter);
  EXPECT_EQ(c.tape.Lines().size(), kTapeLineLimit);
  EXPECT_EQ(c.tape.Written(), kTapeLineLimit + 5);
  EXPECT_EQ(c.tape.Lines().front().text, "ENTER");
}

}  // namespace
}  // namespace numora
