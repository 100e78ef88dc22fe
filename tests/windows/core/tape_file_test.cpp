// The kept tape: its file form read back, damaged and foreign files, appending for an audit
// trail, the CSV of the tape, and the dated line where a session begins.
#include "windows/core/tape_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "base/c_locale.h"
#include "engine/key_codes.h"
#include "tests/support/files.h"
#include "tests/test_support.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

// Tape lines are written out, read back and compared, on disk and in memory. SaveTapeFile and
// AppendTapeFile make the file that ReadTapeFile reads; TapeFileText and ParseTapeFile do the same
// work on strings, so the rules for damaged lines are tested without a disk. Tests that need files
// get a fresh folder from this fixture, which removes it afterwards. The session tests drive a
// calculator by keys, with its tape on a fixed clock so that the stamps are known.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's, so this must be a writable array, and folder_
    // can be set only after the call.
    char pattern[] = "/tmp/tape-file-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const char* name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

using TapeFile = TempFolder;

// The fields are text, stamp, number and words. The text keeps the separators the user saw while
// the number is in C notation, so 1.234,50 goes with 1234.50. An error line has no number.
std::deque<TapeLine> SomeLines() {
  return {{"1.234,50 ENTER", "2027-01-02 10:21:05", "1234.50", "ENTER"},
          {"3 ×", "2027-01-02 10:21:06", "3", "×"},
          {"= 3.703,50", "2027-01-02 10:21:06", "3703.5", "="},
          {"ERROR: Divisão por Zero", "2027-01-02 10:22:00", "", "ERROR: Divisão por Zero"}};
}

bool SameLines(const std::deque<TapeLine>& a, const std::deque<TapeLine>& b) {
  // Equal sizes are what make the index valid for both tapes.
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k].text != b[k].text || a[k].stamp != b[k].stamp || a[k].number != b[k].number ||
        a[k].words != b[k].words)
      return false;
  return true;
}

TEST_F(TapeFile, SavedLinesComeBackAsTheyWere) {
  const std::string path = Path("NUMORA.FITA");
  std::string reason;
  ASSERT_TRUE(SaveTapeFile(path, SomeLines(), reason)) << reason;
  std::deque<TapeLine> read;
  ASSERT_EQ(ReadTapeFile(path, read, reason), TapeFileStatus::Read) << reason;
  EXPECT_TRUE(SameLines(read, SomeLines()));
}

TEST_F(TapeFile, MissingIsNoFaultAndStrangeFilesAreRefusedWithAReason) {
  // The tape starts filled, so that a refused read that cleared or replaced it would show at the
  // end.
  std::deque<TapeLine> lines = SomeLines();
  std::string reason;
  EXPECT_EQ(ReadTapeFile(Path("none"), lines, reason), TapeFileStatus::Missing);
  // Opening a fifo to read normally waits for a writer, so the reader has to refuse it without
  // hanging.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  test::WriteFile(Path("foreign"), "360 n\n");
  test::WriteFile(Path("large"), std::string(kTapeFileSizeLimit + 1, 'x'));
  for (const char* name : {"fifo", "foreign", "large"}) {
    // Cleared each time, or the reason left by the file before would pass for this one's.
    reason.clear();
    EXPECT_EQ(ReadTapeFile(Path(name), lines, reason), TapeFileStatus::Refused) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }
  EXPECT_EQ(lines.size(), SomeLines().size());  // nothing read over them
}

TEST(TapeFileText, PassesOverDamagedLinesAndKeepsTheNewest) {
  std::string text = std::string(kTapeFileHeader) + "\n";
  // In the file the order is stamp, number, words, text, with tabs between: the text comes last,
  // though it is the first field of TapeLine.
  text += "2027-01-02 10:21:05\t1\t+\t1 +\n";
  text += "garbage\n";
  text += "2027-01-02 10:21:05\t1\t+\n";              // a field short
  text += "2027-01-0X 10:21:05\t1\t+\t1 +\n";         // no stamp
  text += "2027-01-02 10:21:05\tABC?\t+\t1 +\n";      // no number
  text += "2027-01-02 10:21:05\t\tFIX 4\tFIX 4\r\n";  // a CRLF line end
  std::deque<TapeLine> lines;
  ASSERT_TRUE(ParseTapeFile(text, lines));
  // Only the first and last of the six lines are whole. A damaged line costs itself and no other,
  // and the CR of a CRLF end does not stay in the text.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "FIX 4");

  std::string many = std::string(kTapeFileHeader) + "\n";
  for (size_t k = 0; k < kTapeLineLimit + 3; ++k)
    many += "2027-01-02 10:21:05\t" + std::to_string(k) + "\t\t" + std::to_string(k) + "\n";
  ASSERT_TRUE(ParseTapeFile(many, lines));
  EXPECT_EQ(lines.size(), kTapeLineLimit);
  EXPECT_EQ(lines.front().text, "3");
  // A wrong first line refuses the whole text, unlike damage further down.
  EXPECT_FALSE(ParseTapeFile("NUMORA FITA 2\n", lines));
}

TEST(TapeFileText, TabsAndLineEndsInsideAFieldCannotSplitItsLine) {
  std::deque<TapeLine> lines = {{"a\tb\nc", "2027-01-02 10:21:05", "", "x\ry"}};
  std::deque<TapeLine> read;
  // Tabs part the fields and line ends part the lines, so each one inside a field is written as a
  // blank. The change is lasting: reading does not bring them back.
  ASSERT_TRUE(ParseTapeFile(TapeFileText(lines), read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].text, "a b c");
  EXPECT_EQ(read[0].words, "x y");
}

TEST_F(TapeFile, AppendingWritesTheFirstLineOnceAndRefusesAFifo) {
  const std::string path = Path("trail.txt");
  std::string reason;
  const std::deque<TapeLine> lines = SomeLines();
  ASSERT_TRUE(AppendTapeFile(path, {lines[0], lines[1]}, reason)) << reason;
  ASSERT_TRUE(AppendTapeFile(path, {lines[2], lines[3]}, reason)) << reason;
  std::deque<TapeLine> read;
  ASSERT_EQ(ReadTapeFile(path, read, reason), TapeFileStatus::Read) << reason;
  EXPECT_TRUE(SameLines(read, lines));
  // Two appends must give the same bytes as writing the four lines at once, which fails if the
  // second writes the header again.
  EXPECT_EQ(test::ReadFile(path), TapeFileText(lines));

  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  EXPECT_FALSE(AppendTapeFile(Path("fifo"), lines, reason));  // and does not wait for a reader
  EXPECT_FALSE(reason.empty());
  // A missing folder is a failure; appending does not create it.
  EXPECT_FALSE(AppendTapeFile(Path("no/such/folder"), lines, reason));
}

TEST(TapeCsvText, QuotesWhatNeedsItAndEndsRowsWithCrLf) {
  const std::deque<TapeLine> lines = {{"1,234.50 ENTER", "2027-01-02 10:21:05", "1234.50", "ENTER"},
                                      {"say \"hi\"", "2027-01-02 10:21:06", "", "say \"hi\""}};
  // A comma or a quote puts the field in quotes, and a quote inside is doubled. The number needs
  // none because C notation has no thousands separator.
  EXPECT_EQ(TapeCsv(lines),
            "Data e hora,Número,Tecla ou resultado,Fita\r\n"
            "2027-01-02 10:21:05,1234.50,ENTER,\"1,234.50 ENTER\"\r\n"
            "2027-01-02 10:21:06,,\"say \"\"hi\"\"\",\"say \"\"hi\"\"\"\r\n");
}

// 2 January 2027, 10:21:05 in the zone the test sets.
std::time_t SecondOfJanuary() {
  std::tm t{};
  // tm counts years from 1900 and months from 0.
  t.tm_year = 127;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 10;
  t.tm_min = 21;
  t.tm_sec = 5;
  // mktime works out daylight saving for the local zone itself, so the hour formatted back is 10
  // in whatever zone the test runs.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(TapeSession, DatedLineInTheDateModesOrder) {
  EXPECT_EQ(SessionLine(SecondOfJanuary(), kDateModeDMY).text, "— 02/01/2027 10:21 —");
  EXPECT_EQ(SessionLine(SecondOfJanuary(), kDateModeMDY).text, "— 01/02/2027 10:21 —");
  EXPECT_EQ(TapeStamp(SecondOfJanuary()), "2027-01-02 10:21:05");
}

// The engine holds the address of this object's own tape, so a copy would go on recording into the
// first one's.
struct TapeCalculator : test::Calculator {
  Tape tape;
  TapeCalculator() {
    engine.keyRecorder = &tape;
    tape.SetClock([] { return SecondOfJanuary(); });
  }
};

TEST(TapeSession, EarlierLinesComeFirstAndTheNewSessionBeginsWithItsDate) {
  TapeCalculator c;
  std::deque<TapeLine> earlier;
  // One line short of the limit. The keys below add five, so the four oldest are dropped and line
  // n - 6 is the last of the earlier ones.
  for (size_t k = 0; k + 1 < kTapeLineLimit; ++k) earlier.push_back({"old", "", "", "old"});
  c.tape.Restore(earlier);
  // Nothing is written yet: the dated line appears with the first key that prints.
  c.tape.MarkNextSession(true);
  c.Keys("g 4 1234.5 ENTER 2 *");  // D.MY
  const auto& lines = c.tape.Lines();
  ASSERT_EQ(lines.size(), kTapeLineLimit);  // the oldest went
  const size_t n = lines.size();
  EXPECT_EQ(lines[n - 6].text, "old");
  // The day comes first, the order chosen by the D.MY key whose line follows.
  EXPECT_EQ(lines[n - 5].text, "— 02/01/2027 10:21 —");
  EXPECT_EQ(lines[n - 4].text, "D.MY");
  EXPECT_EQ(lines[n - 3].text, "1,234.5 ENTER");
  EXPECT_EQ(lines[n - 3].number, "1234.5");
  EXPECT_EQ(lines[n - 3].words, "ENTER");
  EXPECT_EQ(lines[n - 3].stamp, "2027-01-02 10:21:05");
  EXPECT_EQ(lines[n - 1].text, "= 2,469.00");
  // The number is the value without grouping or the display's two decimals.
  EXPECT_EQ(lines[n - 1].number, "2469");
  EXPECT_EQ(lines[n - 1].words, "=");
}

TEST(TapeNumbers, CNotationReadsBackAsTheSameValue) {
  // The comparison is exact, so a third must be written with enough digits to give back the same
  // Real, not merely a close one.
  for (Real v : {0.1L, 1.0L / 3, -2.5E-300L, 1234.5L, 1E100L}) {
    const std::string text = NumberC(v);
    EXPECT_EQ(std::strtold(text.c_str(), nullptr), v) << text;
  }
  EXPECT_EQ(NumberC(3703.5L), "3703.5");
}

// Runs again under pt_BR.UTF-8 with the other CLocale tests: the kept tape's numbers are in C
// notation and read back as the same values whatever the user's locale is.
TEST(CLocale, KeptTapeNumbersStayInCNotationUnderTheUsersLocale) {
  const char* active = std::setlocale(LC_ALL, "");
  // ctest runs it only under the pt_BR locale it builds; a run by hand may not have it.
  if (std::getenv("NUMORA_REQUIRE_PT_BR") == nullptr) {
    // The locale belongs to the whole process, so it is put back before the skip as well as at the
    // end.
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "ctest runs this under pt_BR.UTF-8";
  }
  // setlocale returns null when the environment names a locale the system lacks, so active is
  // tested before strstr reads it.
  ASSERT_TRUE(active && std::strstr(active, "pt_BR")) << "the pt_BR.UTF-8 locale is not in force";
  TapeCalculator c;
  c.engine.state.separators.thousandsSep = '.';  // the separators the user sees under pt_BR
  c.engine.state.separators.decimalSep = ',';
  c.Keys("1234.5 ENTER 3 / ");
  std::deque<TapeLine> read;
  ASSERT_TRUE(ParseTapeFile(TapeFileText(c.tape.Lines()), read));
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].text, "1.234,5 ENTER");
  EXPECT_EQ(read[0].number, "1234.5");
  // ReadRealC must take '.' as the decimal point whatever the locale. Under pt_BR strtold expects
  // a comma and would stop at the point, reading 411.5 as 411.
  EXPECT_EQ(ReadRealC(read[2].number.c_str()), 1234.5L / 3);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace numora
