/*
 * Computes one year's depreciation, and what is left to depreciate after it, by three methods. Two
 * converters first turn reals into the 16-bit life and the year that the methods compare. Each
 * method tests for a zero life before it divides by it, and gives zeros once the year is past the
 * life.
 */
#include "functions/depreciation.h"

#include <cmath>

#include "base/checked_math.h"
#include "base/math_error.h"

namespace numora {
namespace {

constexpr Real kYearCounterRange = 65536;

// kYearBeyondAnyLife is one above the largest 16-bit life, so it passes this test for every life.
bool BeyondLife(const DepreciationInputs& in) {
  return in.year > in.life;
}

[[noreturn]] void LifeOfZero() {
  RaiseMathError(kFpeZeroDivide);
}

Real DepreciableAmount(const DepreciationInputs& in) {
  return CheckedSubtract(in.cost, in.salvage);
}

}  // namespace

uint16_t LifeInYears(Real n) {
  if (!std::isfinite(n)) return 0;
  Real wrapped = std::fmod(std::trunc(n), kYearCounterRange);
  // fmod keeps the sign of n, so negatives are shifted into range before the cast: -1 becomes
  // 65535, while 65541 wraps to 5.
  if (wrapped < 0) wrapped += kYearCounterRange;
  return static_cast<uint16_t>(wrapped);
}

uint32_t YearOfInterest(Real x) {
  const Real whole = std::trunc(x);
  // Written as a negation so that NaN, which fails every comparison, also counts as beyond the
  // life.
  if (!(whole >= 0 && whole < kYearCounterRange)) return kYearBeyondAnyLife;
  return static_cast<uint32_t>(whole);
}

DepreciationResult StraightLine(const DepreciationInputs& in) {
  if (in.life == 0) LifeOfZero();
  const Real amount = DepreciableAmount(in);
  // Past the end of the life everything has been depreciated.
  if (BeyondLife(in)) return {0, 0};
  const Real yearly = CheckedDivide(amount, in.life);
  const Real cumulated = CheckedMultiply(static_cast<Real>(in.year), yearly);
  return {yearly, CheckedSubtract(amount, cumulated)};
}

DepreciationResult SumOfYearsDigits(const DepreciationInputs& in) {
  if (in.life == 0) LifeOfZero();
  const Real amount = DepreciableAmount(in);
  if (BeyondLife(in)) return {0, 0};
  const Real life = in.life;
  const Real digits = CheckedMultiply(life, (life + 1) / 2);
  // With life 5 and amount 15000, digits is 15 and year 2 gets 4 * 15000 / 15 = 4000.
  auto yearAmount = [&](uint32_t k) {
    return CheckedDivide(CheckedMultiply(life - k + 1, amount), digits);
  };
  Real cumulated = 0;
  for (uint32_t k = 1; k <= in.year; ++k) cumulated = CheckedAdd(cumulated, yearAmount(k));
  return {yearAmount(in.year), CheckedSubtract(amount, cumulated)};
}

DepreciationResult DecliningBalance(const DepreciationInputs& in, Real factor) {
  const Real amount = DepreciableAmount(in);
  if (in.year == 0) return {0, amount};
  if (in.life == 0) LifeOfZero();
  if (BeyondLife(in)) return {0, 0};

  const bool lastYear = in.year == in.life;
  // The last year is left out of the loop because it takes the remainder. Cost 10000, salvage
  // 1000, life 5 and factor 2 give 4000, 2400, 1440 and 864, leaving 296 for year 5.
  const uint32_t steps = lastYear ? in.life - 1u : in.year;
  Real book = in.cost;
  Real cumulated = 0;
  Real yearly = 0;
  for (uint32_t k = 1; k <= steps; ++k) {
    yearly = CheckedDivide(CheckedMultiply(factor, book), in.life);
    cumulated = CheckedAdd(cumulated, yearly);
    book = CheckedSubtract(book, yearly);
  }
  if (lastYear) {
    // The last year brings the book value exactly to the salvage value.
    yearly = CheckedSubtract(CheckedSubtract(in.cost, cumulated), in.salvage);
    return {yearly, 0};
  }
  // An asset that gains value, or whose cost and salvage differ in sign, has nothing
  // depreciated yet as far as the remaining value goes.
  const bool noneDepreciated = in.salvage > in.cost || CheckedMultiply(in.cost, in.salvage) < 0;
  return {yearly, CheckedSubtract(amount, noneDepreciated ? 0 : cumulated)};
}

}  // namespace numora
