// The function keys of the calculator as the dispatcher calls them. Each handler reads the
// pending prefix, clears what it consumes, sets entryState and liftEnabled, and reports its
// own failures with ShowError.
#pragma once

#include "engine/engine.h"

namespace numora {

// n, i, PV, PMT and FV (keys 11..15) with any prefix, and after STO or RCL.
void FinancialKey(Engine& e, int code);
// f PMT: RND.
void RoundKey(Engine& e);
// Keys 21..25 without prefix (y^x, 1/x, %T, D%, %) and after g (square root, e^x, LN,
// FRAC, INTG).
void ElementaryKey(Engine& e, int code);
// Keys 21 and 22 after f: PRICE and YTM.
void BondKey(Engine& e, int code);
// Keys 23..25 after f: SL, SOYD and DB.
void DepreciationKey(Engine& e, int code);
// Key 49 without prefix (sum plus) and after g (sum minus).
void SigmaKey(Engine& e, int code);
// The g functions of the digit keys 0, 1, 2 and 6 (mean, estimates, weighted mean).
void StatisticsDigitKey(Engine& e, int digit);
// g point: standard deviations.
void StandardDeviationKey(Engine& e);
// g 3: n!.
void FactorialKey(Engine& e);
// g CHS: DATE.
void DateKey(Engine& e);
// g EEX: days between dates.
void DeltaDaysKey(Engine& e);

}  // namespace numora
