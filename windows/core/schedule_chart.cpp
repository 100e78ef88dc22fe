/*
 * Turns a built schedule into what its charts need: integer heights measured against
 * kChartFullScale, axis label texts and the periods that carry an extra payment. FirstPayment sets
 * the scale of both payment series and also decides whether heights are produced at all, while the
 * balance series is scaled by its own first or largest value. A table without periods, or with a
 * payment of practically zero, gives empty height lists.
 */
#include "windows/core/schedule_chart.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace numora {
namespace {

constexpr Real kNoPayment = 1e-30L;

Real FirstPayment(const ScheduleTable& table) {
  if (table.Periods() < 1) return 0;
  // Row 1 lies inside the grace periods here and holds no full payment, so the level payment sets
  // the scale.
  if (table.params.grace > 0) return std::fabs(table.payment);
  return std::fabs(table.rows[1].principal) + std::fabs(table.rows[1].interest);
}

// An amount beside a chart: the schedule's own form, without its sign position.
std::string AxisAmount(Real v, char group, char decimal) {
  std::string text = FormatScheduleAmount(v, group, decimal);
  const size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? text : text.substr(start);
}

}  // namespace

ChartAxisTexts MakeChartAxisTexts(const ScheduleTable& table, char group, char decimal) {
  ChartAxisTexts t;
  t.balanceTop = AxisAmount(table.params.pv, group, decimal);
  t.balanceBottom = AxisAmount(0, group, decimal);
  t.paymentTop = AxisAmount(ChartTopPayment(table), group, decimal);
  t.paymentBottom = t.balanceBottom;
  t.firstPeriod = FormatScheduleCount(1, group);
  t.lastPeriod = FormatScheduleCount(table.Periods(), group);
  return t;
}

Real ChartTopPayment(const ScheduleTable& table) {
  if (table.Periods() < 1) return 0;
  if (table.params.grace > 0) return table.payment;
  return table.rows[1].principal + table.rows[1].interest;
}

bool ChartPaymentsChange(const ScheduleTable& table) {
  const ScheduleParams& p = table.params;
  // Extra payments that shorten the term leave the payment as it is, so they do not count.
  return p.kind == AmortizationKind::ConstantAmortization || p.grace > 0 ||
         (!p.extras.empty() && p.extraMode == ExtraMode::ReducePayment);
}

std::vector<int> PaymentChartHeights(const ScheduleTable& table) {
  const Real full = FirstPayment(table);
  std::vector<int> heights;
  if (full < kNoPayment) return heights;
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    const Real y = std::trunc(std::fabs(table.rows[k].principal) * kChartFullScale / full);
    // With a full payment of 100, a principal of 25 gives a quarter of the scale; a principal as
    // large as the whole payment gets the marker kChartAboveTop instead of a height.
    heights.push_back(y >= kChartFullScale ? kChartAboveTop : static_cast<int>(y));
  }
  return heights;
}

std::vector<int> PaymentTotalHeights(const ScheduleTable& table) {
  const Real full = FirstPayment(table);
  std::vector<int> heights;
  if (full < kNoPayment) return heights;
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    const ScheduleRow& row = table.rows[k];
    // The payment's own size (a capitalized interest is no payment); rounding of the parts
    // must not take a full payment a step below the top.
    const Real y =
        std::trunc(std::fabs(row.principal + row.interest) * kChartFullScale / full + 1e-9L);
    heights.push_back(static_cast<int>(std::min<Real>(y, kChartFullScale)));
  }
  return heights;
}

std::vector<int> ExtraPaymentPeriods(const ScheduleTable& table) {
  std::vector<int> periods;
  for (int32_t k = 1; k <= table.Periods(); ++k)
    if (table.rows[k].extra != 0) periods.push_back(k);
  return periods;
}

std::vector<int> BalanceChartHeights(const ScheduleTable& table) {
  std::vector<int> heights;
  if (FirstPayment(table) < kNoPayment) return heights;
  // Reading row 1 relies on the test above, which has already returned for a table without
  // periods.
  const bool negative = table.rows[1].balance < 0;  // zero counts as positive
  std::vector<Real> drawn;
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    const Real b = table.rows[k].balance;
    // The series stops at the first change of sign, so the result can be shorter than Periods().
    if ((b < 0) != negative) break;
    drawn.push_back(std::fabs(b));
  }
  Real top = drawn.empty() ? 0 : drawn.front();
  // A capitalized carência makes the balance grow first: its largest is the top then.
  if ((top == 0 || table.params.grace > 0) && !drawn.empty())
    top = *std::max_element(drawn.begin(), drawn.end());
  for (Real b : drawn) {
    // A top of 0 means that the drawn balances are all zero; they get height 0 instead of a
    // division by zero.
    const Real y = top == 0 ? 0 : std::trunc(b * kChartFullScale / top);
    heights.push_back(static_cast<int>(std::min<Real>(y, kChartFullScale)));
  }
  return heights;
}

}  // namespace numora
