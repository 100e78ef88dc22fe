// The heights of the two charts of the amortization graph, on a scale of 0 to 1,000 per
// period: how much of the first payment each period's principal part is, and the balance.
#pragma once

#include <string>
#include <vector>

#include "windows/core/schedule.h"

namespace numora {

inline constexpr int kChartFullScale = 1000;
// A principal part at or above the full payment is drawn just past the top edge, so that the
// filled area reaches it.
inline constexpr int kChartAboveTop = 1005;

// The payment at the top of the payment chart, with its sign: the first one, or after a
// carência the first payment that amortizes.
Real ChartTopPayment(const ScheduleTable& table);
// Whether the payment changes over the table (constant amortization, a carência, extra
// payments that lower it), so that the chart draws the whole payment too.
bool ChartPaymentsChange(const ScheduleTable& table);

// Periods 1..N: |principal part| / |ChartTopPayment| on the full scale. Empty when the first
// payment is zero (below 1e-30): then nothing is drawn.
std::vector<int> PaymentChartHeights(const ScheduleTable& table);

// Periods 1..N: the whole payment (|principal part| + |interest part|) against the first one,
// on the full scale, at most the full scale. Level payments stay at the top; with constant
// amortization the payment falls. Empty when the first payment is zero.
std::vector<int> PaymentTotalHeights(const ScheduleTable& table);

// The periods whose row holds an extra payment, in order.
std::vector<int> ExtraPaymentPeriods(const ScheduleTable& table);

// The balance after each period, from period 1 up to the last one before the balance changes
// sign, scaled so that the balance after period 1 is the top. When that balance is exactly 0
// the largest balance drawn is the top instead, and a balance that stays 0 lies on the bottom.
// Empty when the first payment is zero.
std::vector<int> BalanceChartHeights(const ScheduleTable& table);

// The texts beside and under the charts, all amounts written by one formatter with the user's
// separators: the balance chart's top (PV) and bottom, the payment chart's top
// (ChartTopPayment) and bottom, and the first and last period, grouped as the panel groups them.
struct ChartAxisTexts {
  std::string balanceTop, balanceBottom;
  std::string paymentTop, paymentBottom;
  std::string firstPeriod, lastPeriod;
};
ChartAxisTexts MakeChartAxisTexts(const ScheduleTable& table, char group, char decimal);

}  // namespace numora
