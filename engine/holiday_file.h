// The user's file of extra holidays, feriados.txt in the configuration folder, read like
// every file that comes from outside: a regular file only, at most kHolidayFileLimit bytes,
// bad lines named by number. A missing file is no fault: the national holidays stand alone.
#pragma once

#include <string>
#include <vector>

#include "base/regular_file.h"
#include "functions/business_days.h"
#include "functions/holiday_list.h"

namespace numora {

inline constexpr char kHolidayFileName[] = "feriados.txt";
inline constexpr size_t kHolidayFileLimit = 64 * 1024;

// The file in the configuration folder, found as the desktop finds that folder:
// $XDG_CONFIG_HOME/numora/ when that is an absolute path, else $HOME/.config/numora/.
std::string UserHolidayFilePath();

struct HolidayFileRead {
  FileRead read = FileRead::Done;
  int error = 0;  // the system's error number for CannotOpen and ReadFailed
  std::vector<BadHolidayLine> badLines;

  // There is no such file (or no folder for it).
  bool Missing() const;
  // Every line was read (a missing file reads as no lines).
  bool Clean() const { return (read == FileRead::Done || Missing()) && badLines.empty(); }
};

// Adds the holidays of the file to calendar: all its good lines, even when some are bad;
// nothing when the file cannot be read whole.
HolidayFileRead ReadHolidayFile(const std::string& path, int16_t dateMode,
                                HolidayCalendar& calendar);

}  // namespace numora
