#include <cmath>

#include "engine/dates.h"
#include "engine/display.h"
#include "engine/display_model.h"
#include "engine/entry.h"
#include "engine/errors.h"
#include "engine/stack.h"
#include "keys/function_keys.h"

namespace numora {
namespace {

constexpr Real kLargestDayCount = 999999;
constexpr Real kWholeTolerance = 1e-30L;

// A number of days for DATE: a whole number, not above 999999; any negative count.
bool IsDayCount(Real days) {
  if (!std::isfinite(days) || days > kLargestDayCount) return false;
  Real whole;
  return std::fabs(std::modf(days, &whole)) <= kWholeTolerance;
}

// The date days after start, or false when it falls outside the years 1..9999. The day
// number is checked before it is turned into a date, so that a huge negative count neither
// overflows nor wraps into a date that only looks valid.
bool MoveDate(CalendarDate start, Real days, CalendarDate& result) {
  const Real target = static_cast<Real>(DayNumber(start)) + days;
  if (target < DayNumber(MakeDate(1, 1, 1)) || target > DayNumber(MakeDate(9999, 12, 31)))
    return false;
  result = AddDays(start, static_cast<int32_t>(days));
  return IsValidDate(result);
}

// Shows the date with its weekday in place of the number.
void ShowDate(Engine& e, CalendarDate date) {
  if (!IsValidDate(date)) {
    ShowError(e, kErrBadDate);
    return;
  }
  char text[kDisplayTextMax + 1];
  DateText(date, e.state.modes.dateMode, text, sizeof text);
  ShowText(e, text);
}

}  // namespace

// Y holds the start date, X the number of days. The date text stays on the display until
// the next key; X receives the resulting date as a number in the current mode.
void DateKey(Engine& e) {
  ClearPrefix(e);
  CalendarDate start;
  CalendarDate result;
  if (!IsDayCount(e.machine.x) || !ParseDate(e.machine.y, e.state.modes.dateMode, start) ||
      !MoveDate(start, e.machine.x, result)) {
    ShowError(e, kErrBadDate);
    return;
  }
  ShowDate(e, result);
  DropStack(e);
  e.machine.x = DateToNumber(result, e.state.modes.dateMode);
  e.state.entryState = kDateShown;
  e.state.liftEnabled = true;
}

// Y holds the earlier date, X the later: X receives the actual days between them, Y the
// days on the 30/360 basis.
void DeltaDaysKey(Engine& e) {
  ClearPrefix(e);
  CalendarDate first;
  CalendarDate second;
  if (!ParseDatePair(e.machine.y, e.machine.x, e.state.modes.dateMode, first, second)) {
    ShowError(e, kErrBadDate);
    return;
  }
  e.machine.x = DaysBetween(first, second);
  e.machine.y = Days360(first, second);
  e.state.entryState = kIdle;
  e.state.liftEnabled = true;
}

}  // namespace numora
