// Amortization: the principal and interest parts of the next payments of the loan held in
// the financial registers, and the effective rate of a periodic rate. Plain values in and
// out; the schedule window uses them too.
#pragma once

#include <cstdint>

#include "base/real.h"

namespace numora {

// The principal part of the next count payments of a loan of the given whole number of
// periods, balance pv and final amount fv, at the rate i per period. The payment is the level
// payment for that term (no odd period). In BEGIN mode the first of the payments is all
// principal. Nothing is rounded.
Real AmortPrincipal(Real i, int count, Real periods, Real pv, Real fv, int begin);
// The interest part of the same payments: count times the payment, less the principal part.
Real AmortInterest(Real i, int count, Real periods, Real pv, Real fv, int begin);

// (1 + rate)^periods - 1: the rate over that many periods, compounded.
Real EffectiveRate(Real rate, int16_t periods);

}  // namespace numora
