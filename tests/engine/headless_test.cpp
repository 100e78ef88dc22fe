// The headless mode: the token reader, the printed items, and the exit statuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/key_codes.h"
#include "headless/headless.h"
#include "tests/support/case_name.h"

namespace numora {
namespace {

// Calls RunHeadless inside the test process, with string streams in place of the standard ones,
// and checks the status and both outputs. Most cases come from a text table that ReadCases turns
// into test parameters, one row to a test. The remaining tests cover what a row cannot hold: keys
// read from the input stream, refused command lines, and the key codes the token reader makes from
// a number.
struct HeadlessRun {
  int status;
  std::string out;
  std::string err;
};

HeadlessRun RunArgs(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunHeadless(args, in, out, err);
  return {status, out.str(), err.str()};
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  const size_t e = s.find_last_not_of(' ');
  // Blank text has no first character to start from, and substr would throw at npos, so it gives
  // an empty string.
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Expected lines are written in quotes so that leading blanks stay visible.
std::string Unquote(const std::string& s) {
  const std::string t = Trim(s);
  // A lone quote is both the front and the back of its text; the length check keeps it as it
  // stands where it would otherwise become empty.
  return t.size() >= 2 && t.front() == '"' && t.back() == '"' ? t.substr(1, t.size() - 2) : t;
}

struct HeadlessCase {
  std::string name;
  std::string keys;
  std::string print;
  std::string expected;  // the printed lines, each ending in a newline
};

// The rows of the case table; a row the test cannot read becomes a case that fails.
std::vector<HeadlessCase> ReadCases() {
  std::vector<HeadlessCase> cases;
  std::ifstream file(NUMORA_TEST_DIR "/engine/headless_cases.txt");
  // The path stands as the expected text, so the failure message names the file to look for.
  if (!file) return {{"MissingCaseTable", "", "", "the file tests/engine/headless_cases.txt"}};
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar1 = line.find('|');
    const size_t bar2 = line.find('|', bar1 + 1);
    // Searching from npos + 1 wraps round to 0. A row with a single bar would then find that bar
    // again as its third and pass for complete, so a missing second bar is carried on as npos.
    const size_t bar3 = bar2 == std::string::npos ? bar2 : line.find('|', bar2 + 1);
    if (bar3 == std::string::npos) {
      // The count of cases so far keeps these names distinct, as GoogleTest requires of parameter
      // names.
      cases.push_back({"UnreadableRow" + std::to_string(cases.size()), "", "", line});
      continue;
    }
    HeadlessCase c{Trim(line.substr(0, bar1)), Trim(line.substr(bar1 + 1, bar2 - bar1 - 1)),
                   Trim(line.substr(bar2 + 1, bar3 - bar2 - 1)), ""};
    // A slash separates the printed lines, so an expected line cannot contain one. The cell 5 / "
    // 1.20" becomes two lines, the second with its leading blank kept by the quotes.
    std::stringstream parts(line.substr(bar3 + 1));
    std::string part;
    while (std::getline(parts, part, '/')) c.expected += Unquote(part) + "\n";
    cases.push_back(c);
  }
  return cases;
}

class HeadlessTable : public ::testing::TestWithParam<HeadlessCase> {};

TEST_P(HeadlessTable, PrintsTheExpectedLines) {
  const HeadlessCase& c = GetParam();
  const HeadlessRun run = RunArgs({"--keys", c.keys, "--print", c.print});
  EXPECT_EQ(run.status, 0) << c.keys << run.err;
  EXPECT_EQ(run.out, c.expected) << c.keys;
}

// ReadCases runs while the tests are being registered, before any of them starts, so it cannot use
// assertions and reports trouble as rows that fail.
INSTANTIATE_TEST_SUITE_P(Headless, HeadlessTable, ::testing::ValuesIn(ReadCases()),
                         numora::test::CaseName());

TEST(Headless, KeysFromStandardInput) {
  // A lone "-" takes the keys from the input stream, where a line end separates tokens just as a
  // blank does.
  const HeadlessRun run = RunArgs({"--keys", "-", "--print", "x"}, "2 ENTER\n3 +\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5\n");
}

TEST(Headless, BadInputIsRefusedWithStatusTwo) {
  const std::vector<std::vector<std::string>> bad = {{"--keys", "2 ENTER bogus"},
                                                     {"--keys", "1..2"},
                                                     {"--keys", "#46"},
                                                     {"--keys", "#99"},
                                                     {"--keys"},
                                                     {"--keys", "1", "--print", "q"},
                                                     {"--keys", "1", "--print", "nj21"},
                                                     {"--frobnicate"},
                                                     {},
                                                     {"--keys", "1e"},
                                                     {"--keys", "-.5e3"}};
  // Refusal covers the whole command line: "2 ENTER bogus" starts with two good tokens and still
  // prints nothing.
  for (const auto& args : bad) {
    const HeadlessRun run = RunArgs(args);
    // The empty command line is one of the cases, and it has no last argument to show.
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args.back());
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_NE(RunArgs({"--keys", "2 bogus"}).err.find("bogus"), std::string::npos);
}

TEST(Headless, NumberTokensBecomeTheKeysACalculatorUserPresses) {
  std::vector<HeadlessKey> keys;
  std::string error;
  ASSERT_TRUE(ParseKeyTokens("-12.5e-3 #33 g", keys, error));
  std::vector<int> codes;
  for (auto k : keys) codes.push_back(k.code);
  // The minus sign becomes CHS after the digits it applies to: 1 2 . 5 CHS for the mantissa, then
  // EEX 3 CHS for the exponent. #33 gives the key with that code directly, here the roll-down key.
  const std::vector<int> expected = {kKey1,   kKey2, kKeyPoint, kKey5,        kKeyChs,
                                     kKeyEex, kKey3, kKeyChs,   kKeyRollDown, kKeyG};
  EXPECT_EQ(codes, expected);
}

}  // namespace
}  // namespace numora
