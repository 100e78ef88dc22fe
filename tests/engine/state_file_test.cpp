// The state file: its exact text, round trips, the reader's refusals (which change nothing),
// the writer's failures (which keep the old file) and the headless --load and --save.
#include "engine/state_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/program.h"
#include "tests/support/case_name.h"
#include "tests/support/files.h"
#include "tests/test_support.h"

namespace numora {
namespace {

namespace fs = std::filesystem;
using test::Calculator;

using test::ReadFile;
using test::WriteFile;

// getline drops the line feed but keeps a carriage return. Text with and without a last line feed
// gives the same lines, so a check of that last byte has to look at the text itself.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Ends the last line with a line feed too, so JoinLines(SplitLines(text)) gives back a text that
// ends in one. The tests lean on this to edit one line of a good file and leave the rest as it
// was.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Names starting with a dot are listed as well, so comparing the result with an exact list also
// proves that a save left no temporary file behind. The iterator gives no fixed order, hence the
// sort.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives each test a new folder of its own, so file names such as source.fin can be reused between
// tests and a folder listing holds just what the test made.
class StateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/numora-state-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // A test may have taken rights away from the folder; the owner needs them back before the
    // entries can be removed. Errors are ignored because cleaning up is not what is being tested.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // A machine with something different in every part the file holds.
  static void FillMachine(Calculator& c) {
    // Sets what the last two lines of the file hold: four decimals, and BEGIN with D.MY.
    c.Keys("f 4 g 7 g 4");
    MachineState& m = c.engine.machine;
    // Neighbours differ (R0 is 0.25, R1 is 0.5, the last one 5), so a value read into the wrong
    // place shows up. The nj values run from 1 to 21 for the same reason.
    for (int k = 0; k < kRegisterCount; ++k) m.reg[k] = 0.25L * (k + 1);
    for (int k = 0; k < kGroupCount; ++k) m.nj[k] = static_cast<int16_t>(k + 1);
    // Starts at 1: element 0 is not a step and keeps its initial value. MakeStep(0, 0, 40) is
    // plain 40, which the display later shows as step code 40.
    for (int k = 1; k < kProgramSize; ++k) m.prog[k] = MakeStep(0, 0, 40);
    m.lastX = 9.5L;
    m.x = 1.5L;
    m.y = 2.5L;
    m.z = 3.5L;
    m.t = -4.5L;
    m.finN = 360;
    m.finI = 0.005L;
    m.finPV = 100000;
    m.finPMT = -599.550525L;
    m.finFV = 0.125L;
  }

  // Besides returning the text it leaves source.fin in the test's folder. Several tests ignore the
  // result and load that file, so a second call in one test overwrites the first file.
  std::string SavedText(Calculator& c) {
    int reason = -1;
    const std::string path = Path("source.fin");
    EXPECT_TRUE(SaveStateFile(c.engine, path.c_str(), reason));
    return ReadFile(path);
  }

  std::string dir_;
};

// Everything the file holds, and what the display shows, to prove a load changed nothing.
struct Snapshot {
  // Reals in a fixed order: the registers, LAST X, the stack, then the financial registers. Both
  // snapshots are filled by the same constructor, so equal positions mean equal places.
  std::vector<long double> reals;
  std::vector<long> integers;
  std::string text;
  uint16_t shown;

  // Copies everything out of the calculator, so the snapshot stays as it was while the calculator
  // goes on being used.
  explicit Snapshot(const Calculator& c) : text(c.Text()), shown(c.display.Annunciators()) {
    const MachineState& m = c.engine.machine;
    reals.assign(std::begin(m.reg), std::end(m.reg));
    for (Real r : {m.lastX, m.x, m.y, m.z, m.t, m.finN, m.finI, m.finPV, m.finPMT, m.finFV})
      reals.push_back(r);
    integers.assign(std::begin(m.nj), std::end(m.nj));
    integers.insert(integers.end(), std::begin(m.prog), std::end(m.prog));
    const EngineState& s = c.engine.state;
    // The annunciators, the entry state and pc are not lines of the file, but a refused load must
    // leave them alone too. The braces around long reject a narrowing conversion at compile time.
    for (long v : {long{s.modes.fixDigits}, long{s.modes.beginMode}, long{s.modes.dateMode},
                   long{s.modes.cFlag}, long{s.annunciators}, long{s.entryState}, long{m.pc}})
      integers.push_back(v);
  }
  // Compares member by member, the reals with ==. A NaN would make a snapshot differ from itself,
  // and 0 and -0 count as equal.
  bool operator==(const Snapshot&) const = default;
};

// Compares the whole text instead of loading it back, because a writer and a reader that changed
// together would still pass a round trip.
TEST_F(StateFileTest, WritesTheFileByteForByte) {
  Calculator c;
  c.Keys("f 4 g 7 g 4");
  MachineState& m = c.engine.machine;
  // The registers cover the forms a number can take: a fraction that needs 20 digits, a negative,
  // exponents on both sides of the switch (0.0001 stays plain, 0.00001 becomes 1E-05), an 18-digit
  // integer and a very small value.
  m.reg[0] = 1.0L / 3;
  m.reg[1] = -2.5L;
  m.reg[2] = 1E20L;
  m.reg[3] = 0.0001L;
  m.reg[4] = 0.00001L;
  m.reg[5] = 123456789012345678.0L;
  m.reg[19] = 1E-300L;
  // First and last element of the group, so that a section shifted by one line would be noticed.
  m.nj[0] = 3;
  m.nj[20] = 99;
  // Three key codes are packed into one integer, one per byte, the first in the highest place. The
  // expected decimal values are worked out next to the lines below.
  m.prog[1] = MakeStep(44, 40, 28);
  m.prog[2] = MakeStep(43, 33, 7);
  m.prog[3] = 40;
  m.lastX = 4;
  m.x = 1.5L;
  m.y = 2;
  m.z = 3;
  m.t = -4;
  m.finN = 360;
  m.finI = 0.005L;
  m.finPV = 100000;
  m.finPMT = -599.550525L;

  // The first line ends with a space after the program name, and that space is part of the format.
  std::vector<std::string> lines = {"Arquivo de Dados para: NUMORA ",
                                    "20",
                                    "0.33333333333333333334",
                                    "-2.5",
                                    "1E+20",
                                    "0.0001",
                                    "1E-05",
                                    "123456789012345678"};
  // Registers 6 to 18 were never set; the last one, 19, follows with its own value.
  for (int k = 6; k < 19; ++k) lines.push_back("0");
  lines.push_back("1E-300");
  lines.push_back("21");
  lines.push_back("3");
  for (int k = 1; k < 20; ++k) lines.push_back("0");
  lines.push_back("99");
  lines.push_back("100");
  lines.push_back("0");
  lines.push_back("2893852");  // 44 * 65536 + 40 * 256 + 28
  lines.push_back("2826503");  // 43 * 65536 + 33 * 256 + 7
  lines.push_back("40");
  for (int k = 4; k < 100; ++k) lines.push_back("0");
  // The order is fixed: LAST X, X, Y, Z, T, then n, i, PV, PMT and FV. Short values stay short:
  // 0.005 is not padded with the digits of its binary approximation.
  for (const char* v : {"4", "1.5", "2", "3", "-4", "360", "0.005", "100000", "-599.550525", "0"})
    lines.push_back(v);
  lines.push_back("4");   // decimals
  lines.push_back("12");  // BEGIN and D.MY
  // 1 title, 1 + 20 registers, 1 + 21 nj, 1 + 100 program elements, 10 reals and 2 mode lines make
  // 157. A miscount here would otherwise look like a fault of the writer.
  ASSERT_EQ(lines.size(), 157u);

  EXPECT_EQ(SavedText(c), JoinLines(lines));
}

// One value that has to survive the way through decimal text; the name identifies it in the test
// output.
struct RoundTripCase {
  const char* name;
  Real value;
};

// GoogleTest finds this function by argument lookup and prints the name instead of the raw bytes
// of the row.
void PrintTo(const RoundTripCase& row, std::ostream* os) {
  *os << row.name;
}

bool SameBits(Real a, Real b) {
  // An x87 extended real has 10 bytes of value; the rest of its storage is padding with no defined
  // content and must stay out of the comparison. Comparing bytes also tells -0 from 0, which ==
  // does not.
  return std::memcmp(&a, &b, 10) == 0;
}

class RoundTripTest : public StateFileTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Reals come back bit for bit in every place the file holds one: registers, the cash flows
// (R0 .. R.9 and FV), the stack, LAST X and the financial registers.
TEST_P(RoundTripTest, KeepsEveryBit) {
  const RoundTripCase& row = GetParam();
  Calculator source;
  MachineState& m = source.engine.machine;
  // The same value goes to the first, a middle and the last register and to every real outside
  // them, so each place is tried with each parameter.
  for (Real* r : {&m.reg[0], &m.reg[7], &m.reg[19], &m.lastX, &m.x, &m.y, &m.z, &m.t, &m.finN,
                  &m.finI, &m.finPV, &m.finPMT, &m.finFV})
    *r = row.value;
  SavedText(source);

  Calculator target;
  int error = -1;
  // error starts at -1, so the 0 checked next must have been stored by the load itself.
  ASSERT_TRUE(LoadStateFile(target.engine, Path("source.fin").c_str(), error));
  EXPECT_EQ(error, 0);
  const MachineState& t = target.engine.machine;
  // X is missing from this list on purpose and is checked on its own further down.
  for (Real r : {t.reg[0], t.reg[7], t.reg[19], t.lastX, t.y, t.z, t.t, t.finN, t.finI, t.finPV,
                 t.finPMT, t.finFV}) {
    EXPECT_TRUE(SameBits(r, row.value)) << static_cast<double>(r);
  }
  // X is shown after the load, and the display clamps what lies beyond its limits.
  const Real magnitude = std::fabs(row.value);
  // Zero is let through separately because it lies below kDisplayMin and yet is shown as it is.
  // For values outside the limits, such as the smallest subnormal, nothing is claimed about X.
  if (magnitude == 0 || (magnitude >= kDisplayMin && magnitude <= kDisplayMax)) {
    EXPECT_TRUE(SameBits(t.x, row.value));
  }
}

// The edge values are the ones where too few digits or a careless parser would lose something: the
// smallest subnormal, the largest finite real and the sign of zero.
INSTANTIATE_TEST_SUITE_P(
    Reals, RoundTripTest,
    ::testing::Values(RoundTripCase{"OneThird", 1.0L / 3}, RoundTripCase{"TwoThirds", 2.0L / 3},
                      RoundTripCase{"SquareRootOfTwo", std::sqrt(2.0L)},
                      RoundTripCase{"DisplayLimit", 9.999999999E+999L},
                      RoundTripCase{"NegativeWithManyDigits", -123456.7890123456789L},
                      RoundTripCase{"SixteenDigits", 1.0000000000000001L},
                      RoundTripCase{"SmallestNormal", std::numeric_limits<Real>::min()},
                      RoundTripCase{"SmallestSubnormal", std::numeric_limits<Real>::denorm_min()},
                      RoundTripCase{"Largest", std::numeric_limits<Real>::max()},
                      RoundTripCase{"MinusZero", -0.0L}, RoundTripCase{"Short", 0.005L}),
    numora::test::CaseName());

// The square root of 2 squared after a restart is what it is without one.
TEST_F(StateFileTest, ARestartDoesNotRoundTheMachine) {
  Calculator source;
  // Leaves the square root of 2 in X, a value whose last bits matter when it is multiplied by
  // itself.
  source.Keys("2 g y^x");
  SavedText(source);
  Calculator target;
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, Path("source.fin").c_str(), error));
  // ENTER copies X to Y and * multiplies them, so the square shows any bit lost on the way through
  // the file. Both calculators get the same keys, and the exact == accepts no rounding.
  target.Keys("ENTER *");
  source.Keys("ENTER *");
  EXPECT_EQ(target.X(), source.X());
}

// Files written with 15 significant digits still load, their values as written.
TEST_F(StateFileTest, FifteenDigitFilesStillLoad) {
  Calculator source;
  std::vector<std::string> lines = SplitLines(SavedText(source));
  lines[2] = "0.333333333333333";
  // The index adds up the title and first count (2), 20 registers, a count, 21 nj, a count, 100
  // program elements and LAST X: 146.
  lines[2 + 20 + 1 + 21 + 1 + 100 + 1] = "1.41421356237310";  // X
  WriteFile(Path("old.fin"), JoinLines(lines));
  Calculator target;
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, Path("old.fin").c_str(), error));
  // The expected literal is the decimal text itself, not 1/3: the reader must take the digits as
  // they stand and not guess the fraction meant.
  EXPECT_EQ(target.engine.machine.reg[0], 0.333333333333333L);
  EXPECT_EQ(target.engine.machine.x, 1.41421356237310L);
}

// Checks both directions: what the file holds replaces the target's values, and what it does not
// hold (pc and the scientific display) stays.
TEST_F(StateFileTest, RoundTripRestoresEverythingItHoldsAndNothingElse) {
  Calculator source;
  FillMachine(source);
  SavedText(source);

  Calculator target;
  target.Keys("f . g 8");  // scientific display stays: it is not in the file
  // Differs from the initial value, so a load that reset pc would be caught.
  target.engine.machine.pc = 7;
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, Path("source.fin").c_str(), error));
  const MachineState& a = source.engine.machine;
  const MachineState& b = target.engine.machine;
  EXPECT_TRUE(std::equal(std::begin(a.reg), std::end(a.reg), std::begin(b.reg)));
  EXPECT_TRUE(std::equal(std::begin(a.nj), std::end(a.nj), std::begin(b.nj)));
  EXPECT_TRUE(std::equal(std::begin(a.prog), std::end(a.prog), std::begin(b.prog)));
  EXPECT_EQ(b.lastX, 9.5L);
  EXPECT_EQ(b.x, 1.5L);
  EXPECT_EQ(b.t, -4.5L);
  EXPECT_EQ(b.finI, 0.005L);
  EXPECT_EQ(b.finPMT, -599.550525L);
  EXPECT_EQ(b.finFV, 0.125L);
  EXPECT_EQ(b.pc, 7);
  EXPECT_EQ(target.engine.state.modes.fixDigits, 4);
  EXPECT_EQ(target.engine.state.modes.sciDisplay, 1);
  EXPECT_EQ(target.engine.state.modes.beginMode, 1);
  // D.MY corresponds to dateMode 0, as the lit kAnnDmy in the next check confirms.
  EXPECT_EQ(target.engine.state.modes.dateMode, 0);
  EXPECT_EQ(target.display.Annunciators(), kAnnBegin | kAnnDmy);
  // Four decimals come from the file while the visible exponent comes from the target's own
  // scientific setting, so the display must be redrawn from both.
  EXPECT_EQ(target.Text(), " 1.5000");
  EXPECT_EQ(target.display.ExponentValue(), 0);
  EXPECT_TRUE(target.display.ExponentVisible());
}

// A number keyed with an exponent beyond the range of reals is infinite, and registers and
// the stack keep it: the file must give it back, or the whole file would be refused.
TEST_F(StateFileTest, InfiniteValuesComeBack) {
  Calculator source;
  // 1E9999 is above the largest extended real, about 1.19E4932, and overflows to infinity. The
  // keys leave it in R1 and, through ENTER, in Y; the negative one goes to R.2, which is reg[12].
  source.Keys("1 EEX 9999 STO 1 1 EEX 9999 ENTER 1 CHS EEX 9999 STO . 2");
  const std::vector<std::string> lines = SplitLines(SavedText(source));
  EXPECT_EQ(lines[3], "INF");
  EXPECT_EQ(lines[14], "-INF");

  Calculator target;
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, Path("source.fin").c_str(), error));
  EXPECT_EQ(error, 0);
  const Real infinity = std::numeric_limits<Real>::infinity();
  EXPECT_EQ(target.engine.machine.reg[1], infinity);
  EXPECT_EQ(target.engine.machine.reg[12], -infinity);
  // Y is checked and X is not, since the display clamps X after a load.
  EXPECT_EQ(target.engine.machine.y, infinity);
}

// One way to spoil a good file and the refusal code it must lead to.
struct DamageCase {
  const char* name;
  // Either kStateFileForeign, when the first line is not ours, or kStateFileDamaged, when the
  // title is right but something after it is not.
  int error;
  // Changes the lines of a good file; returns the whole text to write.
  std::string (*damage)(std::vector<std::string> lines);
};

// Takes the lines by value, so each case edits its own copy. The index must lie inside the file;
// it is not checked.
std::string Replace(std::vector<std::string> lines, size_t index, const std::string& value) {
  lines[index] = value;
  return JoinLines(lines);
}

// Line numbers (from 0) of the sections of a full file.
constexpr size_t kRegisterCountLine = 1;
constexpr size_t kNjCountLine = 22;
constexpr size_t kProgramCountLine = 44;
// Skips the count and element 0, so this is the line of step 1.
constexpr size_t kFirstStepLine = kProgramCountLine + 2;
constexpr size_t kDecimalsLine = 155;

// Cases differ from a good file in a single respect where they can, so that the refusal has one
// cause. In StepWithATopByte, 16777256 is 2^24 + 40: its lower three bytes are the valid step 40,
// so a reader that masked the top byte would accept it.
const DamageCase kDamageCases[] = {
    {"ForeignFirstLine", kStateFileForeign,
     [](std::vector<std::string> l) { return Replace(l, 0, "Arquivo de Dados para: OTHER "); }},
    {"NameInOtherCase", kStateFileForeign,
     [](std::vector<std::string> l) { return Replace(l, 0, "Arquivo de Dados para: numora "); }},
    {"EmptyFile", kStateFileForeign, [](std::vector<std::string>) { return std::string(); }},
    {"BinaryFile", kStateFileForeign,
     [](std::vector<std::string>) {
       // The length is given because the text contains zero bytes, which would end a plain literal
       // early. The literal is split because E is a hexadecimal digit and would otherwise be taken
       // into the \x7f escape.
       return std::string(
           "\x7f"
           "ELF\0\0\n\n",
           8);
     }},
    {"RegisterCountAbove20", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kRegisterCountLine, "21"); }},
    {"RegisterCountNegative", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kRegisterCountLine, "-1"); }},
    {"NjCountAbove21", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kNjCountLine, "22"); }},
    {"ProgramCountAbove100", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kProgramCountLine, "101"); }},
    {"MissingLastLineFeed", kStateFileDamaged,
     [](std::vector<std::string> l) {
       // Every value is still there; just the end of the last line is missing, which is how a file
       // cut by one byte looks.
       std::string text = JoinLines(l);
       text.pop_back();
       return text;
     }},
    {"CutAfterSixtyLines", kStateFileDamaged,
     [](std::vector<std::string> l) {
       l.resize(60);
       return JoinLines(l);
     }},
    {"WordInsteadOfANumber", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, 5, "abc"); }},
    {"NotANumber", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, 5, "NAN"); }},
    {"OverlongLine", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, 5, std::string(200, '1')); }},
    {"DecimalsOutOfRange", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kDecimalsLine, "12"); }},
    // Steps that program mode never records: g SST SST would step back onto itself.
    {"StepThatStepsBackOntoItself", kStateFileDamaged,
     [](std::vector<std::string> l) {
       // Its codes are each within range; the step is refused for what it would do, not for its
       // size.
       return Replace(l, kFirstStepLine, std::to_string(MakeStep(43, 32, 32)));
     }},
    {"SingleStepAsAStep", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kFirstStepLine, "32"); }},
    {"GotoBeyondStep99", kStateFileDamaged,
     [](std::vector<std::string> l) {
       // The last byte holds the target step, and 99 is the highest one there is.
       return Replace(l, kFirstStepLine, std::to_string(MakeStep(43, 33, 100)));
     }},
    {"StepWithATopByte", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kFirstStepLine, "16777256"); }},
    {"NegativeStep", kStateFileDamaged,
     [](std::vector<std::string> l) { return Replace(l, kFirstStepLine, "-40"); }},
};

// Shows the case name in failure messages instead of the row's bytes.
void PrintTo(const DamageCase& row, std::ostream* os) {
  *os << row.name;
}

class DamagedFileTest : public StateFileTest, public ::testing::WithParamInterface<DamageCase> {};

// A refused file changes nothing at all and says why.
TEST_P(DamagedFileTest, ChangesNothingAndShowsItsMessage) {
  const DamageCase& row = GetParam();
  Calculator source;
  FillMachine(source);
  const std::string path = Path("damaged.fin");
  // Starts from a full and valid file, so the damage is the one reason for a refusal.
  WriteFile(path, row.damage(SplitLines(SavedText(source))));

  Calculator target;
  // Gives the target a state unlike both a fresh machine and the file, so that a reset and a
  // partial load would both be noticed.
  target.Keys("7 ENTER 8 STO 3 g 7");
  const Snapshot before(target);
  int error = -1;
  EXPECT_FALSE(LoadStateFile(target.engine, path.c_str(), error));
  EXPECT_EQ(error, row.error);
  EXPECT_TRUE(Snapshot(target) == before);

  // OpenStateFile goes through the same refusal but also tells the user, with a box and a beep.
  EXPECT_FALSE(OpenStateFile(target.engine, path.c_str()));
  EXPECT_TRUE(Snapshot(target) == before);
  const std::string message = row.error == kStateFileForeign
                                  ? path + " não é NUMORA arquivo de dados"
                                  : path + " foi danificado";
  // One box and one beep after both calls also prove that LoadStateFile reported nothing by
  // itself.
  EXPECT_EQ(target.shell.boxes, std::vector<std::string>{message});
  EXPECT_EQ(target.shell.beeps, std::vector<BeepKind>{BeepKind::Stop});
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamageCases),
                         numora::test::CaseName());

TEST_F(StateFileTest, AFileThatCannotBeOpenedFailsSilently) {
  Calculator c;
  // A directory counts as unreadable too. error must become 0 here, which separates "could not be
  // read" from the two refusal codes.
  for (const std::string& path : {Path("missing.fin"), dir_}) {
    int error = -1;
    EXPECT_FALSE(LoadStateFile(c.engine, path.c_str(), error)) << path;
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(OpenStateFile(c.engine, path.c_str()));
  }
  EXPECT_TRUE(c.shell.boxes.empty());
  EXPECT_TRUE(c.shell.beeps.empty());
}

// Count lines below 20, 21 and 100 are valid: the values they leave out keep their value.
TEST_F(StateFileTest, ShortSectionsKeepTheOtherValues) {
  // The title may hold a whole path; it is accepted as long as it carries the program name.
  std::vector<std::string> lines = {"Arquivo de Dados para: C:\\NUMORA\\NUMORA.EXE ", "5"};
  for (const char* v : {"1", "2", "3", "4", "5"}) lines.push_back(v);
  lines.push_back("2");
  lines.push_back("10");
  lines.push_back("11");
  lines.push_back("0");  // no program elements: the program stays
  // Ten different values in file order, LAST X first, so the checks below can tell a swapped pair.
  for (const char* v : {"-1", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) lines.push_back(v);
  lines.push_back("3");
  lines.push_back("0");
  const std::string path = Path("short.fin");
  WriteFile(path, JoinLines(lines));

  Calculator c;
  // Fills the machine with values the file does not contain, so what was left alone can be told
  // from what was loaded.
  for (Real& r : c.engine.machine.reg) r = 7;
  for (int16_t& n : c.engine.machine.nj) n = 5;
  c.engine.machine.prog[1] = 40;
  int error = -1;
  ASSERT_TRUE(LoadStateFile(c.engine, path.c_str(), error));
  const MachineState& m = c.engine.machine;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(m.reg[k], k + 1);
  for (int k = 5; k < kRegisterCount; ++k) EXPECT_EQ(m.reg[k], 7);
  EXPECT_EQ(m.nj[0], 10);
  EXPECT_EQ(m.nj[1], 11);
  EXPECT_EQ(m.nj[2], 5);
  EXPECT_EQ(m.prog[1], 40u);
  EXPECT_EQ(m.lastX, -1);
  EXPECT_EQ(m.x, 1);
  EXPECT_EQ(m.finFV, 9);
  EXPECT_EQ(c.engine.state.modes.fixDigits, 3);
}

TEST_F(StateFileTest, CarriageReturnsBeforeLineFeedsAreAccepted) {
  Calculator source;
  FillMachine(source);
  std::string text;
  // The title line gets a carriage return as well, so the reader has to drop it before comparing
  // the program name and before parsing numbers.
  for (const std::string& line : SplitLines(SavedText(source))) text += line + "\r\n";
  const std::string path = Path("crlf.fin");
  WriteFile(path, text);
  Calculator target;
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, path.c_str(), error));
  EXPECT_EQ(target.engine.machine.finPMT, -599.550525L);
  EXPECT_EQ(target.engine.state.modes.fixDigits, 4);
}

TEST_F(StateFileTest, AFileOfAnotherProgramNameIsRefused) {
  Calculator source;
  FillMachine(source);
  const std::string path = Path("other.fin");
  int reason = -1;
  // The optional last argument is the program name, written to the title by the save and required
  // there by the load.
  ASSERT_TRUE(SaveStateFile(source.engine, path.c_str(), reason, "OTHERCALC"));
  EXPECT_EQ(SplitLines(ReadFile(path))[0], "Arquivo de Dados para: OTHERCALC ");
  Calculator target;
  int error = -1;
  EXPECT_FALSE(LoadStateFile(target.engine, path.c_str(), error));
  EXPECT_EQ(error, kStateFileForeign);
  // The same file loads once the name matches, so the refusal above was due to the title alone.
  EXPECT_TRUE(LoadStateFile(target.engine, path.c_str(), error, "OTHERCALC"));
}

TEST_F(StateFileTest, LoadedModesReplaceTheOldOnesAndSurviveAPrefix) {
  Calculator source;
  source.Keys("g 4");  // D.MY on, BEGIN off
  SavedText(source);
  Calculator target;
  target.Keys("g 7");  // BEGIN on
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, Path("source.fin").c_str(), error));
  // A prefix key updates the annunciators. If the load had changed only the display and not the
  // modes behind it, the old BEGIN would come back here.
  target.Keys("f");
  EXPECT_EQ(target.display.Annunciators(), kAnnDmy | kAnnF);
  EXPECT_EQ(target.engine.state.modes.beginMode, 0);
  EXPECT_EQ(target.engine.state.modes.dateMode, 0);
}

TEST_F(StateFileTest, LoadingInProgramModeStaysInProgramMode) {
  Calculator source;
  FillMachine(source);
  SavedText(source);
  Calculator target;
  // Puts the target in program mode before the load.
  target.Keys("f R/S");
  int error = -1;
  ASSERT_TRUE(LoadStateFile(target.engine, Path("source.fin").c_str(), error));
  EXPECT_EQ(target.engine.state.entryState, kProgramMode);
  EXPECT_TRUE(target.display.Annunciators() & kAnnPrgm);
  // Still at step 00 after the load; the next key, SST, shows the first loaded step and so proves
  // the display reads the new program.
  EXPECT_EQ(target.Text(), " 00 -");
  target.Keys("SST");
  EXPECT_EQ(target.Text(), " 01 -            40");
}

// The file is written with the C conventions whatever the user's locale says.
TEST_F(StateFileTest, NumbersUseThePointUnderABrazilianLocale) {
  // The locale is built inside the test's folder, so the system need not have it installed, and it
  // disappears with the folder.
  const std::string locales = Path("locales");
  fs::create_directory(locales);
  const std::string build =
      "localedef -i pt_BR -f UTF-8 " + locales + "/pt_BR.UTF-8 >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0)
      << "localedef cannot build pt_BR (make deps installs locales)";
  // glibc looks for locales in this folder; it must be set before setlocale is called.
  setenv("LOCPATH", locales.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr);
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  // Without this check a locale that did not take effect would let the test pass without testing
  // anything.
  EXPECT_STREQ(probe, "1,5");  // the locale really is in force

  Calculator source;
  source.engine.machine.reg[0] = 1.0L / 3;
  const std::vector<std::string> lines = SplitLines(SavedText(source));
  Calculator target;
  int error = -1;
  // The result is kept and checked after the locale is put back: a failed ASSERT leaves the
  // function at once and would carry the comma into later tests.
  const bool loaded = LoadStateFile(target.engine, Path("source.fin").c_str(), error);
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  EXPECT_EQ(lines[2], "0.33333333333333333334");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(target.engine.machine.reg[0], 1.0L / 3);
}

TEST_F(StateFileTest, SavingReplacesTheFileKeepingItsPermissionsAndLink) {
  Calculator c;
  FillMachine(c);
  const std::string target = Path("real.fin");
  const std::string link = Path("link.fin");
  WriteFile(target, "old\n");
  // Differs from the 0644 that the usual umask of 022 gives, so permissions that were not carried
  // over show up.
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  // The link holds a relative name, which counts from the link's own folder and not from the
  // working directory. The save has to resolve it in the same way.
  ASSERT_EQ(symlink("real.fin", link.c_str()), 0);
  int reason = -1;
  ASSERT_TRUE(SaveStateFile(c.engine, link.c_str(), reason));
  EXPECT_EQ(reason, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(SplitLines(ReadFile(target)).size(), 157u);
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  // The mask removes the file type bits from st_mode and leaves the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The exact list shows that no temporary file remains.
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"link.fin", "real.fin"}));
}

// A link whose file does not exist yet keeps being a link: the save creates its file.
TEST_F(StateFileTest, SavingThroughADanglingLinkCreatesItsFile) {
  Calculator c;
  FillMachine(c);
  const std::string link = Path("link.fin");
  // symlink does not need its target to exist, so this makes the dangling link directly.
  ASSERT_EQ(symlink("real.fin", link.c_str()), 0);
  int reason = -1;
  ASSERT_TRUE(SaveStateFile(c.engine, link.c_str(), reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(SplitLines(ReadFile(Path("real.fin"))).size(), 157u);
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"link.fin", "real.fin"}));
}

// In a sticky folder that everyone may write to, another user's link is not followed (the
// kernel's rule for such folders): the file it points at stays as it was.
TEST_F(StateFileTest, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  const std::string shared = Path("shared");
  ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
  // mkdir's mode is reduced by the umask; chmod sets the exact rights together with the sticky
  // bit.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const std::string victim = Path("victim.txt");
  WriteFile(victim, "precious\n");
  const std::string link = shared + "/state.fin";
  ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
  // lchown changes the owner of the link itself; chown would follow it and change the file
  // instead.
  ASSERT_EQ(lchown(link.c_str(), 4242, 4242), 0);

  Calculator c;
  FillMachine(c);
  int reason = -1;
  EXPECT_FALSE(SaveStateFile(c.engine, link.c_str(), reason));
  // Even root gets this refusal, because the rule looks at who owns the link and not at the
  // caller's rights.
  EXPECT_EQ(reason, EACCES);
  EXPECT_EQ(ReadFile(victim), "precious\n");
  EXPECT_TRUE(fs::is_symlink(link));

  // The user's own link there is followed.
  ASSERT_EQ(lchown(link.c_str(), geteuid(), getegid()), 0);
  EXPECT_TRUE(SaveStateFile(c.engine, link.c_str(), reason)) << reason;
  EXPECT_EQ(SplitLines(ReadFile(victim)).size(), 157u);
}

// The temporary file of a save that was killed is removed by the next save once its process
// is gone; one of a live process stays.
TEST_F(StateFileTest, ASaveRemovesTheStaleTemporariesOfKilledSaves) {
  // Provides the number of a process that surely existed and has ended.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  // _exit skips the exit handlers and does not flush output buffers copied from the parent, which
  // would print the test output twice.
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process number and would count as
  // existing.
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  // The temporary's name carries the state file's name and the number of the process that wrote
  // it; a save needs both to decide whether it may remove the file.
  const std::string stale = ".state.fin.tmp-" + std::to_string(gone) + "-1-0";
  const std::string live = ".state.fin.tmp-" + std::to_string(getppid()) + "-1-0";
  // Its process is gone too, but it belongs to another state file, so this save must leave it.
  const std::string other = ".other.fin.tmp-" + std::to_string(gone) + "-1-0";
  for (const std::string& name : {stale, live, other}) WriteFile(Path(name), "half");

  Calculator c;
  FillMachine(c);
  int reason = -1;
  ASSERT_TRUE(SaveStateFile(c.engine, Path("state.fin").c_str(), reason)) << reason;
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{other, live, "state.fin"}));
}

// A full disk, simulated with a file size limit: the new file comes out short.
TEST_F(StateFileTest, AFullDiskKeepsTheOldFile) {
  Calculator c;
  FillMachine(c);
  const std::string path = Path("state.fin");
  WriteFile(path, "the old file\n");

  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Keeps the hard limit as it is, so the soft limit can be raised again without special rights.
  struct rlimit small = saved;
  // The file has 157 lines of at least 2 bytes, so it needs 314 bytes or more and cannot fit.
  small.rlim_cur = 256;
  // The default action of SIGXFSZ would end the test process; ignored, the write beyond the limit
  // fails with an error that the save can report.
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int reason = -1;
  const bool ok = SaveStateFile(c.engine, path.c_str(), reason);
  // Restored before the first check, since the limit applies to the whole process and would also
  // hit test output sent to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(ok);
  EXPECT_EQ(reason, kSaveReasonDiskFull);
  EXPECT_EQ(ReadFile(path), "the old file\n");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"state.fin"});
  EXPECT_EQ(SaveFailureMessage(path.c_str(), reason),
            "Não pode gravar: " + path + "\nRazão: Disco Cheio");
}

// Saves a fresh machine to path as a user without root's right to write anywhere: when the
// tests run as root, in a child process that has given up root. Returns the reason.
int SaveAsAnOrdinaryUser(const std::string& path) {
  int reason = -1;
  // Without root the rights under test already apply, so no child is needed.
  if (geteuid() != 0) {
    Calculator c;
    EXPECT_FALSE(SaveStateFile(c.engine, path.c_str(), reason));
    return reason;
  }
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The group goes first: once the user is no longer root, the process may not change its group.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
    Calculator c;
    int childReason = 0;
    // The child's result travels in its exit status, which keeps 8 bits; that is enough for
    // EACCES. 100 stands for rights that could not be given up and 101 for a save that succeeded
    // against expectation.
    _exit(SaveStateFile(c.engine, path.c_str(), childReason) ? 101 : childReason);
  }
  int status = 0;
  // A child ended by a signal has no exit status, so that also gives -1, which matches no expected
  // reason.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(StateFileTest, AReadOnlyPlaceKeepsTheOldFile) {
  const std::string place = Path("readonly");
  fs::create_directory(place);
  const std::string path = place + "/state.fin";
  WriteFile(path, "the old file\n");
  // mkdtemp makes the folder accessible to its owner alone. The other user must be able to pass
  // through it, or EACCES would come from here and not from the place being tested.
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  // No write right on the folder means that no new file can be made in it, not even a temporary
  // one.
  ASSERT_EQ(chmod(place.c_str(), 0555), 0);

  const int reason = SaveAsAnOrdinaryUser(path);
  chmod(place.c_str(), 0755);
  EXPECT_EQ(reason, EACCES);
  EXPECT_EQ(ReadFile(path), "the old file\n");
  EXPECT_EQ(Entries(place), std::vector<std::string>{"state.fin"});
  EXPECT_EQ(SaveFailureMessage(path.c_str(), reason),
            "Não pode gravar: " + path + "\nRazão: Acesso negado");
}

// A file the user may not write to is not replaced, even in a folder where new files may be
// made.
TEST_F(StateFileTest, AReadOnlyFileIsNotReplaced) {
  const std::string place = Path("open");
  fs::create_directory(place);
  const std::string path = place + "/state.fin";
  WriteFile(path, "the old file\n");
  // Replacing a file by renaming needs rights on the folder only, so the folder alone would allow
  // it. The save has to respect the file's own permissions as well.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  ASSERT_EQ(chmod(place.c_str(), 0777), 0);

  const int reason = SaveAsAnOrdinaryUser(path);
  EXPECT_EQ(reason, EACCES);
  EXPECT_EQ(ReadFile(path), "the old file\n");
  EXPECT_EQ(Entries(place), std::vector<std::string>{"state.fin"});
}

TEST_F(StateFileTest, ANameThatIsADirectoryOrInNoDirectoryFails) {
  Calculator c;
  const std::string folder = Path("folder");
  fs::create_directory(folder);
  int reason = -1;
  // The name exists but is a folder; it must stay, and no temporary file may remain beside it.
  EXPECT_FALSE(SaveStateFile(c.engine, folder.c_str(), reason));
  EXPECT_EQ(reason, EISDIR);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"folder"});

  // Here the parent folder is missing, which is a different failure with its own text.
  const std::string nowhere = Path("none/state.fin");
  EXPECT_FALSE(SaveStateFile(c.engine, nowhere.c_str(), reason));
  EXPECT_EQ(reason, ENOENT);
  EXPECT_EQ(SaveFailureMessage(nowhere.c_str(), reason),
            "Não pode gravar: " + nowhere + "\nRazão: Arquivo ou pasta não encontrado");
}

// A reason without a text gives the first line alone, with no empty reason line after it.
TEST(SaveFailureMessageTest, OnlyReasonsWithATextNameTheirReason) {
  // 10 and 95 are numbers of other texts of the table, not reasons.
  for (int reason : {0, 10, 95, 999})
    EXPECT_EQ(SaveFailureMessage("a.fin", reason), "Não pode gravar: a.fin");
  EXPECT_EQ(SaveFailureMessage("a.fin", EROFS),
            "Não pode gravar: a.fin\nRazão: Disco protegido contra gravação");
}

// Runs the headless program in process with string streams, so its output and exit status can be
// compared exactly.
class HeadlessFileTest : public StateFileTest {
 protected:
  // Clears both streams first, so the checks after a call see that run alone. Standard input is
  // empty, and the return value is the exit status.
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    std::istringstream in;
    return RunHeadless(args, in, out_, err_);
  }
  std::ostringstream out_, err_;
};

TEST_F(HeadlessFileTest, SavesAfterTheKeysAndLoadsBeforeThem) {
  const std::string path = Path("headless.fin");
  EXPECT_EQ(Run({"--keys", "1 ENTER 3 / STO 5 g 7", "--save", path, "--print", "x"}), 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(SplitLines(ReadFile(path))[7], "0.33333333333333333334");
  // The third comes back whole: three of it make 1, as before the save.
  EXPECT_EQ(Run({"--load", path, "--keys", "RCL 5 3 *", "--print", "x,y"}), 0);
  // The X saved with 1/3 was pushed up by RCL 5 and ends in Y after the multiplication. It prints
  // with 18 digits, fewer than the 20 in the file.
  EXPECT_EQ(out_.str(), "1\n0.333333333333333333\n");
}

TEST_F(HeadlessFileTest, AFileThatCannotBeReadExitsWithStatus2) {
  const std::string missing = Path("missing.fin");
  // A failed load ends the run before the keys: nothing is printed although --print was given.
  EXPECT_EQ(Run({"--load", missing, "--keys", "1", "--print", "x"}), 2);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "numora: cannot read " + missing + ": No such file or directory\n");

  const std::string foreign = Path("foreign.fin");
  WriteFile(foreign, "hello\n");
  EXPECT_EQ(Run({"--load", foreign, "--keys", "1"}), 2);
  // A refused file gives the same text as the message box, while a file that cannot be opened
  // gives the system's reason.
  EXPECT_EQ(err_.str(), foreign + " não é NUMORA arquivo de dados\n");
}

TEST_F(HeadlessFileTest, AFailedSaveIsReportedWithStatus2) {
  const std::string nowhere = Path("none/state.fin");
  // The failed save does not hold back the output: X is printed all the same, and the failure
  // shows in the exit status and on the error stream.
  EXPECT_EQ(Run({"--keys", "5", "--save", nowhere, "--print", "x"}), 2);
  EXPECT_EQ(out_.str(), "5\n");
  EXPECT_EQ(err_.str(),
            "Não pode gravar: " + nowhere + "\nRazão: Arquivo ou pasta não encontrado\n");
}

}  // namespace
}  // namespace numora
