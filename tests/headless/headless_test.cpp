// The headless mode: the token reader, the printed items, and the exit statuses.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/key_codes.h"
#include "headless/headless.h"
#include "tests/support/case_name.h"
#include "tests/support/headless_run.h"
#include "windows/core/tape_file.h"

namespace numora {
namespace {

using test::HeadlessRun;
using test::RunHeadlessArgs;

// Checks the headless calculator at three depths: its token reader and option reader called
// directly, whole runs inside the test process with output and error text captured, and real
// processes where signals, exit statuses or standard input matter. The bulk of the calculations
// comes from a text table, whose rows ReadCases turns into parameters that HeadlessTable runs one
// by one. The option table works the same way, but compares just the start mode. Tests that need
// files create them under /tmp and remove them at the end, and the tests that fork must keep their
// pipe ends in order, because an end left open hides the end of input.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  const size_t e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Expected lines are written in quotes so that leading blanks stay visible.
std::string Unquote(const std::string& s) {
  // Trimming comes first, so blanks outside the quotes go and those inside stay: a field holding
  // blank, quote, blank, 5, quote gives a blank and 5. The length test keeps a lone quote, which
  // is both front and back, from being taken for a quoted empty text.
  const std::string t = Trim(s);
  return t.size() >= 2 && t.front() == '"' && t.back() == '"' ? t.substr(1, t.size() - 2) : t;
}

// One row of the table. The keys and the print list are passed unchanged as the values of --keys
// and --print.
struct HeadlessCase {
  std::string name;
  std::string keys;
  std::string print;
  std::string expected;  // the printed lines, each ending in a newline
};

// The rows of the case table; a row the test cannot read becomes a case that fails.
std::vector<HeadlessCase> ReadCases() {
  std::vector<HeadlessCase> cases;
  std::ifstream file(NUMORA_TEST_DIR "/headless/headless_cases.txt");
  // The cases are read while the tests are being registered, where no assertion can report a
  // failure, so a missing file becomes a case that fails when it runs.
  if (!file) return {{"MissingCaseTable", "", "", "the file tests/headless/headless_cases.txt"}};
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar1 = line.find('|');
    // In a row without any bar, bar1 is npos and bar1 + 1 wraps to 0, so this search also finds
    // nothing and the row is reported below.
    const size_t bar2 = line.find('|', bar1 + 1);
    // Without the check, npos + 1 would restart the search at 0 and find the first bar again, and
    // a row with one bar would pass for a complete one.
    const size_t bar3 = bar2 == std::string::npos ? bar2 : line.find('|', bar2 + 1);
    if (bar3 == std::string::npos) {
      // The number of cases so far keeps the names distinct, as GoogleTest requires: a bad row
      // after three others is UnreadableRow3. The row itself becomes the expected text, so the
      // failure shows it.
      cases.push_back({"UnreadableRow" + std::to_string(cases.size()), "", "", line});
      continue;
    }
    // The lengths leave out both bars. With bars at 3 and 15 the keys start at 4 and are 15 - 3 -
    // 1 = 11 characters long.
    HeadlessCase c{Trim(line.substr(0, bar1)), Trim(line.substr(bar1 + 1, bar2 - bar1 - 1)),
                   Trim(line.substr(bar2 + 1, bar3 - bar2 - 1)), ""};
    // The rest of the row is split at each slash, so an expected line cannot contain one, even in
    // quotes. Nothing after the third bar means no output, while a single blank there means one
    // empty line.
    std::stringstream parts(line.substr(bar3 + 1));
    std::string part;
    while (std::getline(parts, part, '/')) c.expected += Unquote(part) + "\n";
    cases.push_back(c);
  }
  return cases;
}

class HeadlessTable : public ::testing::TestWithParam<HeadlessCase> {};

// The error text is added to the status message, since a refused row prints its reason there and
// not in the output.
TEST_P(HeadlessTable, PrintsTheExpectedLines) {
  const HeadlessCase& c = GetParam();
  const HeadlessRun run = RunHeadlessArgs({"--keys", c.keys, "--print", c.print});
  EXPECT_EQ(run.status, 0) << c.keys << run.err;
  EXPECT_EQ(run.out, c.expected) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(Headless, HeadlessTable, ::testing::ValuesIn(ReadCases()),
                         numora::test::CaseName());

TEST(Headless, KeysFromStandardInput) {
  // The second argument is what the run reads as standard input. The line break after ENTER must
  // separate tokens just as a blank does, so the sum 2 + 3 is complete.
  const HeadlessRun run = RunHeadlessArgs({"--keys", "-", "--print", "x"}, "2 ENTER\n3 +\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5\n");
}

TEST(Headless, BadInputIsRefusedWithStatusTwo) {
  // The rows mix unknown tokens, malformed numbers, refused key codes, an option without its
  // value, unknown print items, an unknown option and time limits that are zero or no number.
  const std::vector<std::vector<std::string>> bad = {{"--keys", "2 ENTER bogus"},
                                                     {"--keys", "1..2"},
                                                     {"--keys", "#46"},
                                                     {"--keys", "#99"},
                                                     {"--keys"},
                                                     {"--keys", "1", "--print", "q"},
                                                     {"--keys", "1", "--print", "nj21"},
                                                     {"--frobnicate"},
                                                     {"--timeout", "0"},
                                                     {"--timeout", "soon"},
                                                     {"--keys", "1e"},
                                                     {"--keys", "-.5e3"}};
  for (const auto& args : bad) {
    const HeadlessRun run = RunHeadlessArgs(args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args.back());
    EXPECT_FALSE(run.err.empty());
    // Nothing may be printed even where the keys are good and just the print item is wrong: a
    // script must not mistake part of a run for a result.
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_NE(RunHeadlessArgs({"--keys", "2 bogus"}).err.find("bogus"), std::string::npos);
}

TEST(Headless, NumberTokensBecomeTheKeysACalculatorUserPresses) {
  std::vector<HeadlessKey> keys;
  std::string error;
  // A minus sign becomes CHS after the digits it belongs to. So -12.5 is 1 2 . 5 CHS, e is EEX,
  // and -3 is 3 CHS; #33 gives the key with code 33, which is roll down.
  ASSERT_TRUE(ParseKeyTokens("-12.5e-3 #33 g", keys, error));
  std::vector<int> codes;
  for (auto k : keys) codes.push_back(k.code);
  const std::vector<int> expected = {kKey1,   kKey2, kKeyPoint, kKey5,        kKeyChs,
                                     kKeyEex, kKey3, kKeyChs,   kKeyRollDown, kKeyG};
  EXPECT_EQ(codes, expected);
}

// Any headless option selects the headless mode, also without --keys; "--" ends the options
// so that a state file's name may start with '-'; Qt's own options reach the window.
struct CommandLineCase {
  const char* name;
  std::vector<std::string> args;
  StartMode mode;
};

// GoogleTest finds this function by the type of its argument and uses it to describe a failing
// row; it has to stay in the namespace of CommandLineCase.
void PrintTo(const CommandLineCase& row, std::ostream* os) {
  *os << row.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ChoosesTheMode) {
  EXPECT_EQ(ReadCommandLine(GetParam().args).mode, GetParam().mode);
}

// Several rows differ in one point to fix a rule: -x.fin is a file after "--" and an error without
// it, and --help asks for help except where --keys has taken it as its value. The row names become
// test names, so they must be distinct and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, StartMode::Window},
        CommandLineCase{"StateFile", {"a.fin"}, StartMode::Window},
        CommandLineCase{"DashFileAfterOptionsEnd", {"--", "-x.fin"}, StartMode::Window},
        CommandLineCase{"HeadlessNameAfterOptionsEnd", {"--", "--keys"}, StartMode::Window},
        CommandLineCase{"QtPlatform", {"-platform", "offscreen", "a.fin"}, StartMode::Window},
        CommandLineCase{"Minimized", {"--minimized", "--", "-x.fin"}, StartMode::Window},
        CommandLineCase{"Help", {"--help"}, StartMode::Help},
        CommandLineCase{"HelpAfterAFile", {"a.fin", "-h"}, StartMode::Help},
        CommandLineCase{"Version", {"--version"}, StartMode::Version},
        CommandLineCase{"PrintAlone", {"--print", "x"}, StartMode::Headless},
        CommandLineCase{"LoadAlone", {"--load", "a.fin"}, StartMode::Headless},
        CommandLineCase{"SaveAlone", {"--save", "a.fin"}, StartMode::Headless},
        CommandLineCase{"NoPause", {"--no-pause"}, StartMode::Headless},
        CommandLineCase{"KeysTakeTheirValue", {"--keys", "--help"}, StartMode::Headless},
        CommandLineCase{"UnknownOption", {"--frobnicate"}, StartMode::UsageError},
        CommandLineCase{"DashFileWithoutOptionsEnd", {"-x.fin"}, StartMode::UsageError},
        CommandLineCase{"TwoFiles", {"a.fin", "b.fin"}, StartMode::UsageError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Headless, ReadsAndPrintsAStateFileWithoutKeys) {
  // mkstemp writes the chosen name over the six X's, so this has to be a writable array and not a
  // pointer to a literal.
  char name[] = "/tmp/numora-headless-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  // ENTER copies 42 into Y, g 7 turns on begin mode and g 4 the day-first dates. The second run
  // presses no key, so the 42, 1, 1 and 0 it prints can come only from the file.
  ASSERT_EQ(RunHeadlessArgs({"--keys", "42 ENTER g 7 g 4", "--save", name}).status, 0);
  const HeadlessRun run = RunHeadlessArgs({"--load", name, "--print", "y,begin,dmy,c"});
  unlink(name);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "42\n1\n1\n0\n");
}

// --tape-file appends each run's lines, after a dated line, to one audit trail that reads
// back as a kept tape; the printed tape stays as it was.
TEST(Headless, TapeFileAppendsEachRunAfterItsDatedLine) {
  char folder[] = "/tmp/numora-trail-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string trail = std::string(folder) + "/trail.txt";
  // 1234.5 times 3 is 3703.5; the printed tape groups the digits and shows the result with two
  // decimals.
  const HeadlessRun first =
      RunHeadlessArgs({"--keys", "1234.5 ENTER 3 *", "--tape-file", trail, "--print", "tape"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "1,234.5 ENTER\n3 ×\n= 3,703.50\n");
  EXPECT_EQ(RunHeadlessArgs({"--keys", "2 ENTER", "--tape-file", trail}).status, 0);
  // A lone number without ENTER leaves no tape line, and then no dated line is written either: the
  // trail below holds two of them after three runs.
  EXPECT_EQ(RunHeadlessArgs({"--keys", "5", "--tape-file", trail}).status, 0);  // no line

  std::deque<TapeLine> lines;
  std::string reason;
  ASSERT_EQ(ReadTapeFile(trail, lines, reason), TapeFileStatus::Read) << reason;
  std::vector<std::string> texts;
  // Four bytes are enough to tell the lines apart and cut off the date, which changes. The dash
  // takes three bytes and the multiplication sign two, so neither is split.
  for (const TapeLine& line : lines) texts.push_back(line.text.substr(0, 4));
  EXPECT_EQ(texts, (std::vector<std::string>{"— ", "1,23", "3 ×", "= 3,", "— ", "2 EN"}));
  // The number kept beside the text has no grouping and no padding: 1234.5 for the text 1,234.5
  // and 3703.5 for 3,703.50. Index 0 is the dated line.
  EXPECT_EQ(lines[1].number, "1234.5");
  EXPECT_EQ(lines[3].number, "3703.5");

  // Opening a FIFO for writing normally waits until someone reads it, which nobody does here, so
  // the run has to refuse it instead of hanging.
  const std::string fifo = std::string(folder) + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const HeadlessRun refused = RunHeadlessArgs({"--keys", "2 ENTER", "--tape-file", fifo});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("cannot write the tape to " + fifo), std::string::npos) << refused.err;
  unlink(fifo.c_str());
  unlink(trail.c_str());
  // rmdir removes only an empty folder, so both files have to go first.
  rmdir(folder);
}

TEST(Headless, AnUnknownTokenIsShownEscapedAndCut) {
  // The token has 64 bytes and is cut after 40 of its own: the escape character, [2J and 36 of the
  // y's. The escape is counted as one although it is shown as four characters.
  const HeadlessRun run = RunHeadlessArgs({"--keys", "1 \x1b[2J" + std::string(60, 'y')});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "numora: unknown key: \\x1B[2J" + std::string(36, 'y') + "...\n");
}

TEST(Headless, AnUnknownTokenShowsC1ControlsAndInvalidUtf8Escaped) {
  // The literal is split because a hex escape takes as many hex digits as follow, and the 2 would
  // join \x9B. C2 9B is valid UTF-8 for a control character, F5 can never occur in UTF-8, and the
  // é is printable and stays.
  const HeadlessRun run = RunHeadlessArgs({"--keys",
                                           "1 \xC2\x9B"
                                           "2J\xF5é"});
  EXPECT_EQ(run.err, "numora: unknown key: \\xC2\\x9B2J\\xF5é\n");
}

// A program that loops for ever (1 + and GTO 01).
const std::string kEndlessProgram = "f R/S 1 + g RDN 0 1 f R/S R/S";

TEST(Headless, ATimeoutStopsTheProgramAndStillPrints) {
  // Each turn of the loop adds 1 to X, so a value above 1 shows that the program really ran before
  // the clock stopped it.
  const HeadlessRun run =
      RunHeadlessArgs({"--keys", kEndlessProgram + " 5", "--print", "x,pc", "--timeout", "0.2"});
  EXPECT_EQ(run.status, 124);
  // Stopped between steps, and the keys after R/S are not pressed.
  EXPECT_GT(std::stold(run.out), 1);
  // What follows the first line break is the program counter, which must stand at step 01, the
  // target of the loop's GTO.
  EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), "1\n");
}

// Twenty pauses of a second each end well within the time limit only when they are skipped.
TEST(Headless, NoPauseSkipsTheWaits) {
  std::string program = "f R/S";
  for (int k = 0; k < 20; ++k) program += " g R/S";
  program += " f R/S R/S";
  EXPECT_EQ(RunHeadlessArgs({"--keys", program, "--no-pause", "--timeout", "15"}).status, 0);
  // Without the option, half a second runs out during the first pause, which shows that the clock
  // also interrupts a wait.
  EXPECT_EQ(RunHeadlessArgs({"--keys", program, "--timeout", "0.5"}).status, 124);
}

// A real child process stopped by SIGTERM: the items are printed, the file saved, and the
// status is 128 + the signal.
TEST(Headless, SigtermStopsTheProgramThenPrintsAndSaves) {
  char name[] = "/tmp/numora-headless-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  // mkstemp serves just to find a free name. With the file removed again, finding it at the end
  // proves that the child saved it.
  unlink(name);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    std::istringstream in;
    std::ostringstream out, err;
    const int status =
        RunHeadless({"--keys", kEndlessProgram, "--print", "pc", "--save", name}, in, out, err);
    // The output lives in the child's memory, so it is sent through the pipe. _exit then leaves
    // without running the exit handlers or flushing the buffers inherited from the test program;
    // 99 marks a failed write.
    const std::string text = out.str();
    if (write(pipeFds[1], text.data(), text.size()) < 0) _exit(99);
    _exit(status);
  }
  // The parent's copy of the writing end must be closed, or the read loop would never see the end
  // of the output.
  close(pipeFds[1]);
  // The child needs this moment to be ready for the signal and inside its loop; a SIGTERM that
  // came too early would simply kill it.
  usleep(300 * 1000);
  kill(child, SIGTERM);
  char buffer[64] = {};
  ssize_t got = 0;
  // One byte is always held back, so the zeroed buffer stays terminated. When it is full the
  // requested count is 0, read returns 0 and the loop ends.
  for (ssize_t n; (n = read(pipeFds[0], buffer + got, sizeof buffer - 1 - got)) > 0;) got += n;
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A process killed by the signal would not count as exited. The child has to catch SIGTERM,
  // finish its work and return 128 + 15 = 143 itself.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_EQ(std::string(buffer), "1\n");
  std::ifstream saved(name);
  EXPECT_TRUE(saved.good());
  unlink(name);
}

#ifdef NUMORA_EXECUTABLE
// Help and version need no display server.
TEST(CommandLine, HelpAndVersionPrintWithoutADisplay) {
  if (std::string(NUMORA_EXECUTABLE).empty()) GTEST_SKIP() << "the window program is not built";
  const struct {
    const char* option;
    const char* expected;
  } runs[] = {{"--help", "usage: numora"}, {"--version", "numora 1."}};
  for (const auto& run : runs) {
    // Both display variables are removed so that neither X11 nor Wayland can be reached, and the
    // error stream is dropped to keep messages out of the text.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") +
                                NUMORA_EXECUTABLE + " " + run.option + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << run.option;
    EXPECT_NE(text.find(run.expected), std::string::npos) << text;
  }
}

// `--keys -` waiting for input that never comes (`sleep 30 | numora --keys - ...`): the
// clock, which runs from the start, and SIGTERM end the wait as they end a program.
TEST(CommandLine, TheClockAndTheSignalsEndAWaitForInput) {
  if (std::string(NUMORA_EXECUTABLE).empty()) GTEST_SKIP() << "the window program is not built";
  const struct {
    std::vector<std::string> args;
    int signal;  // sent after a moment, or 0
    int status;
  } runs[] = {{{"--keys", "-", "--timeout", "1"}, 0, 124},
              {{"--timeout", "1", "--keys", "-", "--print", "x"}, 0, 124},
              {{"--keys", "-"}, SIGTERM, 128 + SIGTERM}};
  for (const auto& run : runs) {
    int input[2], output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child gets the pipes as its standard streams and closes the ends that belong to the
      // parent. If it kept the writing end of its own input, that input could never end.
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      close(input[1]);
      close(output[0]);
      // execv wants a list of non-const pointers closed by a null pointer, with the program's name
      // first. The strings belong to run.args, which stays alive until the call replaces the
      // process.
      std::vector<char*> argv{const_cast<char*>(NUMORA_EXECUTABLE)};
      for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(NUMORA_EXECUTABLE, argv.data());
      // Reached only when execv fails; 127 is the shell's status for a command not found and
      // matches none of the expected ones.
      _exit(127);
    }
    close(input[0]);
    close(output[1]);
    if (run.signal != 0) {
      usleep(300 * 1000);
      kill(child, run.signal);
    }
    int status = 0;
    bool ended = false;
    // 200 polls of 50 ms make the ten seconds. Polling lets a child that hangs fail this test
    // instead of blocking the whole run.
    for (int k = 0; k < 200 && !ended; ++k) {  // ten seconds at most, then it hangs
      ended = waitpid(child, &status, WNOHANG) == child;
      if (!ended) usleep(50 * 1000);
    }
    if (!ended) {
      // SIGKILL cannot be caught, and the waitpid after it collects the child so that no zombie is
      // left.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    close(input[1]);  // the writer stayed silent, and never closed, until now
    char printed[64] = {};
    [[maybe_unused]] const ssize_t n = read(output[0], printed, sizeof printed - 1);
    close(output[0]);
    EXPECT_TRUE(ended) << run.args[0];
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == run.status) << run.args[0];
    // The row with --print has five arguments and prints the bare item 0. The other two have four
    // and two, and print the display text, which starts with a blank in the place of the sign.
    EXPECT_EQ(std::string(printed).substr(0, 2), run.args.size() > 4 ? "0\n" : " 0") << run.args[0];
  }
}
#endif

}  // namespace
}  // namespace numora
