// The constant-amortization (SAC) schedule against sums worked out by hand, its refusal in
// BEGIN mode, the spreadsheet writers, the atomic replacement of files and the headless
// --schedule spreadsheet formats.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "engine/texts.h"
#include "headless/headless.h"
#include "tests/support/headless_run.h"
#include "windows/core/schedule.h"
#include "windows/core/schedule_chart.h"
#include "windows/core/schedule_sheet.h"
#include "windows/core/schedule_text.h"
#include "windows/core/spreadsheet.h"

namespace numora {
namespace {

// Holds constant-amortization schedules to hand-worked sums, then follows them outward through
// panel, charts, CSV, files on disk and the command line. Amounts keep the calculator's cash-flow
// signs: a loan received is positive, so its principal, interest and payments are negative. The
// helper fills the parameters that BuildSchedule turns into a table, whose row k is period k. The
// file tests each work in a temporary folder of their own and check the older contents after a
// failed write. The headless tests run the whole path from keys to output text and exit status.
ScheduleParams Sac(int32_t periods, Real i, Real pv, Real fv = 0, int begin = 0) {
  ScheduleParams p;
  p.periods = periods;
  p.i = i;
  p.pv = pv;
  p.fv = fv;
  p.begin = begin;
  p.kind = AmortizationKind::ConstantAmortization;
  return p;
}

TEST(SacSchedule, HomeLoanAmortizesOneThousandAPeriodWithFallingPayments) {
  ScheduleTable t;
  ASSERT_TRUE(BuildSchedule(Sac(120, 0.01L, 120000), t));
  ASSERT_EQ(t.Periods(), 120);
  for (int k = 1; k <= 120; ++k) {
    // Balance before period k: 120,000 for the first, 1,000 for the last. Interest therefore runs
    // from -1,200 to -10, and the payment from -2,200 to -1,010.
    const Real before = 120000 - 1000.0L * (k - 1);
    EXPECT_NEAR(t.rows[k].principal, -1000, 1e-9) << k;
    EXPECT_NEAR(t.rows[k].interest, -before * 0.01L, 1e-9) << k;
    EXPECT_NEAR(t.rows[k].balance, before - 1000, 1e-9) << k;
    if (k > 1) {
      // Payments are negative, so one that shrinks in size compares as greater: -2,190 > -2,200.
      EXPECT_GT(SchedulePayment(t, k), SchedulePayment(t, k - 1)) << "falls in size";
    }
  }
  // Compared exactly, unlike the rows above: the last balance may keep no rounding residue.
  EXPECT_EQ(t.rows[120].balance, 0);
  EXPECT_NEAR(t.payment, -2200, 1e-9);
  const ScheduleTotals totals = SumSchedule(t);
  EXPECT_NEAR(totals.principal, -120000, 1e-6);
  EXPECT_NEAR(totals.interest, -72600, 1e-6);  // i * PV * (N + 1) / 2
}

// Principal parts add up to the whole change of the balance (up to the snapping of each part),
// the interest to -i times the sum of the balances before the periods, which for equal steps
// Q is N PV + Q N (N - 1) / 2; and the end is where the equal-payment table ends.
TEST(SacSchedule, SumsAgainstClosedFormsAndTheEqualPaymentEnd) {
  // Besides ordinary loans, these cover a balance left at the end, reversed signs, the longest
  // term accepted (2044), a zero rate and a single period.
  const ScheduleParams cases[] = {Sac(360, 0.005L, 250000),  Sac(48, 0.02L, 10000, -2500),
                                  Sac(7, 0.1L, -5000, 1000), Sac(2044, 0.001L, 1e6),
                                  Sac(12, 0, 1200),          Sac(1, 0.03L, 100)};
  for (const ScheduleParams& p : cases) {
    ScheduleTable sac;
    ASSERT_TRUE(BuildSchedule(p, sac)) << p.periods;
    const Real n = p.periods;
    // The balance ends at -FV, not at zero. For 48 periods from 10,000 with FV -2,500 it falls to
    // 2,500, a step of -156.25.
    const Real step = (-p.fv - p.pv) / n;
    const ScheduleTotals totals = SumSchedule(sac);
    // Each part may be off by its own snapping, so the allowance grows with the term: 0.036 for
    // 360 periods.
    const Real snapping = n * 0.0001L;
    EXPECT_NEAR(totals.principal, -p.fv - p.pv, snapping + 1e-9L * std::fabs(p.pv)) << p.periods;
    // In the 48-period case: 480,000 - 156.25 * 1,128 = 303,750, and 2 % of that is 6,075 of
    // interest, negative because it is paid.
    const Real interest = -p.i * (n * p.pv + step * n * (n - 1) / 2);
    EXPECT_NEAR(totals.interest, interest, snapping + 1e-9L * std::fabs(interest)) << p.periods;

    ScheduleParams level = p;
    level.kind = AmortizationKind::EqualPayment;
    ScheduleTable price;
    ASSERT_TRUE(BuildSchedule(level, price));
    EXPECT_NEAR(sac.rows[p.periods].balance, price.rows[p.periods].balance, 1e-6L) << p.periods;
  }
}

TEST(SacSchedule, RefusedInBeginModeAndOutOfBounds) {
  struct Case {
    ScheduleParams params;
    const char* reason;
  } cases[] = {{Sac(12, 0.01L, 1000, 0, 1), kSacBeginText},
               {Sac(2045, 0.01L, 1000), kScheduleMemoryText},
               {Sac(0, 0.01L, 1000), kScheduleMemoryText}};
  for (const Case& c : cases) {
    ScheduleTable t;
    // An arbitrary mark that a refused build must not overwrite.
    t.payment = 42;
    EXPECT_FALSE(BuildSchedule(c.params, t));
    EXPECT_EQ(t.payment, 42) << "a refused build leaves the table alone";
    EXPECT_EQ(ScheduleRefusal(c.params), c.reason);
  }
  // The same BEGIN loan with equal payments is accepted, and an empty text means no refusal. The
  // refusal thus comes from SAC and BEGIN together.
  ScheduleParams level = Sac(12, 0.01L, 1000, 0, 1);
  level.kind = AmortizationKind::EqualPayment;
  EXPECT_EQ(ScheduleRefusal(level), "");
}

TEST(SacSchedule, PanelShowsFirstAndLastPaymentAndChartShowsThePaymentFall) {
  MachineState m;
  m.finN = 120;
  m.finI = 0.01L;
  m.finPV = 120000;
  ScheduleTable t;
  ASSERT_TRUE(BuildSchedule(Sac(120, 0.01L, 120000), t));
  const SchedulePanel panel = MakeSchedulePanel(t, m, EngineState{}, ',', '.');
  // No monthly or annual payment: the first and the last, each under its own label.
  EXPECT_EQ(panel.paymentLabel, "");
  ASSERT_GE(panel.more.size(), 2u);
  EXPECT_EQ(panel.more[0], (SchedulePanelRow{kFirstPaymentText, "-2,200.00", ""}));
  EXPECT_EQ(panel.more[1], (SchedulePanelRow{kLastPaymentText, "-1,010.00", ""}));
  const ScheduleSummary summary =
      MakeScheduleSummary(MakeScheduleViewTexts(t, m, EngineState{}, 60));
  for (const auto& row : summary)
    EXPECT_NE(row[0], LoadText(kTextSchedulePayment)) << "no payment row";
  // 120 monthly periods are 10 years.
  EXPECT_EQ(panel.periodsAnnual, "10");

  const std::vector<int> totals = PaymentTotalHeights(t);
  ASSERT_EQ(totals.size(), 120u);
  EXPECT_EQ(totals.front(), kChartFullScale);
  EXPECT_EQ(totals.back(), 459);                  // 1,010 of 2,200
  // 1,000 / 2,200 of the full scale of 1000 is 454.5, and 454 shows that heights are cut down, not
  // rounded.
  EXPECT_EQ(PaymentChartHeights(t).back(), 454);  // the principal part, 1,000 of 2,200

  ScheduleTable level;
  ASSERT_TRUE(BuildSchedule(ScheduleParamsFrom(m, EngineState{}), level));
  // Because heights are cut down, a level payment a hair under the top one may come out one unit
  // short.
  for (int h : PaymentTotalHeights(level)) EXPECT_GE(h, kChartFullScale - 1);
}

TEST(SpreadsheetCsv, DialectsQuoteSeparateAndWriteNumbers) {
  Sheet sheet;
  sheet.rows = {
      {TextCell("a,b"), TextCell("say \"hi\""), TextCell("x;y"), TextCell(" pad")},
      {MoneyCell(-1424.4248453201334L), CountCell(12), PercentCell(0.005L), MoneyCell(-0.0L)},
      {TextCell("two\r\nlines")}};
  // Only the separator in use forces quotes, so x;y stays bare here and a,b does in the Portuguese
  // dialect. Quotes, line breaks and a leading space force them too. Numbers keep 15 significant
  // digits, negative zero loses its sign, and short rows are padded to the widest, hence the
  // trailing separators.
  EXPECT_EQ(WriteCsv(sheet, kCsvRfc4180),
            "\"a,b\",\"say \"\"hi\"\"\",x;y,\" pad\"\r\n"
            "-1424.42484532013,12,0.005,0\r\n"
            "\"two\r\nlines\",,,\r\n");
  // This dialect starts with a UTF-8 byte order mark and pairs the decimal comma with semicolons,
  // so a number never needs quoting.
  EXPECT_EQ(WriteCsv(sheet, kCsvPortuguese),
            "\xEF\xBB\xBF"
            "a,b;\"say \"\"hi\"\"\";\"x;y\";\" pad\"\r\n"
            "-1424,42484532013;12;0,005;0\r\n"
            "\"two\r\nlines\";;;\r\n");
  EXPECT_EQ(CsvNumber(1.5e-7L, ','), "1,5E-07");
}

// Leaves out "." and ".." but keeps longer names that start with a dot, so a hidden temporary file
// left behind would be noticed. The order is whatever readdir gives, which is why callers compare
// folders of one file.
std::vector<std::string> FolderEntries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.' || std::string(e->d_name).size() > 2) names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// Binary mode keeps the bytes as written. A file that cannot be opened reads as empty, the same as
// an empty file.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a modifiable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/numora-atomic-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_;
};

TEST_F(AtomicFile, FailureLeavesTheOlderFileAndNoTemporary) {
  const std::string path = dir_ + "/schedule.csv";
  std::string reason;
  ASSERT_TRUE(WriteFileAtomically(path, "old", reason)) << reason;
  // The writer fails after putting some bytes in the file, as a full disk would. Its reason must
  // reach the caller, and the half-written bytes must not reach the path.
  const bool replaced = ReplaceFileAtomically(
      path,
      [](int fd, const std::string&, std::string& why) {
        (void)!write(fd, "half", 4);
        why = "disk full";
        return false;
      },
      reason);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(reason, "disk full");
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"schedule.csv"});

  EXPECT_FALSE(WriteFileAtomically(dir_ + "/missing/x.csv", "new", reason));
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_FALSE(WriteFileAtomically(dir_, "new", reason)) << "a folder is not replaced";
  EXPECT_FALSE(WriteXlsx(Sheet{}, dir_ + "/missing/x.xlsx", reason));
  EXPECT_FALSE(reason.empty());
}

TEST_F(AtomicFile, ReplacesTheFileALinkNamesAndKeepsTheLink) {
  const std::string real = dir_ + "/real.csv";
  const std::string link = dir_ + "/link.csv";
  std::string reason;
  ASSERT_TRUE(WriteFileAtomically(real, "old", reason));
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  // Renaming a temporary file onto the link's own path would turn the link into a plain file and
  // leave real.csv old, so the link has to be resolved first.
  ASSERT_TRUE(WriteFileAtomically(link, "new", reason)) << reason;
  // readlink adds no terminator; the zeroed buffer and the size less one supply it. On anything
  // but a link it returns -1.
  char target[256] = {};
  EXPECT_GT(readlink(link.c_str(), target, sizeof target - 1), 0) << "still a link";
  EXPECT_EQ(Contents(real), "new");
}

TEST_F(AtomicFile, XlsxWithoutItsLibraryNamesItAndLeavesTheOlderFile) {
  const std::string path = dir_ + "/schedule.xlsx";
  std::string reason;
  ASSERT_TRUE(WriteFileAtomically(path, "old", reason)) << reason;
  const struct {
    const char* library;
    const char* reason;
  } cases[] = {
      {"libnumora-no-such-library.so.4", "libnumora-no-such-library.so.4 não encontrada"},
      {"libz.so.1", "libz.so.1 sem a função workbook_new"},  // a library, but not this one
  };
  for (const auto& c : cases) {
    // The library's name stays set for later calls, so the test must name the real one again
    // before it ends.
    UseXlsxLibrary(c.library);
    EXPECT_FALSE(WriteXlsx(Sheet{}, path, reason)) << c.library;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"schedule.xlsx"});
  }
  // The library named again serves the next file.
  UseXlsxLibrary("libxlsxwriter.so.4");
  ASSERT_TRUE(WriteXlsx(Sheet{}, path, reason)) << reason;
  // rfind with position 0 matches only at the start, where a zip file has its PK signature.
  EXPECT_EQ(Contents(path).rfind("PK", 0), 0u) << "a zip file";
}

using test::HeadlessRun;
using test::RunHeadlessArgs;

TEST(SacHeadless, SpreadsheetFormatsAndRefusals) {
  const HeadlessRun br =
      RunHeadlessArgs({"--keys", "120 n 1 i 120000 PV 0 FV", "--schedule", "csv-br", "--sac"});
  EXPECT_EQ(br.status, 0) << br.err;
  EXPECT_EQ(br.out.rfind("\xEF\xBB\xBF", 0), 0u);
  // Period, balance before, principal, interest, payment, balance after: 1000 - 1000 = 0 and -1000
  // - 10 = -1010. The text layout below has no payment column.
  EXPECT_NE(br.out.find("\r\n120;1000;-1000;-10;-1010;0\r\n"), std::string::npos);
  const HeadlessRun text =
      RunHeadlessArgs({"--keys", "120 n 1 i 120000 PV 0 FV", "--schedule", "text", "--sac"});
  EXPECT_NE(text.out.find("   120\t       1,000.00\t   -1,000.00\t      -10.00\t           0.00"),
            std::string::npos);

  struct Case {
    std::vector<std::string> args;
    // Looked for as a part of the error output, so text around it does not matter.
    const char* message;
  } cases[] = {
      {{"--keys", "g 7 12 n 1 i 100 PV", "--schedule", "csv-rfc", "--sac"}, kSacBeginText},
      {{"--keys", "12 n", "--sac"}, "--sac needs --schedule"},
      {{"--keys", "12 n", "--schedule", "xlsx"}, "needs a file name"},
      {{"--keys", "12 n 1 i 100 PV", "--schedule", "xlsx", "/nonexistent/x.xlsx"},
       "cannot write /nonexistent/x.xlsx: No such file or directory"},
  };
  for (const Case& c : cases) {
    const HeadlessRun r = RunHeadlessArgs(c.args);
    EXPECT_EQ(r.status, 2) << c.args[1];
    // A refusal leaves standard output empty, so a redirected file gets no partial schedule.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace numora
