// The command line's equivalent rates and business days: what they print, how they read
// dates and holiday files, and the exit status 2 with a message for every fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/headless_run.h"

namespace numora {
namespace {

using test::HeadlessRun;
using test::RunHeadlessArgs;

// Runs whole command lines through RunHeadlessArgs and checks the exit status, the standard output
// and the error text. The rate tests compare printed digits exactly and look for a part of the
// message in each refusal. The business-day tests first point XDG_CONFIG_HOME at a folder of their
// own, so that a holiday file of the person running them cannot change the counts. The last test
// takes its command lines and expected answers from the help page itself, so the page and the
// program cannot drift apart.
TEST(HeadlessRates, PrintsTheEquivalentWithFifteenDigitsAndNothingElse) {
  HeadlessRun run = RunHeadlessArgs({"--rate", "1", "--per", "month", "--to", "year"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "12.6825030131970\n");
  EXPECT_EQ(run.err, "");
  run = RunHeadlessArgs({"--rate", "13.65", "--per", "year", "--to", "business-day"});
  // A year has 252 business days here: the 252nd root of 1.1365 is 1.000507880, which is 0.0507880
  // %.
  EXPECT_EQ(run.out, "0.0507880373261858\n");
  // 1 % a month over 365 calendar days a year.
  run = RunHeadlessArgs({"--rate", "1", "--per", "month", "--to", "day", "--days-per-year", "365"});
  EXPECT_EQ(run.out, "0.0327187679251914\n");
}

TEST(HeadlessRates, AllPrintsOneLinePerPeriod) {
  const HeadlessRun run = RunHeadlessArgs({"--rate", "1.2", "--per", "month", "--to", "all"});
  EXPECT_EQ(run.status, 0) << run.err;
  // All six lines come from the one factor 1.012 a month. Its cube, 1.036433728, gives the
  // quarter, its 30th root the day and its 21st root the business day, so a year has 360 days when
  // --days-per-year is not given.
  EXPECT_EQ(run.out,
            "business-day  0.0568188542052035\n"
            "day           0.0397698089766871\n"
            "month         1.20000000000000\n"
            "quarter       3.64337280000000\n"
            "half-year     7.41948725359780\n"
            "year          15.3894624182586\n");
}

TEST(HeadlessRates, FaultsAreNamedWithExitStatusTwo) {
  // The three extreme rates fail for different reasons. 1e5000 is too large to be read as a
  // number. 1e300 can be read, but raising its factor to the 252nd power leaves the range. -100
  // would make the factor zero, so the limit itself is refused as well.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--rate", "1,2", "--per", "month", "--to", "year"}, "needs a number in percent"},
      {{"--rate", "1", "--per", "week", "--to", "year"}, "unknown period \"week\""},
      {{"--rate", "1", "--per", "month", "--to", "decade"}, "unknown period \"decade\""},
      {{"--rate", "1", "--per", "month"}, "needs --per PERIOD and --to PERIOD"},
      {{"--rate", "-100", "--per", "month", "--to", "year"}, "must be above -100 %"},
      {{"--rate", "1e5000", "--per", "month", "--to", "year"}, "needs a number"},
      {{"--rate", "1e300", "--per", "business-day", "--to", "year"}, "beyond the range"},
      {{"--rate", "1", "--per", "month", "--to", "year", "--days-per-year", "300"}, "360 or 365"},
      {{"--rate", "1", "--per", "month", "--to", "year", "--keys", "1"},
       "--rate and --keys cannot"},
      {{"--per", "month", "--to", "year"}, "--per needs --rate"},
      {{"--holidays", "x", "--keys", "1"}, "--holidays needs --business-days"},
      {{"--business-days", "2027-01-01"}, "needs two dates"},
      {{"--business-days", "2027-01-01", "2027-02-30"}, "not a date: \"2027-02-30\""},
      {{"--business-days", "2027-01-01", "2027-02-01", "--print", "x"}, "count alone"},
      {{"--business-days", "2027-01-01", "2027-02-01", "--holidays", "/nonexistent/f"},
       "cannot read the holidays of /nonexistent/f"},
  };
  for (const auto& c : cases) {
    const HeadlessRun run = RunHeadlessArgs(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    // A refusal prints nothing on standard output, so a script that reads only that stream cannot
    // take a fault for a result.
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The user's configuration folder for one test, with or without a holiday file.
class ConfigFolder {
 public:
  ConfigFolder() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/numora-holidays-XXXXXX";
    folder_ = mkdtemp(name);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old != nullptr) old_ = old;
    // Kept apart from old_, because a variable that was set but empty must come back as empty and
    // not as unset.
    hadOld_ = old != nullptr;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  // The environment belongs to the whole process, so the old value has to return before another
  // test runs.
  ~ConfigFolder() {
    if (hadOld_)
      setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_, old_;
  bool hadOld_ = false;
};

TEST(HeadlessBusinessDays, CountsInTheCalculatorsDateOrder) {
  // The folder stays empty in this test, so the counts rest on the program's own holidays.
  const ConfigFolder config;
  // From 1 February to 1 March 2027 there are 20 weekdays with one end left out, and two holidays
  // bring them to 18. 2 and 3 January 2027 are a Saturday and a Sunday, hence 0. Dates in reverse
  // order give the same count with a minus sign.
  const struct {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"--business-days", "2027-01-02", "2027-12-31"}, "250\n"},
      {{"--keys", "g 4", "--business-days", "02.01.2027", "31.12.2027"}, "250\n"},
      {{"--business-days", "01.02.2027", "12.31.2027"}, "250\n"},
      // M.DY reads 02.01.2027 as 1 February; D.MY as 2 January.
      {{"--business-days", "02.01.2027", "03.01.2027"}, "18\n"},
      {{"--keys", "g 4", "--business-days", "02.01.2027", "03.01.2027"}, "0\n"},
      {{"--business-days", "2027-12-31", "2027-01-02"}, "-250\n"},
  };
  for (const auto& c : cases) {
    const HeadlessRun run = RunHeadlessArgs(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[c.args.size() - 2];
    EXPECT_EQ(run.err, "");
  }
  // A pair only the other order reads is taken in that order, and the run says so.
  const HeadlessRun run = RunHeadlessArgs({"--business-days", "02.01.2027", "31.12.2027"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "250\n");
  // 31 cannot be a month, so M.DY fails on the second date and both are read as D.MY, from 2
  // January to 31 December. The note goes to standard error, and the output stays a bare count.
  EXPECT_NE(run.err.find("D.MY"), std::string::npos);
}

TEST(HeadlessBusinessDays, TheUsersHolidayFileCountsAndARunsFileReplacesIt) {
  const ConfigFolder config;
  const std::vector<std::string> year = {"--business-days", "2027-01-01", "2028-01-01"};
  // The count with no holiday file, from which the counts below are derived.
  EXPECT_EQ(RunHeadlessArgs(year).out, "251\n");
  // 25 January (Monday) every year, 9 July 2027 (Friday), and a Saturday.
  test::WriteFile(config.Path("numora/feriados.txt"),
                  "# São Paulo\n01.25\n2027-07-09 # estado\n2027-01-23\n");
  // 251 less 25 January and 9 July is 249. The 23rd is a Saturday, already not a business day, so
  // listing it must not take off another one.
  EXPECT_EQ(RunHeadlessArgs(year).out, "249\n");
  // The form --11-30 names 30 November of every year, a Tuesday in 2027.
  test::WriteFile(config.Path("run.txt"), "--11-30\n");
  std::vector<std::string> withFile = year;
  withFile.insert(withFile.end(), {"--holidays", config.Path("run.txt")});
  // 251 less that one day is 250. Were the run's file added to the user's file, the count would be
  // 248.
  EXPECT_EQ(RunHeadlessArgs(withFile).out, "250\n");
  // A bad line is named by its number, and no count is printed.
  test::WriteFile(config.Path("numora/feriados.txt"), "01.25\n\n25 de janeiro\n");
  const HeadlessRun run = RunHeadlessArgs(year);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("feriados.txt line 3: not a date: \"25 de janeiro\""), std::string::npos)
      << run.err;
}

// The words of a command line as a shell splits them: blanks between words, double quotes
// around a word with blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // inWord is kept besides word so that a pair of quotes with nothing between them gives an empty
  // word, while a run of several blanks gives none.
  bool quoted = false, inWord = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (c == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // The last word has no blank after it to close it.
  if (inWord) words.push_back(word);
  return words;
}

// Every "$ numora ..." line of the help's worked example prints the line after it.
TEST(HeadlessRates, TheHelpsWorkedExamplesPrintWhatTheHelpSays) {
  const std::string page = test::ReadFile(NUMORA_TEST_DIR "/../resources/help/examples.html");
  // Reading starts at the named section and stops at its first closing pre tag. If the name is
  // gone from the page, substr throws and the test fails.
  std::istringstream lines(page.substr(page.find("name=\"taxas\"")));
  std::string line, expected;
  int examples = 0;
  while (std::getline(lines, line) && line != "</pre>") {
    if (!line.starts_with("$ numora ")) continue;
    // The answer is taken from the same stream, so the loop goes on after it and does not look at
    // it as a command.
    ASSERT_TRUE(std::getline(lines, expected));
    // "$ numora " is nine characters long, and the arguments start after it.
    std::vector<std::string> args = Words(line.substr(9));
    const HeadlessRun run = RunHeadlessArgs(args);
    EXPECT_EQ(run.status, 0) << line << run.err;
    EXPECT_EQ(run.out, expected + "\n") << line;
    ++examples;
  }
  // Without this count a page whose examples were moved or written differently would pass with
  // nothing run.
  EXPECT_EQ(examples, 3);
}

}  // namespace
}  // namespace numora
