// Program listings: the text written for a program, round trips of every step recording
// makes, the reader's refusals (which change nothing), the files and the headless options.
#include "engine/program_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/key_codes.h"
#include "engine/program.h"
#include "engine/state_file.h"
#include "headless/headless.h"
#include "tests/support/headless_run.h"
#include "tests/test_support.h"

namespace numora {
namespace {

namespace fs = std::filesystem;
using test::Calculator;

// The program the keys record, typed after f P/R.
void Record(Calculator& c, const std::string& keys) {
  // The first f R/S enters program mode and the second leaves it, so the caller gets the
  // calculator back in run mode with the steps stored from 01 on.
  c.Keys("f R/S " + keys + " f R/S");
}

std::vector<uint32_t> Steps(const ProgramSteps& prog) {
  // Copies the whole array, entry 0 included, into a vector, which compares by value and shows its
  // elements when a check fails.
  return std::vector<uint32_t>(std::begin(prog), std::end(prog));
}

// Every step that program mode can record.
std::vector<uint32_t> RecordableSteps() {
  std::vector<uint32_t> steps;
  // Tries each number below 2^22 against the program's own rule, so a step that becomes recordable
  // joins the tests without a list to keep up. The count starts at 1 because 0 is the empty step.
  for (uint32_t step = 1; step < (1u << 22); ++step)
    if (IsRecordableStep(step)) steps.push_back(step);
  return steps;
}

TEST(ProgramListingTest, WritesTheHeaderAndOneAlignedLinePerStep) {
  Calculator c;
  Record(c,
         "5 STO + 5 f FV g RDN 0 1 RCL g n STO . 3 g R/S R/S 1/x g x<>y CHS STO / 9 . RCL 0 "
         "f 3 f . f SST");
  // Several keys can make one step: STO + 5 fills step 02, and g RDN takes two digits as its
  // target, 01. Digits stand in the code column as themselves and not as key codes. The names
  // start at column 14, counted from 0, and a test below relies on that.
  EXPECT_EQ(ProgramListing(c.engine.machine.prog),
            "numora-program 1\n"
            "01  5         5\n"
            "02  44 40 5   STO + 5\n"
            "03  42 15     f FV\n"
            "04  43 33 01  g RDN 0 1\n"
            "05  45 43 11  RCL g n\n"
            "06  44 48 3   STO . 3\n"
            "07  43 31     g R/S\n"
            "08  31        R/S\n"
            "09  22        1/x\n"
            "10  43 34     g x<>y\n"
            "11  16        CHS\n"
            "12  44 10 9   STO / 9\n"
            "13  48        .\n"
            "14  45 0      RCL 0\n"
            "15  42 3      f 3\n"
            "16  42 48     f .\n"
            "17  42 32     f SST\n");

  // Only the header for an empty program; an empty step before the last is its number.
  ProgramSteps prog = {};
  EXPECT_EQ(ProgramListing(prog), "numora-program 1\n");
  // MakeStep takes the keys in the order they are pressed, with zeros in front when there are
  // fewer than three.
  prog[3] = MakeStep(0, 0, kKeyAdd);
  EXPECT_EQ(ProgramListing(prog), "numora-program 1\n01\n02\n03  40        +\n");
}

// A program of 99 steps at a time, through its listing and back, until every step recording
// makes has been through; and each step's names, typed in program mode, record that step.
TEST(ProgramListingTest, EveryRecordableStepComesBackAndItsNamesRecordIt) {
  const std::vector<uint32_t> steps = RecordableSteps();
  // A rule that accepted nothing would leave both loops below with no work and the test passing.
  ASSERT_GT(steps.size(), 300u);
  for (size_t start = 0; start < steps.size(); start += kLastStepNumber) {
    ProgramSteps prog = {};
    for (int k = 1; k <= kLastStepNumber; ++k)
      prog[k] = steps[(start + static_cast<size_t>(k) - 1) % steps.size()];
    ProgramSteps back = {};
    ListingProblem problem;
    ASSERT_TRUE(ReadProgramListing(ProgramListing(prog), back, problem))
        << "line " << problem.line << ": " << problem.reason;
    ASSERT_EQ(Steps(back), Steps(prog)) << "from step " << steps[start];
  }
  for (uint32_t step : steps) {
    ProgramSteps one = {};
    one[1] = step;
    const std::string listing = ProgramListing(one);
    const std::string line = listing.substr(listing.find('\n') + 1);
    // Fourteen characters of number and codes come before the names, and the line end comes after
    // them. For "01  5         5" and its line end, 16 characters, one is left: 5.
    const std::string names = line.substr(14, line.size() - 15);
    Calculator c;
    Record(c, names);
    ASSERT_EQ(c.engine.machine.prog[1], step) << line;
    // The names must record a single step; an empty second step shows that no key was left over to
    // start another.
    ASSERT_EQ(c.engine.machine.prog[2], 0u) << line;
  }
}

// What a person may write: comments, blank lines, a byte-order mark and CR LF line ends,
// tabs, step numbers without their zero, the codes alone or the names alone.
TEST(ProgramListingTest, ReadsWhatAPersonWrites) {
  const std::string text =
      "\xEF\xBB\xBF# loan payment\r\n"
      "\r\n"
      "numora-program 1   # the header\r\n"
      "1\tSTO 1\r\n"
      "02  45 43 12\r\n"
      "03\r\n"
      "  04 43 33 00 g RDN 0 0   # back to the top\r\n";
  ProgramSteps prog = {};
  ListingProblem problem;
  ASSERT_TRUE(ReadProgramListing(text, prog, problem)) << problem.line << ": " << problem.reason;
  // Step 03 is written as a bare number, which means an empty step, so its entry stays 0 like
  // those after 04.
  ProgramSteps expected = {};
  expected[1] = MakeStep(0, kKeySto, kKey1);
  expected[2] = MakeStep(kKeyRcl, kPrefixG, kKeyI);
  // For a jump the last part is the target step and not a key, so 0 here sends it to step 00.
  expected[4] = MakeStep(kPrefixG, kKeyRollDown, 0);
  EXPECT_EQ(Steps(prog), Steps(expected));
}

struct RefusalCase {
  const char* name;
  // A string and not a pointer, because some rows build their text while running.
  std::string text;
  int line;
  const char* reason;  // a part of the reason
};

void PrintTo(const RefusalCase& row, std::ostream* os) {
  *os << row.name;
}

std::string HundredSteps() {
  std::string text = "numora-program 1\n";
  for (int k = 1; k <= 100; ++k) text += (k < 10 ? "0" : "") + std::to_string(k) + "  40  +\n";
  return text;
}

class ListingRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refused listing names its line and the reason, and the program stays as it was.
TEST_P(ListingRefusalTest, NamesTheLineAndChangesNothing) {
  // The program starts with two steps in it, so that one cleared by a refusal would be noticed.
  ProgramSteps prog = {};
  prog[1] = MakeStep(0, 0, kKeyAdd);
  prog[2] = MakeStep(0, kKeySto, kKey5);
  const std::vector<uint32_t> before = Steps(prog);
  ListingProblem problem;
  EXPECT_FALSE(ReadProgramListing(GetParam().text, prog, problem));
  EXPECT_EQ(problem.line, GetParam().line);
  EXPECT_NE(problem.reason.find(GetParam().reason), std::string::npos) << problem.reason;
  // Some rows have good steps before the bad one, such as 01 STO 5 ahead of the unknown key in 02.
  // The reader therefore may not store steps in the caller's program as it goes.
  EXPECT_EQ(Steps(prog), before);
}

// In the UTF-8 row \xC3 should be followed by a continuation byte, and "(" is none, so only \xC3
// is escaped and "(" is shown. \xED\xA0\x80 encodes a surrogate, which UTF-8 forbids, while the é
// after it is valid and stays. That literal is split after \x9B because the 2 that follows is a
// hexadecimal digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Listings, ListingRefusalTest,
    ::testing::Values(
        RefusalCase{"EmptyText", "", 1, "não começa com \"numora-program 1\""},
        RefusalCase{"OnlyComments", "# nothing\n\n", 1, "não começa com"},
        RefusalCase{"OtherFormat", "numora-programs 1\n01 40\n", 1, "não começa com"},
        RefusalCase{"StepBeforeTheHeader", "01  40  +\nnumora-program 1\n", 1, "não começa com"},
        RefusalCase{"NewerVersion", "numora-program 2\n", 1, "versão \"2\""},
        RefusalCase{"UnknownName", "numora-program 1\n01  STO 5\n02  ÷\n", 3,
                    "tecla desconhecida: \"÷\""},
        RefusalCase{"CodeOfNoKey", "numora-program 1\n01  46\n", 2, "tecla desconhecida: \"46\""},
        RefusalCase{"CodeOfThreeFigures", "numora-program 1\n01  44 105\n", 2,
                    "tecla desconhecida: \"105\""},
        RefusalCase{"DigitWrittenAsItsCode", "numora-program 1\n01  28\n", 2,
                    "a tecla \"28\" se escreve 5"},
        RefusalCase{"ClearRegIsNoStep", "numora-program 1\n01  42 35  f CLx\n", 2,
                    "a gravação não faz o passo \"42 35\""},
        RefusalCase{"SstAloneIsNoStep", "numora-program 1\n01  SST\n", 2, "não faz o passo"},
        RefusalCase{"FourKeys", "numora-program 1\n01  STO / . 5\n", 2, "não faz o passo"},
        RefusalCase{"CodesAndNamesDiffer", "numora-program 1\n01  44 5  STO 6\n", 2,
                    "os códigos \"44 5\" e as teclas \"STO 6\""},
        RefusalCase{"GotoCodeOfOneFigure", "numora-program 1\n01  43 33 7\n", 2,
                    "GTO tem dois algarismos"},
        RefusalCase{"GotoNamesOfOneDigit", "numora-program 1\n01  g RDN 7\n", 2,
                    "GTO tem dois algarismos"},
        RefusalCase{"HundredSteps", HundredSteps(), 101, "mais de 99 passos"},
        RefusalCase{"FirstStepMissing", "numora-program 1\n02  40\n", 2,
                    "passo \"02\" fora de ordem: o esperado é 01"},
        RefusalCase{"StepRepeated", "numora-program 1\n01  40\n01  30\n", 3, "fora de ordem"},
        RefusalCase{"NoStepNumber", "numora-program 1\nSTO 5\n", 2, "não tem número"},
        RefusalCase{"ControlBytesShownEscaped", std::string("numora-program 1\n01  \x01x\n"), 2,
                    "\"\\x01x\""},
        // C1 controls (U+009B opens a terminal sequence) and bytes that are no UTF-8.
        RefusalCase{"C1AndInvalidUtf8ShownEscaped",
                    std::string("numora-program 1\n01  \xC2\x9B"
                                "2J\xFF\xC3(\xED\xA0\x80é\n"),
                    2, "\"\\xC2\\x9B2J\\xFF\\xC3(\\xED\\xA0\\x80é\""},
        RefusalCase{"LineTooLong", "numora-program 1\n01  40 #" + std::string(2000, 'x'), 2,
                    "longa demais"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test a new folder under /tmp and removes it with its contents afterwards, so tests
// can write the same file names without meeting each other's files.
class ListingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/numora-listing-XXXXXX";
    // A fatal failure in SetUp keeps the test body from running without a folder.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string ReadFile(const std::string& path) {
    // Read as bytes, so the comparison with a listing covers the line ends too. A file that cannot
    // be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the next call reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  std::string dir_;
};

TEST_F(ListingFileTest, ExportThenImportGivesTheSameProgramFromTheTop) {
  Calculator from;
  Record(from, "1 + g RDN 0 1");
  const std::string path = Path("loop.prg");
  // Starts at a value other than 0, so the check below shows that a successful export sets it.
  int reason = -1;
  ASSERT_TRUE(ExportProgram(from.engine, path.c_str(), reason));
  EXPECT_EQ(reason, 0);
  EXPECT_EQ(ReadFile(path), ProgramListing(from.engine.machine.prog));

  Calculator to;
  to.Keys("f R/S 5 5 SST");  // in program mode at step 01, of another program
  std::string message;
  ASSERT_TRUE(ImportProgram(to.engine, path.c_str(), message)) << message;
  EXPECT_EQ(Steps(to.engine.machine.prog), Steps(from.engine.machine.prog));
  // The import goes back to step 00, although the calculator stood at step 01 of another program,
  // and it leaves program mode on, as the display shows.
  EXPECT_EQ(to.engine.machine.pc, 0);
  EXPECT_EQ(to.Text(), " 00 -");
  to.Keys("SST");
  // SST moves on to step 01 of the imported program, the digit 1 recorded above.
  EXPECT_EQ(to.Text(), " 01 -            1");
}

TEST_F(ListingFileTest, ARefusedFileSaysWhereAndChangesNothing) {
  Calculator c;
  Record(c, "7 ENTER");
  const std::vector<uint32_t> before = Steps(c.engine.machine.prog);
  const std::string path = Path("bad.prg");
  WriteFile(path, "numora-program 1\n01  40  +\n02  STO\n");
  std::string message;
  EXPECT_FALSE(ImportProgram(c.engine, path.c_str(), message));
  EXPECT_EQ(message,
            "Não pode importar: " + path + "\nLinha 3: a gravação não faz o passo \"STO\"");
  EXPECT_EQ(Steps(c.engine.machine.prog), before);

  // No file, and a folder: the reason instead of a line.
  EXPECT_FALSE(ImportProgram(c.engine, Path("none.prg").c_str(), message));
  EXPECT_EQ(message,
            "Não pode importar: " + Path("none.prg") + "\nRazão: Arquivo ou pasta não encontrado");
  EXPECT_FALSE(ImportProgram(c.engine, dir_.c_str(), message));
  EXPECT_EQ(message, "Não pode importar: " + dir_ + "\nRazão: não é um arquivo comum");
  // Too big to be a listing, however it starts.
  WriteFile(path, "numora-program 1\n" + std::string(kListingSizeLimit, '#'));
  EXPECT_FALSE(ImportProgram(c.engine, path.c_str(), message));
  // The header alone takes the file past the limit. The reason is the file's size and not the very
  // long comment line, so the size is looked at before the lines are read.
  EXPECT_NE(message.find("grande demais"), std::string::npos) << message;
  EXPECT_EQ(Steps(c.engine.machine.prog), before);
}

TEST_F(ListingFileTest, AFailedExportKeepsTheOldFileAndSaysWhy) {
  Calculator c;
  Record(c, "1 +");
  const std::string path = Path("kept.prg");
  WriteFile(path, "old\n");
  int reason = 0;
  EXPECT_FALSE(ExportProgram(c.engine, Path("no/such/folder.prg").c_str(), reason));
  EXPECT_EQ(SaveFailureMessage("folder.prg", reason),
            "Não pode gravar: folder.prg\nRazão: Arquivo ou pasta não encontrado");
  fs::create_directory(Path("taken.prg"));
  EXPECT_FALSE(ExportProgram(c.engine, Path("taken.prg").c_str(), reason));
  // A folder already has the export's name. The export has to fail and leave the folder in place.
  EXPECT_TRUE(fs::is_directory(Path("taken.prg")));
  EXPECT_EQ(ReadFile(path), "old\n");
}

using test::HeadlessRun;
using test::RunHeadlessArgs;

TEST_F(ListingFileTest, HeadlessListsLoadsAndRunsAProgram) {
  const HeadlessRun listed = RunHeadlessArgs({"--keys", "f R/S 2 * f R/S", "--list-program"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "numora-program 1\n01  2         2\n02  20        *\n");

  const std::string path = Path("double.prg");
  WriteFile(path, listed.out);
  // The listing is read before the keys, after a state file; items asked for come first.
  const HeadlessRun run = RunHeadlessArgs(
      {"--load-program", path, "--keys", "21 R/S", "--print", "x", "--list-program"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The program doubles what is in the display: 21 R/S runs it and leaves 42, which is printed
  // ahead of the listing.
  EXPECT_EQ(run.out, "42\n" + listed.out);

  WriteFile(path, "numora-program 1\n01  2\n02  **\n");
  const HeadlessRun bad = RunHeadlessArgs({"--load-program", path, "--keys", "1", "--print", "x"});
  EXPECT_EQ(bad.status, 2);
  // The bad listing stops the run, so the x asked for with --print is not printed.
  EXPECT_EQ(bad.out, "");
  // The text has the form of ImportProgram's message, with a line end added for the terminal.
  EXPECT_EQ(bad.err, "Não pode importar: " + path + "\nLinha 3: tecla desconhecida: \"**\"\n");

  // The two options are refused together, with the same status 2 as other faults in the command
  // line.
  EXPECT_EQ(RunHeadlessArgs({"--list-program", "--schedule", "text"}).status, 2);
  // Either program option is enough to choose the headless mode, without --keys.
  EXPECT_EQ(ReadCommandLine({"--list-program"}).mode, StartMode::Headless);
  EXPECT_EQ(ReadCommandLine({"--load-program", "a.prg"}).mode, StartMode::Headless);
}

}  // namespace
}  // namespace numora
