// Depreciation of an asset for one year of its life: straight line, sum of the years'
// digits and declining balance. Plain values only.
#pragma once

#include <cstdint>

#include "base/real.h"

namespace numora {

// A year that is negative or does not fit the year counter: beyond every life.
inline constexpr uint32_t kYearBeyondAnyLife = 65536;

struct DepreciationInputs {
  Real cost = 0;     // PV
  Real salvage = 0;  // FV
  uint16_t life = 0;
  uint32_t year = 0;  // 0..65535, or kYearBeyondAnyLife
};

struct DepreciationResult {
  Real amount = 0;     // the depreciation of the year
  Real remaining = 0;  // the depreciable amount still left after the year
};

// The life in whole years: the integer part toward zero, as a 16-bit unsigned count.
uint16_t LifeInYears(Real n);
// The year of interest: the integer part toward zero; negative years and years above 65535
// count as beyond the life.
uint32_t YearOfInterest(Real x);

// A life of 0 raises division by zero (for DB only from year 1 on). Faults of the arithmetic
// raise math errors.
DepreciationResult StraightLine(const DepreciationInputs& in);
DepreciationResult SumOfYearsDigits(const DepreciationInputs& in);
// factor: the declining-balance factor (2 for double declining balance).
DepreciationResult DecliningBalance(const DepreciationInputs& in, Real factor);

}  // namespace numora
