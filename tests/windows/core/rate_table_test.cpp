// The rows of the window "Taxas Equivalentes", and a result put into X: the stack as for a
// keyed number, and its lines on the paper tape.
#include "windows/core/rate_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/entry.h"
#include "engine/undo_history.h"
#include "tests/test_support.h"
#include "windows/core/tape.h"

namespace numora {
namespace {

// Checks how one rate is restated for other periods and how a chosen result enters the calculator.
// AnswerRates turns a RateQuestion into rows of label, text and optional value: seven rate rows
// come first, then a factor row when days is set, then three rows when both dates are set. The
// tests read rows by index, so this order is part of what they hold fixed. PutValueInX then takes
// a value and a label to the engine, where stack, undo history, entry state and tape must agree.
TEST(RateTable, RowsShowEveryPeriodTheNominalRateTheFactorAndTheBusinessDays) {
  RateQuestion q;
  q.ratePercent = 1.2L;
  q.period = RatePeriod::Month;
  q.days = 21;
  q.from = MakeDate(2027, 1, 2);
  q.to = MakeDate(2027, 12, 31);
  const std::vector<RateRow> rows = AnswerRates(q, HolidayCalendar(), kDateModeDMY, '.', ',');
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].label, "Taxa ao dia útil");
  EXPECT_EQ(rows[2].text, "1,2 %");
  EXPECT_EQ(rows[2].value, 1.2L);
  EXPECT_EQ(rows[3].text, "3,6433728 %");
  EXPECT_EQ(rows[5].label, "Taxa ao ano");
  EXPECT_EQ(rows[5].text, "15,3894624182586 %");
  EXPECT_EQ(rows[6].label, "Taxa nominal anual, capitalizada ao mês");
  EXPECT_EQ(rows[6].text, "14,4 %");
  EXPECT_EQ(rows[7].label, "Fator em 21 dias úteis");
  EXPECT_EQ(rows[8].label, "Dias úteis de 02.01.2027 a 31.12.2027");
  // From 2 January to 31 December is 363 calendar days, but weekends alone would leave about 260
  // of them, so 250 shows that a default HolidayCalendar takes out holidays too.
  EXPECT_EQ(rows[8].text, "250");
  EXPECT_EQ(rows[9].text, "363");
  EXPECT_EQ(rows[10].label, "Fator de 02.01.2027 a 31.12.2027 em dias úteis");
  // 1.2 % a month is (1.012)^(12/252) a business day: over 21 of them, exactly the month.
  ASSERT_TRUE(rows[7].value.has_value());
  EXPECT_NEAR(*rows[7].value, 1.012L, 1e-18L);
}

// The help's worked example: a CDI of 13.65 % a year.
TEST(RateTable, TheHelpsCdiExample) {
  RateQuestion q;
  q.ratePercent = 13.65L;
  q.period = RatePeriod::Year;
  q.days = 21;
  const std::vector<RateRow> rows = AnswerRates(q, HolidayCalendar(), kDateModeDMY, '.', ',');
  EXPECT_EQ(rows[0].text, "0,0507880373261858 %");
  // 21 of 252 business days is a twelfth of the year, so the factor is 1.1365^(1/12).
  EXPECT_EQ(rows[7].text, "1,01071983039205");
}

TEST(RateTable, RowsWithoutARateOrBeyondTheRangeHaveNoValue) {
  RateQuestion q;
  std::vector<RateRow> rows = AnswerRates(q, HolidayCalendar(), kDateModeDMY, '.', ',');
  // With neither days nor dates, only the seven rate rows remain.
  ASSERT_EQ(rows.size(), 7u);
  for (const RateRow& row : rows) EXPECT_FALSE(row.value.has_value()) << row.label;
  q.ratePercent = -100;
  rows = AnswerRates(q, HolidayCalendar(), kDateModeDMY, '.', ',');
  EXPECT_EQ(rows[0].text, "taxa abaixo de -100 %");
  // 1e300 % is a factor of about 1e298 a business day. Over 252 of them that is about 1e75096, far
  // beyond the roughly 1e4932 an 80-bit long double can hold.
  q.ratePercent = 1e300L;
  q.period = RatePeriod::BusinessDay;
  rows = AnswerRates(q, HolidayCalendar(), kDateModeDMY, '.', ',');
  EXPECT_TRUE(rows[1].value.has_value());  // per calendar day: smaller, still a number
  EXPECT_EQ(rows[5].text, "fora do alcance");
  EXPECT_FALSE(rows[5].value.has_value());
}

TEST(RateTable, NumbersKeepFifteenDigitsAndTheUsersSeparators) {
  EXPECT_EQ(ResultNumberText(1234567.25L, '.', ','), "1.234.567,25");
  EXPECT_EQ(ResultNumberText(1234567.25L, ',', '.'), "1,234,567.25");
  EXPECT_EQ(ResultNumberText(-0.0568188542052035L, '.', ','), "-0,0568188542052035");
  // The sixteenth digit is dropped here, and the exponent form still takes the user's decimal
  // separator.
  EXPECT_EQ(ResultNumberText(7.237005577332262e77L, '.', ','), "7,23700557733226e+77");
  EXPECT_EQ(ResultNumberText(250, '.', ','), "250");
}

// The engine belongs to the base and so exists before the constructor body hands it the tape's
// address. The object must stay in place while keys are pressed.
struct TapeCalculator : test::Calculator {
  Tape tape;
  TapeCalculator() { engine.keyRecorder = &tape; }
};

TEST(PutValueInX, LiftsAsAKeyedNumberAndWritesTheTape) {
  TapeCalculator c;
  c.Keys("7 ENTER");  // ENTER copied X: the value takes its place
  ASSERT_TRUE(PutValueInX(c.engine, 15.5L, "Taxa ao ano"));
  EXPECT_EQ(c.X(), 15.5L);
  EXPECT_EQ(c.engine.machine.y, 7);
  EXPECT_EQ(c.engine.machine.z, 0);
  // Keying 2 must lift 15.5 to Y for the sum to be 17.5: unlike ENTER, the put value leaves the
  // stack ready to lift.
  c.Keys("2 +");
  EXPECT_EQ(c.X(), 17.5L);
  c.Keys("3");  // a number being keyed moves up
  ASSERT_TRUE(PutValueInX(c.engine, 250, "Dias úteis"));
  EXPECT_EQ(c.X(), 250);
  EXPECT_EQ(c.engine.machine.y, 3);
  EXPECT_EQ(c.engine.machine.z, 17.5L);
  EXPECT_EQ(c.tape.Text(),
            "7 ENTER\nTaxa ao ano\n= 15.50\n2 +\n= 17.50\n3\nDias úteis\n= 250.00\n");
}

TEST(PutValueInX, IsOneStepOfUndo) {
  test::Calculator c;
  c.Keys("7 ENTER 8");
  ASSERT_TRUE(PutValueInX(c.engine, 15.5L, "Taxa ao ano"));
  // One undo must bring back both the 8 in X and the 7 in Y, so the lift and the new value count
  // as a single step.
  ASSERT_TRUE(UndoLastStep(c.engine));
  EXPECT_EQ(c.X(), 8);
  EXPECT_EQ(c.engine.machine.y, 7);
  ASSERT_TRUE(RedoStep(c.engine));
  EXPECT_EQ(c.X(), 15.5L);
  EXPECT_EQ(c.engine.machine.y, 8);
}

TEST(PutValueInX, IsRefusedInProgramModeAndClearsAPrefixOrAnError) {
  test::Calculator c;
  c.Keys("f R/S");  // program mode
  EXPECT_FALSE(PutValueInX(c.engine, 1, "x"));
  c.Keys("f R/S 1 ENTER 0 /");  // division by zero
  ASSERT_EQ(c.engine.state.entryState, kErrorShown);
  ASSERT_TRUE(PutValueInX(c.engine, 2, "x"));
  EXPECT_EQ(c.engine.state.entryState, kIdle);
  EXPECT_EQ(c.X(), 2);
  // The f prefix is left waiting for its second key; if it survived the put, the next key would be
  // read as shifted.
  c.Keys("f");
  ASSERT_TRUE(PutValueInX(c.engine, 3, "x"));
  EXPECT_EQ(c.engine.state.pending.prefix, kPrefixNone);
}

}  // namespace
}  // namespace numora
