// The viewers' lines and the editors' field forms, built from the machine state.
#include "windows/core/viewer_texts.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(StackViewerLine, FallsBackToScientificWhenTooWideForTheField) {
  EngineState s;  // 2 decimals, "," and "."
  // The third decimal rounds up (1234.5678 to 1,234.57), and the leading blank holds the place a
  // minus sign would take.
  EXPECT_EQ(StackViewerLine(s, 1234.5678L, 15), " 1,234.57 ");
  // " 123,456,789,012.00 " has 20 characters: scientific form.
  EXPECT_EQ(StackViewerLine(s, 123456789012.0L, 15), " 1.23 11 ");
  EXPECT_EQ(StackViewerLine(s, 123456789012.0L, 20), " 1.23 11 ");  // fixed limit 9 anyway
  // Nine integer digits are still within the fixed limit, and the 16 characters fit the field of
  // 17.
  EXPECT_EQ(StackViewerLine(s, 123456789.0L, 17), " 123,456,789.00 ");
  // The minus sign replaces the leading blank, so the length is still 16, one too many for 15.
  EXPECT_EQ(StackViewerLine(s, -123456789.0L, 15), "-1.23 8 ");
  // Fixed form with two decimals would show this as 0.00; the exponent keeps its digits visible.
  EXPECT_EQ(StackViewerLine(s, 1.5E-12L, 15), " 1.50 -12 ");
}

TEST(StackViewerLine, IgnoresTheScientificDisplayMode) {
  EngineState s;
  s.modes.sciDisplay = 1;
  s.separators.thousandsSep = '.';
  s.separators.decimalSep = ',';
  EXPECT_EQ(StackViewerLine(s, 1234.5L, 15), " 1.234,50 ");
}

TEST(StackViewerLines, ListsXYZTAndLastX) {
  MachineState m;
  // Five different values, so a swapped register changes a line.
  m.x = 1, m.y = 2, m.z = 3, m.t = 4, m.lastX = 5;
  const auto lines = StackViewerLines(m, EngineState{}, 15);
  EXPECT_EQ(lines[0], " 1.00 ");
  EXPECT_EQ(lines[3], " 4.00 ");
  EXPECT_EQ(lines[4], " 5.00 ");
}

TEST(FinRegViewerLines, ShowsTheRateInPercentAndThePaymentMode) {
  MachineState m;
  // The machine keeps the rate as a fraction: 0.005 times 100 gives the 0.50 % expected below.
  m.finN = 360, m.finI = 0.005L, m.finPV = 100000, m.finPMT = -599.5505251L, m.finFV = 0;
  EngineState s;
  auto lines = FinRegViewerLines(m, s);
  EXPECT_EQ(lines[0], " 360.00 ");
  EXPECT_EQ(lines[1], " 0.50 % ");
  EXPECT_EQ(lines[2], " 100,000.00 ");
  EXPECT_EQ(lines[3], "-599.55 ");
  EXPECT_EQ(lines[5], "END ");
  s.modes.beginMode = 1;
  m.finI = 1.5E10L;  // 1.5E12 %: the exponent comes before the percent sign
  lines = FinRegViewerLines(m, s);
  EXPECT_EQ(lines[1], " 1.50 12% ");
  EXPECT_EQ(lines[5], "BEGIN ");
}

TEST(StatViewerLines, ShowsTheSumsR1ToR6) {
  MachineState m;
  for (int k = 0; k < kRegisterCount; ++k) m.reg[k] = k;
  m.reg[6] = 2.5E20L;
  const auto lines = StatViewerLines(m, EngineState{});
  EXPECT_EQ(lines[0], " 1.00  ");
  EXPECT_EQ(lines[4], " 5.00  ");
  EXPECT_EQ(lines[5], " 2.50 20 ");
}

TEST(FieldForms, DisplayRateAndFullPrecision) {
  EngineState s;
  EXPECT_EQ(DisplayForm(s, -1000), "-1,000.00 ");
  // A three-digit exponent takes up the trailing blank that shorter ones leave.
  EXPECT_EQ(DisplayForm(s, 1E100L), " 1.00 100");
  // RateForm takes a value already in percent: 10 stays 10, with five decimals.
  EXPECT_EQ(RateForm(s, 10), " 10.00000 ");
  EXPECT_EQ(RateForm(s, 1234.5L), " 1.23450 3");  // beyond three integer places
  // Fifteen significant digits, without the padding blanks of the display forms.
  EXPECT_EQ(FullPrecisionForm(s, 1.0L / 3), "0.333333333333333");
  EXPECT_EQ(FullPrecisionForm(s, -1E-100L), "-1E-100");
  EXPECT_EQ(FullPrecisionForm(s, 1234.5L), "1234.5");
  // Under a decimal comma the field shows the comma and no group separator.
  s.separators.thousandsSep = '.';
  s.separators.decimalSep = ',';
  EXPECT_EQ(FullPrecisionForm(s, 7.5L), "7,5");
  EXPECT_EQ(FullPrecisionForm(s, 1234567.25L), "1234567,25");
  EXPECT_EQ(FullPrecisionForm(s, 1.5E20L), "1,5E+20");
}

}  // namespace
}  // namespace numora
