#include "functions/amortization.h"

#include "base/checked_math.h"
#include "functions/tvm.h"

namespace numora {

Real AmortPrincipal(Real i, int count, Real periods, Real pv, Real fv, int begin) {
  const Real payment = SolvePMT(periods, i, pv, fv, begin, 0);
  Real balance = pv;
  Real principal = 0;
  int first = 1;
  if (begin) {  // paid at the start of its period, the first payment earns no interest
    principal = payment;
    balance = CheckedAdd(balance, payment);
    first = 2;
  }
  for (int k = first; k <= count; ++k) {
    const Real interest = CheckedMultiply(-balance, i);  // carries the payment's sign
    const Real part = CheckedSubtract(payment, interest);
    principal = CheckedAdd(principal, part);
    balance = CheckedAdd(balance, part);
  }
  return principal;
}

Real AmortInterest(Real i, int count, Real periods, Real pv, Real fv, int begin) {
  const Real payment = SolvePMT(periods, i, pv, fv, begin, 0);
  return CheckedSubtract(CheckedMultiply(count, payment),
                         AmortPrincipal(i, count, periods, pv, fv, begin));
}

Real EffectiveRate(Real rate, int16_t periods) {
  return CheckedSubtract(GrowthFactor(rate, periods), 1);
}

}  // namespace numora
