#include "functions/amortization.h"

#include "base/checked_math.h"
#include "functions/tvm.h"

namespace numora {

namespace {

// The next count payments split into their principal and interest parts.
struct AmortizedParts {
  Real principal = 0;
  Real interest = 0;
};

AmortizedParts Amortize(Real i, int count, Real periods, Real pv, Real fv, int begin) {
  const Real payment = SolvePMT(periods, i, pv, fv, begin, 0);
  AmortizedParts parts;
  Real balance = pv;
  int first = 1;
  if (begin) {  // paid at the start of its period, the first payment earns no interest
    parts.principal = payment;
    balance = CheckedAdd(balance, payment);
    first = 2;
  }
  for (int k = first; k <= count; ++k) {
    const Real interest = CheckedMultiply(-balance, i);  // carries the payment's sign
    const Real part = CheckedSubtract(payment, interest);
    parts.principal = CheckedAdd(parts.principal, part);
    parts.interest = CheckedAdd(parts.interest, interest);
    balance = CheckedAdd(balance, part);
  }
  return parts;
}

}  // namespace

Real AmortPrincipal(Real i, int count, Real periods, Real pv, Real fv, int begin) {
  return Amortize(i, count, periods, pv, fv, begin).principal;
}

Real AmortInterest(Real i, int count, Real periods, Real pv, Real fv, int begin) {
  // Near a zero rate the interest is tiny beside the payments, and count x payment minus the
  // principal would keep only its first digits: the interest parts are added up instead.
  if (IsNearZeroRate(i)) return Amortize(i, count, periods, pv, fv, begin).interest;
  const Real payment = SolvePMT(periods, i, pv, fv, begin, 0);
  return CheckedSubtract(CheckedMultiply(count, payment),
                         AmortPrincipal(i, count, periods, pv, fv, begin));
}

Real EffectiveRate(Real rate, int16_t periods) {
  return GrowthLess1(rate, periods);
}

}  // namespace numora
