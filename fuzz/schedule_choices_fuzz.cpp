// The schedule window's typed choices: the list of extra payments and the costs, with the
// separators taken from the input; a list that reads is built into a schedule.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errors.h"
#include "windows/core/schedule_choices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const numora::NumberSeparators separators{bytes[0], bytes[1], "R$"};
  const std::string_view text = bytes.substr(2);
  numora::ScheduleParams params;
  params.periods = 120;
  params.i = 0.01L;
  params.pv = 50000;
  std::string error;
  numora::Real cost = 0;
  numora::ReadCostAmount(text, separators, cost);
  if (!numora::ReadExtraList(text, separators, params.extras, error)) return 0;
  numora::ExtraListText(params.extras, separators.thousands, separators.decimal);
  for (const bool cents : {false, true}) {
    params.cents = cents;
    numora::ScheduleTable table;
    try {
      numora::BuildSchedule(params, table, error);
    } catch (const numora::MathError&) {
    }
  }
  return 0;
}
