// The schedules held against tables worked out in exact decimal arithmetic by
// schedule_reference.py: long loans at high rates that end where they must, small loans as
// exact as large ones, em centavos to the cent, extra payments in both modes, both kinds of
// carência, and the all-in cost against the rate of the same flows found outside.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "windows/core/schedule.h"
#include "windows/core/schedule_cost.h"

namespace numora {
namespace {

struct ReferenceCase {
  std::string name;
  std::map<std::string, std::string> params;
  std::vector<ScheduleRow> rows;  // periods 1..N
  ScheduleTotals totals;
  bool haveCost = false;
  Real cost = 0;
};

Real Number(const std::string& text) {
  return std::strtold(text.c_str(), nullptr);
}

std::vector<ReferenceCase> LoadCases() {
  std::ifstream file(NUMORA_TEST_DIR "/windows/core/schedule_reference.txt");
  std::vector<ReferenceCase> cases;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "case") {
      cases.emplace_back();
      in >> cases.back().name;
      std::string pair;
      while (in >> pair) {
        const size_t eq = pair.find('=');
        cases.back().params[pair.substr(0, eq)] = pair.substr(eq + 1);
      }
    } else if (word == "totals") {
      std::string p, i, e;
      in >> p >> i >> e;
      cases.back().totals = {Number(p), Number(i), Number(e)};
    } else if (word == "cet") {
      std::string r;
      in >> r;
      cases.back().haveCost = true;
      cases.back().cost = Number(r);
    } else if (!word.empty() && word[0] >= '0' && word[0] <= '9') {
      std::string p, i, b, e;
      in >> p >> i >> b >> e;
      cases.back().rows.push_back({Number(p), Number(i), Number(b), Number(e)});
    }
  }
  return cases;
}

ScheduleParams ParamsOf(const ReferenceCase& c) {
  auto get = [&c](const char* key, const char* otherwise) {
    const auto it = c.params.find(key);
    return it == c.params.end() ? std::string(otherwise) : it->second;
  };
  ScheduleParams p;
  p.kind = get("kind", "price") == "sac" ? AmortizationKind::ConstantAmortization
                                         : AmortizationKind::EqualPayment;
  p.periods = std::stoi(get("n", "0"));
  p.i = Number(get("i", "0"));
  p.pv = Number(get("pv", "0"));
  p.fv = Number(get("fv", "0"));
  p.begin = std::stoi(get("begin", "0"));
  p.cents = get("cents", "0") == "1";
  p.grace = std::stoi(get("grace", "0"));
  p.graceKind =
      get("gracekind", "paid") == "capitalized" ? GraceKind::Capitalized : GraceKind::InterestPaid;
  p.extraMode = get("mode", "term") == "payment" ? ExtraMode::ReducePayment : ExtraMode::ReduceTerm;
  std::istringstream extras(get("extras", ""));
  std::string item;
  while (std::getline(extras, item, ','))
    p.extras.push_back({std::stoi(item), Number(item.substr(item.find(':') + 1))});
  p.costs = {Number(get("fee", "0")), Number(get("feerate", "0")), Number(get("perpay", "0"))};
  return p;
}

class ScheduleReference : public testing::TestWithParam<ReferenceCase> {};

// Em centavos every part is the reference's to the cent (exactly, as decimal cents); in full
// precision to a few units of the last digits of the largest amount of the table.
TEST_P(ScheduleReference, EveryRowAndTheTotals) {
  const ReferenceCase& c = GetParam();
  const ScheduleParams p = ParamsOf(c);
  ScheduleTable table;
  std::string reason;
  ASSERT_TRUE(BuildSchedule(p, table, reason)) << reason;
  ASSERT_EQ(table.Periods(), static_cast<int32_t>(c.rows.size()));
  Real largest = std::max(std::fabs(p.pv), std::fabs(p.fv));
  for (const ScheduleRow& row : c.rows) largest = std::max(largest, std::fabs(row.balance));
  const Real tolerance = p.cents ? 1e-9L : largest * 1e-13L;
  for (int32_t k = 1; k <= table.Periods(); ++k) {
    const ScheduleRow& want = c.rows[static_cast<size_t>(k - 1)];
    const ScheduleRow& got = table.rows[static_cast<size_t>(k)];
    ASSERT_NEAR(got.principal, want.principal, tolerance) << "period " << k;
    ASSERT_NEAR(got.interest, want.interest, tolerance) << "period " << k;
    ASSERT_NEAR(got.balance, want.balance, tolerance) << "period " << k;
    ASSERT_NEAR(got.extra, want.extra, tolerance) << "period " << k;
  }
  const ScheduleTotals totals = SumSchedule(table);
  EXPECT_NEAR(totals.principal, c.totals.principal, tolerance);
  EXPECT_NEAR(totals.interest, c.totals.interest, p.cents ? tolerance : largest * 1e-12L);
  EXPECT_NEAR(totals.extra, c.totals.extra, tolerance);
  if (c.haveCost) {
    const ScheduleCost cost = ScheduleCostRate(table);
    ASSERT_TRUE(cost.found) << cost.reason;
    EXPECT_NEAR(cost.rate, c.cost, 1e-12L);
  }
}

INSTANTIATE_TEST_SUITE_P(DecimalTables, ScheduleReference, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace numora
