// The user's file of extra holidays read from arbitrary contents, in both date orders; the
// holidays it gives are then counted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/holiday_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = numora::fuzz::WriteScratchFile(data, size);
  if (path.empty()) return 0;
  for (const int16_t mode : {numora::kDateModeDMY, numora::kDateModeMDY}) {
    numora::HolidayCalendar calendar;
    const numora::HolidayFileRead read = numora::ReadHolidayFile(path, mode, calendar);
    for (const numora::BadHolidayLine& line : read.badLines)
      if (line.number < 1 || line.text.size() > 64) __builtin_trap();
    const int32_t days =
        calendar.BusinessDays(numora::MakeDate(2000, 1, 1), numora::MakeDate(2030, 1, 1));
    if (days <= 0) __builtin_trap();
  }
  return 0;
}
