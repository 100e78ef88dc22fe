// The schedule's choices on the command line and in the exports: cents written as exact
// decimal cents, the extra payments' column, the panel's CET and savings rows, and the
// refusals, each with its message and exit status 2.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"
#include "windows/core/schedule.h"
#include "windows/core/schedule_chart.h"
#include "windows/core/schedule_choices.h"
#include "windows/core/schedule_cost.h"
#include "windows/core/schedule_text.h"

namespace numora {
namespace {

using test::RunHeadlessArgs;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// SAC in cents with a carência, two extra payments and the CET: the combination of every
// choice, in the spreadsheet CSV and in the clipboard's text.
TEST(ScheduleOptions, CombinationInCentsWithExtrasGraceAndCost) {
  const std::vector<std::string> loan = {"--keys",        "48 n 1.2 i 40000 PV 0 FV",
                                         "--sac",         "--cents",
                                         "--grace",       "3",
                                         "--extra",       "10:3000,20:2500.05",
                                         "--fee",         "850",
                                         "--fee-rate",    "0.38",
                                         "--per-payment", "12.50"};
  std::vector<std::string> args = loan;
  args.insert(args.end(), {"--schedule", "csv-rfc"});
  const test::HeadlessRun csv = RunHeadlessArgs(args);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> lines = Lines(csv.out);
  const auto heading = std::find_if(
      lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Período,", 0) == 0; });
  ASSERT_NE(heading, lines.end());
  EXPECT_NE(heading->find("Amortizações extraordinárias"), std::string::npos);
  // Every money field of every period row is a whole number of cents, written exactly.
  const std::regex row(R"(^\d+(,-?\d+\.\d\d){6}\r?$)");
  int rows = 0;
  for (auto it = heading + 1; it != lines.end(); ++it, ++rows)
    EXPECT_TRUE(std::regex_match(*it, row)) << *it;
  EXPECT_EQ(rows, 42);  // 48 periods, 6 fewer by the extra payments
  EXPECT_NE(csv.out.find("4,40000.00,-888.89,-480.00,-1368.89,39111.11,0.00"), std::string::npos);
  EXPECT_NE(csv.out.find("20,"), std::string::npos);
  EXPECT_NE(csv.out.find(",-2500.05"), std::string::npos);
  EXPECT_NE(csv.out.find("Carência,3"), std::string::npos);

  args = loan;
  args.insert(args.end(), {"--schedule", "text"});
  const test::HeadlessRun text = RunHeadlessArgs(args);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("CET                       \t       1.3935 %\t      18.0654 %"),
            std::string::npos)
      << text.out.substr(0, 900);
  EXPECT_NE(text.out.find("Total Extraordinário      \t      -5,500.05"), std::string::npos);
  EXPECT_NE(text.out.find("Prazo economizado"), std::string::npos);
  EXPECT_NE(text.out.find("Amortização"), std::string::npos);
}

TEST(ScheduleOptions, RefusalsSayWhyAndExitTwo) {
  const std::string loan = "48 n 1 i 10000 PV 0 FV";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--keys", loan, "--schedule", "csv", "--extra", "48:100"},
       "A amortização extraordinária do período 48 vem depois do fim do empréstimo (período 48)."},
      {{"--keys", loan, "--schedule", "csv", "--extra", "10:8000,30:2000"},
       "A amortização extraordinária do período 30 vem depois do fim do empréstimo"},
      {{"--keys", loan, "--schedule", "csv", "--extra", "10:20000"},
       "A amortização extraordinária do período 10 é maior que o saldo que resta."},
      {{"--keys", loan, "--schedule", "csv", "--extra", "5:10,5:20"},
       "O período 5 tem mais de uma amortização extraordinária."},
      {{"--keys", loan, "--schedule", "csv", "--grace", "48"},
       "A carência (48 períodos) tem que ser menor que o prazo (48 períodos)."},
      {{"--keys", loan, "--schedule", "csv", "--grace", "3", "--extra", "2:100"},
       "A amortização extraordinária do período 2 cai na carência (3 períodos)."},
      {{"--keys", "g 7 " + loan, "--schedule", "csv", "--grace", "3"},
       "A carência só se aplica a pagamentos no fim do período (END)."},
      {{"--keys", "g 7 " + loan, "--schedule", "csv", "--sac", "--cents"}, kSacBeginText},
      {{"--keys", loan, "--schedule", "csv", "--fee", "20000"}, kNoCostRateText},
      {{"--keys", loan, "--cents"}, "--cents needs --schedule"},
      {{"--keys", "12 n 1 i 1e17 PV 0 FV", "--schedule", "csv", "--cents"}, kCentsTooLargeText},
      {{"--keys", loan, "--schedule", "csv", "--extra", "5:x"},
       "--extra needs PERIOD:AMOUNT[,PERIOD:AMOUNT...], not 5:x"},
      {{"--keys", loan, "--schedule", "csv", "--extra-mode", "prazo"},
       "--extra-mode needs term or payment, not prazo"},
      {{"--keys", loan, "--schedule", "csv", "--grace", "3:deferred"},
       "--grace needs PERIODS[:paid|capitalized], not 3:deferred"},
      {{"--keys", loan, "--schedule", "csv", "--fee-rate", "-1"},
       "--fee-rate needs an amount of 0 or more, not -1"},
  };
  for (const Case& c : cases) {
    const test::HeadlessRun run = RunHeadlessArgs(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << "\n" << run.err;
  }
}

// Extra payments in both modes against the plain loan: the term shrinks only in term mode,
// the interest in both; the panel says by how much.
TEST(ScheduleOptions, PanelShowsWhatExtraPaymentsSave) {
  ScheduleParams p;
  p.periods = 120;
  p.i = 0.01L;
  p.pv = 50000;
  p.extras = {{12, 5000}, {30, 7000}};
  for (const ExtraMode mode : {ExtraMode::ReduceTerm, ExtraMode::ReducePayment}) {
    p.extraMode = mode;
    ScheduleTable table;
    ASSERT_TRUE(BuildSchedule(p, table));
    MachineState m;
    const ScheduleViewTexts view = MakeScheduleViewTexts(table, m, EngineState{}, 74);
    ASSERT_EQ(view.panel.more.size(), 2u);
    EXPECT_EQ(view.panel.more[0][0], kPeriodsSavedText);
    EXPECT_EQ(view.panel.more[0][1], mode == ExtraMode::ReduceTerm ? "36" : "0");
    EXPECT_EQ(view.panel.more[1][0], kInterestSavedText);
    // 36,082.57 of interest without them (decimal reference), less what the table pays.
    EXPECT_EQ(view.panel.more[1][1], mode == ExtraMode::ReduceTerm ? " 14,442.38" : " 6,848.41");
    EXPECT_EQ(view.totalExtra, "-12,000.00");
    EXPECT_NE(view.heading[0].find("Amortização"), std::string::npos);
    EXPECT_NE(view.lines[11].find("-5,000.00"), std::string::npos);
  }
}

// After a carência the payment chart is scaled by the first payment that amortizes, and a
// capitalized carência's growing balance stays inside the balance chart.
TEST(ScheduleOptions, ChartsOfACarencia) {
  ScheduleParams p;
  p.periods = 36;
  p.i = 0.015L;
  p.pv = 20000;
  p.grace = 6;
  p.graceKind = GraceKind::Capitalized;
  ScheduleTable table;
  ASSERT_TRUE(BuildSchedule(p, table));
  EXPECT_EQ(ChartTopPayment(table), table.payment);
  EXPECT_TRUE(ChartPaymentsChange(table));
  const std::vector<int> totals = PaymentTotalHeights(table);
  EXPECT_EQ(totals[0], 0);      // nothing paid while the interest is capitalized
  EXPECT_EQ(totals[10], 1000);  // the level payment at the top
  const std::vector<int> balance = BalanceChartHeights(table);
  EXPECT_EQ(balance[5], 1000);  // the balance is largest at the end of the carência
  EXPECT_LT(balance[0], 1000);
}

// The dialog's list of extra payments in the user's notation, read back as it is shown.
TEST(ScheduleOptions, ExtraListReadsTheUsersNotation) {
  const NumberSeparators portuguese{'.', ',', "R$"};
  std::vector<ExtraPayment> extras;
  std::string error;
  ASSERT_TRUE(ReadExtraList(" 12: 5.000,50 ; 24:R$ 3.000;", portuguese, extras, error)) << error;
  ASSERT_EQ(extras.size(), 2u);
  EXPECT_EQ(extras[0].period, 12);
  EXPECT_EQ(extras[0].amount, 5000.5L);
  EXPECT_EQ(extras[1].amount, 3000);
  EXPECT_EQ(ExtraListText(extras, '.', ','), "12: 5.000,50; 24: 3.000,00");
  std::vector<ExtraPayment> again;
  ASSERT_TRUE(ReadExtraList(ExtraListText(extras, '.', ','), portuguese, again, error));
  EXPECT_EQ(again[0].amount, extras[0].amount);
  ASSERT_TRUE(ReadExtraList("", portuguese, again, error));
  EXPECT_TRUE(again.empty());
  for (const char* bad : {"12 5000", "x: 10", "12:", "123456: 1", "12: 5; 13 4"}) {
    extras = {{1, 1}};
    EXPECT_FALSE(ReadExtraList(bad, portuguese, extras, error)) << bad;
    EXPECT_EQ(extras.size(), 1u) << "a list that cannot be read changes nothing";
    EXPECT_NE(error.find("período: valor"), std::string::npos);
  }
  Real cost = 7;
  EXPECT_TRUE(ReadCostAmount("1.234,56", portuguese, cost));
  EXPECT_EQ(cost, 1234.56L);
  EXPECT_TRUE(ReadCostAmount("", portuguese, cost));
  EXPECT_EQ(cost, 0);
  EXPECT_FALSE(ReadCostAmount("-5", portuguese, cost));
}

}  // namespace
}  // namespace numora

namespace numora {
namespace {

// The printed schedule starts with the loan's inputs, the choices only when made, in the
// user's separators.
TEST(ScheduleOptions, PrintedInputsNameEveryChoiceMade) {
  ScheduleParams p;
  p.periods = 48;
  p.i = 0.012L;
  p.pv = 40000;
  p.kind = AmortizationKind::ConstantAmortization;
  ScheduleTable plain;
  ASSERT_TRUE(BuildSchedule(p, plain));
  const std::string plainText = BuildScheduleText(ScheduleTextFormat::Print, {}, &plain, '.', ',');
  EXPECT_EQ(plainText.substr(0, plainText.find("\r\n\r\n")),
            "Sistema                    Amortização constante (SAC)\r\n"
            "n                          48\r\n"
            "i                          1,2000 %\r\n"
            "PV                         40.000,00\r\n"
            "FV                         0,00\r\n"
            "Pagamentos                 no fim do período (END)");
  p.cents = true;
  p.grace = 3;
  p.extras = {{10, 3000}, {20, 2500.05L}};
  p.costs.fee = 850;
  ScheduleTable chosen;
  ASSERT_TRUE(BuildSchedule(p, chosen));
  const std::string text = BuildScheduleText(ScheduleTextFormat::Print, {}, &chosen, '.', ',');
  for (const char* line :
       {"Em centavos                sim\r\n",
        "Carência                   3 períodos, juros pagos\r\n",
        "Amortizações extraordinárias 10: 3.000,00; 20: 2.500,05\r\n",
        "Amortizações reduzem       reduzir o prazo\r\n", "Custos no início           850,00\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find("Custo por pagamento"), std::string::npos);
  // The clipboard's layouts carry no inputs.
  EXPECT_EQ(BuildScheduleText(ScheduleTextFormat::Text, {}, &chosen, '.', ',').find("Sistema"),
            std::string::npos);
}

}  // namespace
}  // namespace numora
