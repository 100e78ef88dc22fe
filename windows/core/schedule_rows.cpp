// The rows of the amortization schedule: equal payments or constant amortization, in full
// precision or em centavos, with a carência and extra payments.
//
// In full precision each balance is worked out from what is left to pay (the present value of
// the remaining payments and of the balance the loan ends on), never carried from the row
// before: at high rates over many periods the carried balance multiplies its own rounding by
// the growth of the loan and drifts away from the end. Em centavos the balance is carried, as a
// lender's table does, but in whole cents, which add up exactly; the last payment takes what is
// left.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/checked_math.h"
#include "base/language.h"
#include "functions/tvm.h"
#include "windows/core/schedule.h"

namespace numora {
namespace {

constexpr Real kZeroRate = 1e-30L;
// A remaining term this close to a whole number of periods is that number.
constexpr Real kWholeTerm = 1e-9L;
// Parts below this share of the largest amount of the table are rounding dust, stored as 0.
constexpr Real kDustShare = 1e-16L;
// Cents are held in reals as whole numbers, exact up to this size.
constexpr Real kLargestCents = 9e18L;

// (1 + i)^-x and the annuity factor (1 - (1 + i)^-x) / i for a real number of periods x,
// accurate for small rates as well.
Real Discount(Real i, Real x) {
  if (std::fabs(i) < kZeroRate) return 1;
  return CheckedResult(std::exp(-x * CheckedResult(std::log1p(i))));
}
Real Annuity(Real i, Real x) {
  if (std::fabs(i) < kZeroRate) return x;
  return CheckedDivide(-CheckedResult(std::expm1(-x * CheckedResult(std::log1p(i)))), i);
}

Real Sign(Real v) {
  return v < 0 ? -1 : 1;
}

// Half up, away from zero. The relative nudge puts a product that a decimal rate makes an
// exact half cent (1234.5 cents from 0.5 %) on the side decimal arithmetic puts it, whatever
// the binary rounding of the rate.
Real RoundCents(Real cents) {
  const Real rounded = std::floor(std::fabs(cents) * (1 + 1e-12L) + 0.5L);
  if (!(rounded < kLargestCents)) RaiseMathError(kFpeOverflow);
  return cents < 0 ? -rounded : rounded;
}
Real CentsOf(Real amount) {
  return RoundCents(CheckedMultiply(amount, 100));
}

std::string PeriodMessage(const char* format, int32_t a, int32_t b = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

const ExtraPayment* ExtraAt(const ScheduleParams& p, int32_t period) {
  for (const ExtraPayment& e : p.extras)
    if (e.period == period) return &e;
  return nullptr;
}

// The balance the table ends on: -FV, in BEGIN mode discounted by the one period between the
// last payment and the day FV falls due.
Real EndBalance(const ScheduleParams& p) {
  return p.begin ? CheckedDivide(-p.fv, CheckedAdd(1, p.i)) : -p.fv;
}

// The extra payment of a period, with the sign that moves the balance toward the end, or a
// reason when it is larger than what is left. Sets ends when it pays off the loan.
bool SignedExtra(const ExtraPayment& e, Real left, Real slack, Real& amount, bool& ends,
                 std::string& reason) {
  amount = Sign(left) * std::fabs(e.amount);
  ends = false;
  if (std::fabs(amount) > std::fabs(left) + slack) {
    reason = PeriodMessage(
        Tr("A amortização extraordinária do período %d é maior que o saldo que resta."), e.period);
    return false;
  }
  if (std::fabs(amount) >= std::fabs(left) - slack) {
    amount = left;
    ends = true;
  }
  return true;
}

// The whole number of rows a term of x periods takes after row t: a fraction takes one more,
// a remainder of rounding none.
int32_t LastRowOf(int32_t t, Real x, int32_t n) {
  const Real whole = std::ceil(x - kWholeTerm);
  return whole >= n - t ? n : t + static_cast<int32_t>(std::max<Real>(whole, 1));
}

// The term that a level payment P takes to bring balance B to the end balance E: the x for
// which B = -P a(x) + E (1 + i)^-x.
Real RemainingTerm(Real i, Real B, Real P, Real E, int32_t most) {
  Real x = most;
  if (std::fabs(i) < kZeroRate) {
    if (P != 0) x = (E - B) / P;
  } else {
    const Real ratio = (B * i + P) / (P + E * i);
    if (ratio > 0 && std::isfinite(ratio)) x = -std::log(ratio) / std::log1p(i);
  }
  if (!(x >= 0) || x > most) x = most;
  const Real whole = std::round(x);
  return std::fabs(x - whole) < kWholeTerm ? whole : x;
}

// What the rows of both precisions share: the inputs, the rows, the end.
struct Rows {
  const ScheduleParams& p;
  int32_t n;
  Real end;
  std::vector<ScheduleRow> rows;
  Real payment = 0;

  explicit Rows(const ScheduleParams& params)
      : p(params), n(params.periods), end(EndBalance(params)) {
    rows.reserve(static_cast<size_t>(n) + 1);
    rows.push_back({0, 0, p.pv, 0});
  }
  bool Sac() const { return p.kind == AmortizationKind::ConstantAmortization; }
  Real Balance() const { return rows.back().balance; }
  // An extra payment planned after the row the loan ends on.
  bool ExtraAfterEnd(std::string& reason) const {
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    for (const ExtraPayment& e : p.extras) {
      if (e.period > last || (e.period == last && rows[last].extra == 0)) {
        reason = PeriodMessage(
            Tr("A amortização extraordinária do período %d vem depois do fim do empréstimo "
               "(período %d)."),
            e.period, last);
        return true;
      }
    }
    return false;
  }
};

// Full precision.
bool BuildExactRows(Rows& r, std::string& reason) {
  const ScheduleParams& p = r.p;
  const Real i = p.i;
  const int32_t n = r.n;
  // In BEGIN mode the first payment is all principal; the rest of the loan is a loan of
  // payments at the ends of the periods that ends one period before FV falls due.
  Real P = p.begin ? SolvePMT(n, i, p.pv, p.fv, 1, 0) : 0;
  int32_t k0 = 0;
  for (int32_t t = 1; t <= p.grace; ++t) {
    const Real before = r.Balance();
    const Real interest = CheckedMultiply(-before, i);
    const Real principal = p.graceKind == GraceKind::Capitalized ? -interest : 0;
    r.rows.push_back({principal, interest, CheckedAdd(before, principal), 0});
    k0 = t;
  }
  Real B0 = r.Balance();
  if (!p.begin) P = SolvePMT(n - k0, i, B0, -r.end, 0, 0);
  Real step = CheckedDivide(CheckedSubtract(r.end, B0), static_cast<Real>(n - k0));
  Real T = n;  // the time the level payments end at: fractional once the term is shortened
  int32_t last = n;
  r.payment = r.Sac() ? CheckedAdd(step, CheckedMultiply(-B0, i)) : P;
  const Real slack = kDustShare * std::max({std::fabs(p.pv), std::fabs(p.fv), std::fabs(B0)});
  for (int32_t t = k0 + 1; t <= last; ++t) {
    const Real before = r.Balance();
    const bool allPrincipal = p.begin && t == 1;
    Real balance;
    if (t == last)
      balance = r.end;
    else if (allPrincipal)
      balance = CheckedAdd(before, P);
    else if (r.Sac())
      balance = CheckedAdd(B0, CheckedMultiply(step, static_cast<Real>(t - k0)));
    else
      balance = CheckedAdd(CheckedMultiply(-P, Annuity(i, T - t)),
                           CheckedMultiply(r.end, Discount(i, T - t)));
    Real principal = CheckedSubtract(balance, before);
    if (t != last && allPrincipal) principal = P;
    if (t != last && r.Sac()) principal = step;
    ScheduleRow row{principal, allPrincipal ? 0 : CheckedMultiply(-before, i), balance, 0};
    const ExtraPayment* extra = ExtraAt(p, t);
    if (extra && t < last) {
      bool ends = false;
      if (!SignedExtra(*extra, CheckedSubtract(r.end, balance), slack, row.extra, ends, reason))
        return false;
      row.balance = ends ? r.end : CheckedAdd(balance, row.extra);
      r.rows.push_back(row);
      if (ends) break;
      B0 = row.balance;
      k0 = t;
      if (p.extraMode == ExtraMode::ReducePayment) {
        if (r.Sac())
          step = CheckedDivide(CheckedSubtract(r.end, B0), static_cast<Real>(n - t));
        else
          P = SolvePMT(n - t, i, B0, -r.end, 0, 0);
      } else if (r.Sac()) {
        if (step != 0) last = LastRowOf(t, CheckedDivide(CheckedSubtract(r.end, B0), step), n);
      } else {
        const Real x = RemainingTerm(i, B0, P, r.end, n - t);
        T = t + x;
        last = LastRowOf(t, x, n);
      }
      continue;
    }
    r.rows.push_back(row);
  }
  return !r.ExtraAfterEnd(reason);
}

// Em centavos: whole cents carried row by row.
bool BuildCentRows(Rows& r, std::string& reason) {
  const ScheduleParams& p = r.p;
  const Real i = p.i;
  const int32_t n = r.n;
  const Real end = CentsOf(r.end);
  auto levelPayment = [&](int32_t periods, Real balance) {
    return CentsOf(SolvePMT(periods, i, balance / 100, -end / 100, 0, 0));
  };
  auto interestOn = [&](Real balance) { return -RoundCents(CheckedMultiply(balance, i)); };
  std::vector<ScheduleRow>& rows = r.rows;
  rows[0].balance = CentsOf(p.pv);
  Real P = p.begin ? CentsOf(SolvePMT(n, i, p.pv, p.fv, 1, 0)) : 0;
  int32_t k0 = 0;
  for (int32_t t = 1; t <= p.grace; ++t) {
    const Real before = r.Balance();
    const Real interest = interestOn(before);
    const Real principal = p.graceKind == GraceKind::Capitalized ? -interest : 0;
    rows.push_back({principal, interest, CheckedAdd(before, principal), 0});
    k0 = t;
  }
  if (!p.begin) P = levelPayment(n - k0, r.Balance());
  Real step = RoundCents(CheckedDivide(CheckedSubtract(end, r.Balance()), n - k0));
  r.payment = r.Sac() ? CheckedAdd(step, interestOn(r.Balance())) : P;
  bool shortened = false;
  for (int32_t t = k0 + 1; t <= n; ++t) {
    const Real before = r.Balance();
    const Real interest = p.begin && t == 1 ? 0 : interestOn(before);
    const Real left = CheckedSubtract(end, before);
    Real principal = r.Sac() ? step : CheckedSubtract(P, interest);
    const bool last = t == n || (shortened && Sign(left) * principal >= std::fabs(left));
    if (last) principal = left;
    ScheduleRow row{principal, interest, CheckedAdd(before, principal), 0};
    const ExtraPayment* extra = ExtraAt(p, t);
    if (extra && !last) {
      bool ends = false;
      if (!SignedExtra({extra->period, CentsOf(extra->amount)}, CheckedSubtract(end, row.balance),
                       0, row.extra, ends, reason))
        return false;
      row.balance = CheckedAdd(row.balance, row.extra);
      rows.push_back(row);
      if (ends) break;
      if (p.extraMode == ExtraMode::ReduceTerm)
        shortened = true;
      else if (r.Sac())
        step = RoundCents(CheckedDivide(CheckedSubtract(end, row.balance), n - t));
      else
        P = levelPayment(n - t, row.balance);
      continue;
    }
    rows.push_back(row);
    if (last) break;
  }
  if (r.ExtraAfterEnd(reason)) return false;
  for (ScheduleRow& row : rows) {
    row.principal /= 100;
    row.interest /= 100;
    row.balance /= 100;
    row.extra /= 100;
  }
  r.payment /= 100;
  return true;
}

// Values that are rounding dust next to the largest amount of the table become 0, so that a
// loan of 1 and one of 1,000,000 give the same table scaled.
void SnapDust(std::vector<ScheduleRow>& rows, const ScheduleParams& p) {
  Real largest = std::max(std::fabs(p.pv), std::fabs(p.fv));
  for (const ScheduleRow& row : rows)
    largest = std::max({largest, std::fabs(row.balance), std::fabs(row.principal),
                        std::fabs(row.interest), std::fabs(row.extra)});
  const Real dust = largest * kDustShare;
  auto snap = [dust](Real& v) {
    if (std::fabs(v) < dust) v = 0;
  };
  for (size_t k = 1; k < rows.size(); ++k) {
    snap(rows[k].interest);
    snap(rows[k].principal);
    snap(rows[k].balance);
  }
}

}  // namespace

bool BuildSchedule(const ScheduleParams& params, ScheduleTable& table, std::string& reason) {
  reason = ScheduleRefusal(params);
  if (!reason.empty()) return false;
  Rows r(params);
  if (params.cents) {
    try {
      if (!BuildCentRows(r, reason)) return false;
    } catch (const MathError& fault) {
      if (fault.code != kFpeOverflow) throw;
      reason = Tr(kCentsTooLargeText);  // more cents than the table can hold exactly
      return false;
    }
  } else if (!BuildExactRows(r, reason)) {
    return false;
  }
  if (!params.cents) SnapDust(r.rows, params);
  table.params = params;
  table.payment = r.payment;
  table.rows = std::move(r.rows);
  return true;
}

bool BuildSchedule(const ScheduleParams& params, ScheduleTable& table) {
  std::string reason;
  return BuildSchedule(params, table, reason);
}

}  // namespace numora
