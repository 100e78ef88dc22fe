// The amortization schedule: the table, its cells and lines, the dialog's texts, the text and
// CSV exports and the headless --schedule export.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "functions/tvm.h"
#include "headless/headless.h"
#include "tests/support/headless_run.h"
#include "windows/core/schedule.h"
#include "windows/core/schedule_chart.h"
#include "windows/core/schedule_text.h"

namespace numora {
namespace {

// Amortization tables are built from small loans and compared with fixed figures. A test of the
// table goes from Loan through Built to the rows, where row 0 holds the opening balance and row k
// is period k. A test of the texts starts from a MachineState, which gives the table its
// parameters and the panel its figures. Signs are those of cash flows: a positive pv is money
// received, so the payments and their interest and principal parts are negative. The exports are
// checked through BuildScheduleText and again through headless runs of key strings.
ScheduleParams Loan(int32_t periods, Real i, Real pv, Real fv = 0, int begin = 0) {
  ScheduleParams p;
  p.periods = periods;
  // The rate is a fraction per period: 0.01L is 1 %, which the key strings of the headless tests
  // enter as "1 i".
  p.i = i;
  p.pv = pv;
  p.fv = fv;
  p.begin = begin;
  return p;
}

// Callers must pass parameters that build: the check only records a failure and the table is
// returned either way. ASSERT_TRUE would not compile in a function that returns a value.
ScheduleTable Built(const ScheduleParams& p) {
  ScheduleTable table;
  EXPECT_TRUE(BuildSchedule(p, table));
  return table;
}

TEST(ScheduleTable, BuildsOnlyCountsFromOneTo2044) {
  struct Case {
    int32_t periods;
    bool builds;
  } cases[] = {{2044, true}, {2045, false}, {1, true}, {0, false}, {-1, false}, {-3, false}};
  for (const Case& c : cases) {
    ScheduleTable table;
    // A mark that a refused build must leave in place.
    table.payment = 42;
    EXPECT_EQ(BuildSchedule(Loan(c.periods, 0.01L, 1000), table), c.builds) << c.periods;
    if (c.builds) {
      EXPECT_EQ(table.Periods(), c.periods);
    } else {
      EXPECT_EQ(table.payment, 42) << "a refused build leaves the table alone";
    }
  }
}

// The fraction is cut toward zero, so 12.9 gives 12 and -2.5 gives -2. Counts beyond int32_t stop
// at its ends, where BuildSchedule refuses them. 65537 must stay whole: wrapped to 16 bits it
// would be 1, a count that builds.
TEST(ScheduleTable, CountIsNTruncatedAndNeverWrapped) {
  struct Case {
    Real n;
    int32_t periods;
  } cases[] = {{12.9L, 12}, {-2.5L, -2}, {65537, 65537}, {1e30L, INT32_MAX}, {-1e30L, INT32_MIN}};
  for (const Case& c : cases) {
    MachineState m;
    m.finN = c.n;
    EXPECT_EQ(ScheduleParamsFrom(m, EngineState{}).periods, c.periods) << static_cast<double>(c.n);
  }
}

TEST(ScheduleTable, EndAndBeginModeFirstRows) {
  const ScheduleTable end = Built(Loan(12, 0.01L, 1000));
  EXPECT_EQ(end.rows[0].balance, 1000);
  // The first END payment comes a full period after the loan, so interest runs on all of the 1000:
  // -10 of the -88.85 paid, which leaves -78.85 as principal.
  EXPECT_EQ(end.rows[1].interest, -1000 * 0.01L);
  EXPECT_NEAR(end.rows[1].principal, end.payment - end.rows[1].interest, 1e-12L);

  const ScheduleTable begin = Built(Loan(12, 0.01L, 1000, 0, 1));
  // In BEGIN mode the first payment falls on the day of the loan, before interest has run, so all
  // of it is principal. Interest starts with period 2.
  EXPECT_EQ(begin.rows[1].interest, 0);
  EXPECT_EQ(begin.rows[1].principal, begin.payment);
  EXPECT_NE(begin.rows[2].interest, 0);
}

TEST(ScheduleTable, SnapsTinyPartsToZeroAndCarriesTheZero) {
  // The last balance is off zero by rounding only: it is stored as exactly 0.
  const ScheduleTable t = Built(Loan(360, 0.005L, 100000));
  EXPECT_EQ(t.rows.back().balance, 0.0L);
  // A final amount, however small next to the loan, is where the table ends: no fixed bound
  // makes it 0.
  const ScheduleTable paid = Built(Loan(3, 0.01L, 1000, 0.00005L));
  // The table ends at the negative of fv, and exactly there: the comparison has no tolerance.
  EXPECT_EQ(paid.rows[3].balance, -0.00005L);
  // A zero rate: interest parts are zero, every payment is principal.
  const ScheduleTable flat = Built(Loan(4, 0, 1000));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(flat.rows[k].interest, 0);
  EXPECT_EQ(flat.rows[4].balance, 0);
}

// No fixed bound makes small amounts 0: a loan of 1 is the loan of 1,000,000 scaled.
TEST(ScheduleTable, SameTableWhateverTheMoneyUnit) {
  // Only the first pair names its type; the braces after it take that type, so the first entry has
  // to stay spelled out.
  for (const auto& [n, i] : {std::pair{360, 0.0001L}, {360, 0.005L}, {120, 1e-7L}}) {
    for (const AmortizationKind kind :
         {AmortizationKind::EqualPayment, AmortizationKind::ConstantAmortization}) {
      ScheduleParams small = Loan(n, i, 1), large = Loan(n, i, 1e6L);
      small.kind = large.kind = kind;
      const ScheduleTable a = Built(small), b = Built(large);
      // The hardest case is i = 1e-7 over 120 periods: the last interest part of a loan of 1 is
      // about 1/120 of 1e-7, or 8.3e-10. A fixed bound of 1e-9 would make it 0, and scaled by 1e6
      // the difference would be 8.3e-4, far over the 1e-9 allowed here.
      for (int32_t k = 1; k <= n; ++k) {
        ASSERT_NEAR(a.rows[k].interest * 1e6L, b.rows[k].interest, 1e-9L) << k;
        ASSERT_NEAR(a.rows[k].principal * 1e6L, b.rows[k].principal, 1e-9L) << k;
        ASSERT_NEAR(a.rows[k].balance * 1e6L, b.rows[k].balance, 1e-9L) << k;
      }
      // The sums add up the rounding of as many as 360 rows, so they get ten times the tolerance
      // of a single row.
      EXPECT_NEAR(SumSchedule(a).interest * 1e6L, SumSchedule(b).interest, 1e-8L);
    }
  }
}

TEST(ScheduleTable, MathFaultsRaise) {
  ScheduleTable table;
  EXPECT_THROW(BuildSchedule(Loan(5, -1, 100), table), MathError);  // i = -100 %
  // The throw leaves the table without a schedule, which Periods() reports as -1, not 0.
  EXPECT_EQ(table.Periods(), -1);
  EXPECT_STREQ(ScheduleFaultText(kFpeOverflow), "ERROR: Bad Annuity Data");
  EXPECT_STRNE(ScheduleFaultText(kMathDomain), "ERROR: Bad Annuity Data");
}

TEST(ScheduleCell, FixedOrShortFormRightAligned) {
  struct Case {
    Real value;
    int width;
    const char* text;
  } cases[] = {
      {1234.5L, 12, "    1,234.50"},
      {123456789.5L, 12, "    1.2346e8"},  // fixed text 15 characters: too wide
      {1e15L, 15, "      1.0000e15"},      // beyond fixed notation
      {-2.5e-20L, 12, " -2.5000e-20"},
      {123456789012.0L, 3, " 1.2346e11"},  // longer than the width when nothing fits
  };
  // The fixed form has grouped thousands and two decimals and is used when it fits: 1,234.50 is
  // padded from 8 to 12 characters. The short form has four decimals and an exponent. At width 3
  // even that does not fit, and it is written in full with its leading blank, longer than asked,
  // so no digit is lost.
  for (const Case& c : cases) EXPECT_EQ(FormatScheduleCell(c.value, c.width, ',', '.'), c.text);
  EXPECT_EQ(FormatScheduleCell(1234.5L, 10, '.', ','), "  1.234,50");
}

TEST(ScheduleView, WideAndNarrowLayouts) {
  // 52 columns is the least that gives the wide layout. Its lines take 6 + 12 + 10 + 10 + 12 = 50
  // characters: period, balance before the payment, principal, interest, balance after it.
  const ScheduleLayout wide = ScheduleLayoutFor(52);
  EXPECT_TRUE(wide.wide);
  EXPECT_EQ(wide.widths.balance, 12);
  EXPECT_EQ(wide.widths.part, 10);
  const ScheduleLayout narrow = ScheduleLayoutFor(51);
  EXPECT_FALSE(narrow.wide);
  EXPECT_EQ(narrow.widths.balance, 16);
  EXPECT_EQ(narrow.widths.part, 13);

  const ScheduleTable t = Built(Loan(12, 0.01L, 1000));
  EXPECT_EQ(ScheduleListLine(t, 1, wide, ',', '.'),
            "     1    1,000.00    -78.85    -10.00      921.15");
  // The narrow line leaves out the balance before the payment and gives the other columns more
  // room: 6 + 13 + 13 + 16 = 48 characters.
  EXPECT_EQ(ScheduleListLine(t, 1, narrow, ',', '.'),
            "     1       -78.85       -10.00          921.15");
  const auto heading = ScheduleHeading(narrow);
  // Read top to bottom as the exports name the columns: "Pagamento Principal".
  EXPECT_EQ(heading[0], "Período    Pagamento    Pagamento           Saldo");
  EXPECT_EQ(heading[1], "          Principal        Juros           Saldo");
  // substr counts bytes, and the accented letter takes two in UTF-8: 20 bytes are 19 characters
  // here, while the 18 bytes of the next check are 18 characters.
  EXPECT_EQ(ScheduleHeading(wide)[0].substr(0, 20), "Período       Saldo");
  EXPECT_EQ(ScheduleHeading(wide)[1].substr(0, 18), "           Efetivo");
  // Windows narrower than the period column must not push a column width below zero.
  for (unsigned w : {0u, 1u, 5u}) EXPECT_GE(ScheduleLayoutFor(w).widths.part, 0);
}

TEST(ScheduleView, PanelPeriodsInMonthsAndYears) {
  struct Case {
    Real n;
    const char* monthly;
    const char* annual;
  } cases[] = {{360, "360", "30"},
               {365, "365", "30 ano(s) 5 mes(es)"},
               {5, "5", "0 ano(s) 5 mes(es)"},
               {2044, "2,044", "170 ano(s) 4 mes(es)"}};
  // Whole years stand alone, so 360 is "30"; otherwise the months left over follow, even after
  // zero years: 2044 = 170 * 12 + 4. Only the monthly count shows a thousands separator.
  for (const Case& c : cases) {
    MachineState m;
    m.finN = c.n;
    m.finI = 0.01L;
    m.finPV = 1000;
    const SchedulePanel p = MakeSchedulePanel(m, EngineState{}, ',', '.');
    EXPECT_EQ(p.periodsMonthly, c.monthly);
    EXPECT_EQ(p.periodsAnnual, c.annual);
  }
}

TEST(ScheduleView, FractionalNPaysFromUnroundedNButTabulatesWholePeriods) {
  MachineState m;
  m.finN = 12.5L;
  m.finI = 0.01L;
  m.finPV = 1000;
  ScheduleTable t;
  ASSERT_TRUE(BuildSchedule(ScheduleParamsFrom(m, EngineState{}), t));
  const ScheduleViewTexts v = MakeScheduleViewTexts(t, m, EngineState{}, 80);
  EXPECT_EQ(v.lines.size(), 12u);
  // The panel solves the payment for 12.5 periods, about -85.50, while the table solves it for 12
  // and gets -88.85. The two differ whenever n has a fraction.
  EXPECT_EQ(v.panel.paymentMonthly,
            FormatScheduleAmount(SolvePMT(12.5L, 0.01L, 1000, 0, 0, 0), ',', '.'));
  EXPECT_NE(v.panel.paymentMonthly, FormatScheduleAmount(t.payment, ',', '.'));
  EXPECT_EQ(FormatScheduleAmount(t.payment, ',', '.'), "-88.85");
  // The total comes from the table's 12 whole periods, which repay the loan in full.
  EXPECT_EQ(v.totalPrincipal, "-1,000.00");
  EXPECT_EQ(v.panel.nominalAnnual, " 12.0000 %");
  // Nominal is 12 times the monthly 1 %; effective compounds it: 1.01 to the 12th power, less 1.
  EXPECT_EQ(v.panel.effectiveAnnual, " 12.6825 %");
}

// The table must have been built from the same m: the panel figures come from m and the totals
// from t. 60 columns selects the wide layout.
ScheduleSummary SummaryOf(const ScheduleTable& t, const MachineState& m) {
  return MakeScheduleSummary(MakeScheduleViewTexts(t, m, EngineState{}, 60));
}

TEST(ScheduleText, SmallScheduleExactTextAndCsv) {
  MachineState m;
  m.finN = 3;
  m.finI = 0.01L;
  m.finPV = 1000;
  const ScheduleTable t = Built(ScheduleParamsFrom(m, EngineState{}));
  const ScheduleSummary s = SummaryOf(t, m);
  // This layout pads its columns and also puts tabs between them. The yearly payment is 12 times
  // the unrounded one: 12 * 340.0221 = 4,080.27, where 12 * 340.02 would give 4,080.24.
  EXPECT_EQ(BuildScheduleText(ScheduleTextFormat::Text, s, &t, ',', '.'),
            "                          \t         Mensal\t          Anual\r\n"
            "Prazo (n)                 \t              3\t0 ano(s) 3 mes(es)\r\n"
            "Juro Nominal (i)          \t       1.0000 %\t      12.0000 %\r\n"
            "Juro Efetivo              \t       1.0000 %\t      12.6825 %\r\n"
            "Pagamento                 \t        -340.02\t      -4,080.27\r\n"
            "Total do Principal        \t      -1,000.00\t               \r\n"
            "Total de Juros            \t         -20.07\t               \r\n"
            "\r\n\r\n"
            "Período\t          Saldo\t   Pagamento\t   Pagamento\t          Saldo\r\n"
            "      \t        Efetivo\t   Principal\t       Juros\t          Saldo\r\n"
            "     1\t       1,000.00\t     -330.02\t      -10.00\t         669.98\r\n"
            "     2\t         669.98\t     -333.32\t       -6.70\t         336.66\r\n"
            "     3\t         336.66\t     -336.66\t       -3.37\t           0.00\r\n");
  // In the CSV the summary keeps the rounded texts of the panel, but the period rows carry the
  // values themselves, ungrouped and to 15 significant digits, so a spreadsheet can calculate with
  // them. Rows end in a line feed alone.
  EXPECT_EQ(BuildScheduleText(ScheduleTextFormat::Csv, s, &t, ',', '.'),
            "\"\",\"Mensal\",\"Anual\"\n"
            "\"Prazo (n)\",\"3\",\"0 ano(s) 3 mes(es)\"\n"
            "\"Juro Nominal (i)\",\" 1.0000 %\",\" 12.0000 %\"\n"
            "\"Juro Efetivo\",\" 1.0000 %\",\" 12.6825 %\"\n"
            "\"Pagamento\",\"-340.02\",\"-4,080.27\"\n"
            "\"Total do Principal\",\"-1,000.00\",\"\"\n"
            "\"Total de Juros\",\"-20.07\",\"\"\n"
            "\n\n"
            "\"Período\",\"Saldo\",\"Pagamento\",\"Pagamento\",\"Saldo\"\n"
            "\" \",\"Efetivo\",\"Principal\",\"Juros\",\"Saldo\"\n\n"
            "\"1\",\"1000\",\"-330.022111481469\",\"-10\",\"669.977888518531\"\n"
            "\"2\",\"669.977888518531\",\"-333.322332596284\",\"-6.69977888518531\","
            "\"336.655555922247\"\n"
            "\"3\",\"336.655555922247\",\"-336.655555922247\",\"-3.36655555922247\",\"0\"\n");
  const std::string print = BuildScheduleText(ScheduleTextFormat::Print, s, &t, ',', '.');
  EXPECT_EQ(print.find('\t'), std::string::npos);
  // Print has a blank where Text has a tab, so the columns line up on paper: a 15-character
  // balance fills 16 and a 12-character part fills 13.
  EXPECT_NE(print.find("     3          336.66      -336.66        -3.37            0.00\r\n"),
            std::string::npos);
  // Without a table only the summary and the heading are written.
  EXPECT_EQ(BuildScheduleText(ScheduleTextFormat::Text, s, nullptr, ',', '.').find("     1\t"),
            std::string::npos);
}

TEST(ScheduleText, FullScheduleOf2044PeriodsIsComplete) {
  MachineState m;
  m.finN = 2044;
  m.finI = 0.005L;
  m.finPV = 250000;
  const ScheduleTable t = Built(ScheduleParamsFrom(m, EngineState{}));
  const std::string text =
      BuildScheduleText(ScheduleTextFormat::Text, SummaryOf(t, m), &t, ',', '.');
  // The period rows alone make 2044 * 66 = 134,904 characters.
  EXPECT_GT(text.size(), 65520u);  // far past the old 64-kilobyte block
  // Seven summary lines, then two blank lines and two of heading, then one line for each period.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7 + 4 + 2044);
  // The text ends in CRLF, which starts at size - 2. Searching back from size - 3 passes over it
  // and finds the end of the row before, so last is where the final row starts.
  const size_t last = text.rfind("\r\n", text.size() - 3) + 2;
  EXPECT_EQ(text.substr(last, 8), "  2044\t ");
  EXPECT_EQ(text.size() - last, 66u);  // every period row is 66 characters, CRLF included
  EXPECT_EQ(text.substr(text.size() - 6), "0.00\r\n");
  const std::string csv = BuildScheduleText(ScheduleTextFormat::Csv, SummaryOf(t, m), &t, ',', '.');
  EXPECT_NE(csv.find("\n\"2044\","), std::string::npos);
}

TEST(ScheduleChart, PaymentAndBalanceHeights) {
  // END mode: the principal parts grow toward the payment; the last still carries interest.
  const ScheduleTable end = Built(Loan(12, 0.01L, 1000));
  const std::vector<int> payment = PaymentChartHeights(end);
  ASSERT_EQ(payment.size(), 12u);
  // Heights are thousandths of the payment, and element 0 is period 1.
  EXPECT_EQ(payment.front(), 887);  // 78.85 of 88.85
  // The last principal part is the payment divided by 1.01, or 0.990 of it.
  EXPECT_EQ(payment.back(), 990);   // 87.97 of 88.85
  EXPECT_TRUE(std::is_sorted(payment.begin(), payment.end()));
  const std::vector<int> balance = BalanceChartHeights(end);
  // The balance after period 1 sets the scale, so the first height is full.
  EXPECT_EQ(balance.front(), kChartFullScale);
  EXPECT_EQ(balance.back(), 0);
  // BEGIN mode: period 1 is all principal.
  EXPECT_EQ(PaymentChartHeights(Built(Loan(12, 0.01L, 1000, 0, 1))).front(), kChartAboveTop);
  // A balance that changes sign is drawn up to the last period before the change.
  const ScheduleTable crossing = Built(Loan(10, 0.01L, 1000, 500));
  const auto crossed = BalanceChartHeights(crossing);
  // The balance runs from 1000 to -500: about 118 after period 6 and -34 after period 7, so six
  // heights are drawn. Since element 0 is period 1, the size is also the number of the last period
  // drawn. The check is fatal because the rows read next must exist.
  ASSERT_LT(crossed.size(), 10u);
  EXPECT_GT(crossing.rows[crossed.size()].balance * crossing.rows[1].balance, 0);
  EXPECT_LT(crossing.rows[crossed.size() + 1].balance * crossing.rows[1].balance, 0);
  // No payment at all: both charts empty.
  const ScheduleTable none = Built(Loan(5, 0.01L, 0));
  // With pv and fv both 0 the payment is 0, which leaves nothing to scale by.
  EXPECT_TRUE(PaymentChartHeights(none).empty());
  EXPECT_TRUE(BalanceChartHeights(none).empty());
}

TEST(ScheduleChart, BalanceZeroAfterFirstPeriodScalesByTheLargestBalance) {
  ScheduleTable t = Built(Loan(4, 0.01L, 1000));
  // The balance after period 1 is the usual scale; at 0 it cannot be divided by.
  t.rows[1].balance = 0;
  t.rows[2].balance = 400;
  t.rows[3].balance = 200;
  t.rows[4].balance = 0;
  // 400 becomes full height and 200 half of it. Row 0 still holds 1000 but does not count as the
  // largest; if it did, 400 would be drawn at 400.
  EXPECT_EQ(BalanceChartHeights(t), (std::vector<int>{0, 1000, 500, 0}));
  for (auto& row : t.rows) row.balance = 0;
  // With every balance 0 the heights are zeros, one for each period, not an empty chart: the loan
  // still has payments.
  EXPECT_EQ(BalanceChartHeights(t), (std::vector<int>{0, 0, 0, 0}));
}

using test::HeadlessRun;
using test::RunHeadlessArgs;

TEST(ScheduleHeadless, PrintsTheClipboardLayouts) {
  const HeadlessRun text =
      RunHeadlessArgs({"--keys", "3 n 1 i 1000 PV 0 FV", "--schedule", "text"});
  EXPECT_EQ(text.status, 0);
  // Finding the row 66 characters before the end, its own length, shows that nothing follows the
  // last period.
  EXPECT_EQ(
      text.out.rfind("     3\t         336.66\t     -336.66\t       -3.37\t           0.00\r\n"),
      text.out.size() - 66);
  const HeadlessRun csv = RunHeadlessArgs({"--keys", "3 n 1 i 1000 PV 0 FV", "--schedule", "csv"});
  EXPECT_EQ(csv.status, 0);
  const std::string last =
      "\n\"3\",\"336.655555922247\",\"-336.655555922247\",\"-3.36655555922247\",\"0\"\n";
  EXPECT_EQ(csv.out.substr(csv.out.size() - last.size()), last);
}

TEST(ScheduleHeadless, RefusalsExitTwoWithNothingOnStdout) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--keys", "0 n 1 i 100 PV", "--schedule", "text"}, "Not enough memory!"},
      {{"--keys", "2045 n 1 i 100 PV", "--schedule", "csv"}, "Not enough memory!"},
      {{"--keys", "65537 n 1 i 100 PV", "--schedule", "csv"}, "Not enough memory!"},
      {{"--keys", "5 n 100 CHS i 100 PV", "--schedule", "text"}, ""},
      {{"--keys", "5 n", "--schedule", "xml"}, "unknown schedule layout"},
      {{"--keys", "5 n", "--schedule", "text", "--print", "x"}, "cannot be used together"},
      {{"--keys", "5 n", "--schedule"}, "needs an argument"},
  };
  // The -100 % rate has no fixed message: an empty one is found in any text, so the check that
  // stderr is not empty is what tests that case. 65537 must be refused as too many periods, not
  // run as 1.
  for (const Case& c : cases) {
    const HeadlessRun r = RunHeadlessArgs(c.args);
    EXPECT_EQ(r.status, 2) << c.args[1];
    EXPECT_EQ(r.out, "") << c.args[1];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace numora
